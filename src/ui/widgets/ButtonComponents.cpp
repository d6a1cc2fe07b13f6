/*
 * Registers the button widgets with the component registry, tying each class and its listed
 * members to string names. Derived widgets name their base and list only the members they add;
 * DailyBtnItem builds on ShopBtnItem, which builds on ButtonItem.
 */
#include "engine/assets/ComponentRegistry.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/ListBtnItems.h"
#include "ui/widgets/ShopBtnItem.h"
#include "ui/widgets/WidgetComponents.h"

void WidgetComponents::RegisterButtons() {
    using engine::ComponentRegistry;
    // The strings are separate from the C++ identifiers, so renaming a member does not rename its
    // field.
    ComponentRegistry::Add<ButtonItem>("ButtonItem")
        .Field("txt", &ButtonItem::txt)
        .Field("icon", &ButtonItem::icon)
        .Field("icon2", &ButtonItem::icon2)
        .Field("frame", &ButtonItem::frame)
        .Field("btnAnimation", &ButtonItem::btnAnimation)
        .Field("useNativeSize", &ButtonItem::useNativeSize)
        .Field("lgAutoAdjust", &ButtonItem::lgAutoAdjust);
    // Bases are registered ahead of the classes that name them; keep that order when adding a
    // widget.
    ComponentRegistry::Add<ShopBtnItem>("ShopBtnItem")
        .Base<ButtonItem>()
        .Field("defaultScale", &ShopBtnItem::defaultScale)
        .Field("adSpriteFlag", &ShopBtnItem::adSpriteFlag)
        .Field("sizeX", &ShopBtnItem::sizeX)
        .Field("IsDelay", &ShopBtnItem::IsDelay);
    ComponentRegistry::Add<DailyBtnItem>("DailyBtnItem").Base<ShopBtnItem>().Field("txt2", &DailyBtnItem::txt2);
    ComponentRegistry::Add<SongListBtnItem>("SongListBtnItem")
        .Base<ButtonItem>()
        .Field("sizeX", &SongListBtnItem::sizeX);
    // This class and the three after it add no registered fields of their own.
    ComponentRegistry::Add<LevelBtnItem>("LevelBtnItem").Base<ButtonItem>();
    ComponentRegistry::Add<LevelRewardBtnItem>("LevelRewardBtnItem").Base<ButtonItem>();
    ComponentRegistry::Add<SkinUnlockBtnItem>("SkinUnlockBtnItem").Base<ButtonItem>();
    ComponentRegistry::Add<TutorialBtnItem>("TutorialBtnItem").Base<ButtonItem>();
}
