/*
 * Ties the component names used in the shop's templates to C++ classes and ties their field names
 * to member pointers, so that a template can name a component and have its references filled.
 * Register first runs the shared widget, skin and localization registrations and then the shop's
 * own list. The strings are the contract with the templates: a C++ member can be renamed freely as
 * long as its string stays the same.
 */
#include "ui/rewards/shop/ShopComponents.h"

#include "data/LocalizationComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "player/skins/ShowcaseComponents.h"
#include "player/skins/SkinComponents.h"
#include "ui/rewards/shop/AttributeAddItem.h"
#include "ui/rewards/shop/AvatarListItem.h"
#include "ui/rewards/shop/PrepareGroupItem.h"
#include "ui/rewards/shop/ShopItem.h"
#include "ui/rewards/shop/ShopNewWnd.h"
#include "ui/rewards/shop/ShopWnd.h"
#include "ui/framework/WindowOpener.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/SmallComponents.h"
#include "ui/widgets/SmallWidgetComponents.h"
#include "ui/widgets/WidgetComponents.h"

namespace e = engine;

namespace {

// The shop's own components.
void RegisterOwn();

}  // namespace

void ShopComponents::Register() {
    WidgetComponents::Register();
    SmallWidgetComponents::Register();
    SkinComponents::Register();
    LocalizationComponents::Register();
    RegisterOwn();
}

namespace {

void RegisterOwn() {
    using e::ComponentRegistry;
    ComponentRegistry::Add<AttributeAddItem>("AttributeAddItem")
        .Field("background", &AttributeAddItem::background)
        .Field("attrIcon", &AttributeAddItem::attrIcon)
        .Field("attrAddTxt", &AttributeAddItem::attrAddTxt)
        .Field("useLayout", &AttributeAddItem::useLayout)
        .Field("Group", &AttributeAddItem::Group);
    ComponentRegistry::Add<AvatarListItem>("AvatarListItem").Field("skinItems", &AvatarListItem::skinItems);
    // The strings repeat the member names letter for letter, euipedImg included. Changing the
    // spelling of a string alone would break the match with templates that use it.
    ComponentRegistry::Add<ShopItem>("ShopItem")
        .Field("rightTop", &ShopItem::rightTop)
        .Field("icon", &ShopItem::icon)
        .Field("buttonItem", &ShopItem::buttonItem)
        .Field("euipedImg", &ShopItem::euipedImg)
        .Field("shopTxt", &ShopItem::shopTxt)
        .Field("selectedImg", &ShopItem::selectedImg)
        .Field("advanceTxt", &ShopItem::advanceTxt)
        .Field("usedObj", &ShopItem::usedObj);
    // Base links the parent class, so the fields of ShopItem are not listed again. MainShopItem
    // chains on in the same way and reaches them through InPrepareShopItem, which is why the
    // parents are added before their children.
    ComponentRegistry::Add<InPrepareShopItem>("InPrepareShopItem")
        .Base<ShopItem>()
        .Field("shopBg", &InPrepareShopItem::shopBg)
        .Field("newImageFlag", &InPrepareShopItem::newImageFlag)
        .Field("attrItem", &InPrepareShopItem::attrItem)
        .Field("stg", &InPrepareShopItem::stg);
    ComponentRegistry::Add<MainShopItem>("MainShopItem")
        .Base<InPrepareShopItem>()
        .Field("objView", &MainShopItem::objView)
        .Field("uiObject3D", &MainShopItem::uiObject3D)
        .Field("uiObject3Dimg", &MainShopItem::uiObject3Dimg)
        .Field("animation", &MainShopItem::animation);
    // Only the cell list is a template field. _dataStart and onCellClick are run-time state and
    // have no Field entry.
    ComponentRegistry::Add<PrepareGroupItem>("PrepareGroupItem").Field("ShopItems", &PrepareGroupItem::ShopItems);
    ComponentRegistry::Add<UISkinView>("UISkinView")
        .Field("cellView", &UISkinView::cellView)
        .Field("skinContent", &UISkinView::skinContent)
        .Field("equipItem", &UISkinView::equipItem)
        .Field("playerParticle", &UISkinView::playerParticle);
    ComponentRegistry::Add<SkinItem>("SkinItem")
        .Field("icon", &SkinItem::icon)
        .Field("euipedImg", &SkinItem::euipedImg)
        .Field("selectedImg", &SkinItem::selectedImg);
}

}  // namespace
