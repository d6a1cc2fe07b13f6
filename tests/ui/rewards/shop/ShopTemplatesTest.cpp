// The shipped shop templates hold every control the windows and cells look up, of the kind they expect.
#include <gtest/gtest.h>

#include <functional>

#include "ShopFixture.h"
#include "core/Define.h"
#include "data/LocalizationMember.h"
#include "data/tables/ActorData.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ActorSkinData.h"
#include "data/tables/ActorSkinDataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/RingSkinDataManager.h"
#include "data/tables/SceneDataManager.h"
#include "data/tables/WeaponDataManager.h"
#include "resources/AtlasManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "player/skins/ShowcaseComponents.h"
#include "player/skins/SkinUIShowController.h"
#include "resources/ImageUtil.h"
#include "ui/rewards/shop/AttributeAddItem.h"
#include "ui/rewards/shop/AvatarListItem.h"
#include "ui/rewards/shop/PrepareGroupItem.h"
#include "ui/rewards/shop/ShopItem.h"
#include "ui/rewards/shop/ShopWnd.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/ComToggle.h"
#include "ui/widgets/SmallComponents.h"
#include "ui/widgets/UICircularScrollViewPlus.h"

namespace e = engine;

namespace {

// Adds nothing to the base fixture. The separate type gives these tests a suite name of their own,
// while the canvas and the captured log still come from ShopTest.
class ShopTemplates : public shoptest::ShopTest {};

using Check = std::function<bool(e::GameObject*)>;
// Builds a predicate that passes when the object itself carries a T. The type is fixed by the
// template argument and nothing is captured, so one table can mix checks for unrelated component
// types behind the single Check signature.
template <typename T>
Check Has() {
    return [](e::GameObject* go) { return go->GetComponent<T>() != nullptr; };
}
// Accepts whatever object the path leads to. The caller has already asserted that the path
// resolves, so an entry with this check still requires the object to exist and only leaves its
// components open.
Check Any() {
    return [](e::GameObject*) { return true; };
}

TEST_F(ShopTemplates, EveryTemplateHoldsItsControlsOfTheirKinds) {
    struct Control {
        // Path below the template's root, with levels split by slashes. An empty string means the
        // root itself. It must be a valid string and not null, because the loop reads its first
        // character.
        const char* path;
        Check kind;
    };
    struct Case {
        const char* name;
        std::vector<Control> controls;
    };
    // Paths have to match the object names in the templates letter for letter, so spellings such
    // as selecetedTxt change only together with the template. A path may appear twice to demand
    // two components on one object: InPrepareShopItem lists "" once for the cell and once for its
    // SpriteToggle.
    const std::vector<Case> cases = {
        {"ShopWnd",
         {{"AllSkinScrollView", Has<e::ScrollRect>()},
          {"AllSkinScrollView/ScrollContent", Has<e::VerticalLayoutGroup>()},
          {"AllSkinScrollView/ScrollContent/RoleScrollViewPlus", Has<e::GridLayoutGroup>()},
          {"AllSkinScrollView/ScrollContent/SkateScrollViewPlus", Has<e::GridLayoutGroup>()},
          {"AllSkinScrollView/ScrollContent/WeaponScrollViewPlus", Has<e::GridLayoutGroup>()},
          {"AllSkinScrollView/ScrollContent/RingScrollViewPlus", Has<e::GridLayoutGroup>()},
          {"AllSkinScrollView/ScrollContent/ActorSkinTags/Unlocks", Has<LocalizationMember>()},
          {"AllSkinScrollView/ScrollContent/BoardSkinTags/Unlocks", Has<LocalizationMember>()},
          {"AllSkinScrollView/ScrollContent/WeaponSkinTags/Unlocks", Has<LocalizationMember>()},
          {"AllSkinScrollView/ScrollContent/RingSkinTags/Unlocks", Has<LocalizationMember>()},
          {"ShopNewItem", Has<MainShopItem>()},
          {"Tabs/playerBtn", Has<ComToggle>()},
          {"Tabs/skateBtn", Has<e::Toggle>()},
          {"Tabs/weaponBtn", Has<e::Toggle>()},
          {"Tabs/ringSkinBtn", Has<ToggleCompoent>()},
          {"Preview/Player", Any()},
          {"Preview/Head", Any()},
          {"Preview/SkinRootCtrl", Has<SkinUIShowController>()},
          {"Preview/RingSkinDisplay/RingSkinDisplayImg", Has<e::Image>()},
          {"Preview/SwitchEffect", Any()},
          {"Preview/Guide", Any()},
          {"Preview/NameTitleTxt", Has<e::Text>()},
          {"Preview/state/Attr0/AttributeAddItem", Has<AttributeAddItem>()},
          {"Preview/state/Attr2/AttributeAddItem", Has<AttributeAddItem>()},
          {"Preview/AvatarList", Has<AvatarListItem>()},
          {"Preview/actorBtn", Has<ButtonItem>()},
          {"Preview/actorEquip", Any()},
          {"Preview/actorNotEquip/txt", Has<e::Text>()},
          {"Preview/EffectLight", Any()}}},
        {"ShopNewItem", {{"", Has<MainShopItem>()}, {"objView", Has<RotateAnimation>()}, {"AttributeAddItem", Has<AttributeAddItem>()}}},
        {"ActorSkinTags", {{"Unlocks", Has<LocalizationMember>()}}},
        {"ShopItem", {{"", Has<ShopItem>()}, {"buttonItem", Has<ButtonItem>()}, {"usedObj", Any()}}},
        {"InPrepareShopItem", {{"", Has<InPrepareShopItem>()}, {"", Has<SpriteToggle>()}, {"newImageFlag", Has<e::Image>()}}},
        {"PrepareGroupItem", {{"", Has<PrepareGroupItem>()}, {"Cell2", Has<InPrepareShopItem>()}}},
        {"SkinItem", {{"", Has<SkinItem>()}}},
        {"ShopWndTabs",
         {{"Tabs/SkinTabItem", Has<e::Toggle>()},
          {"Tabs/SkinTabItem/img", Has<e::Image>()},
          {"Tabs/circleTabItem/selecetedTxt", Has<e::Text>()},
          {"Tabs/SceneTabItem/redPoint", Any()},
          {"Tabs/ToggleSelecetedFlag", Any()},
          {"ScrollViewPlus", Has<UICircularScrollViewPlus>()},
          {"ScrollViewPlus/Content/ShopItem", Has<ShopItem>()},
          {"ScrollViewScene", Has<UICircularScrollViewPlus>()},
          {"ScrollViewSkin", Has<UISkinView>()},
          {"ScrollViewSkin/SkinCell", Has<SkinItem>()},
          {"ScrollViewSkin/EquipBtn", Has<ButtonItem>()},
          {"ScrollViewSkin/playerPos", Any()},
          {"ScrollViewSkin/AvatarList", Has<AvatarListItem>()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto prefab = e::Resources::Load<e::GameObjectTemplate>(c.name);
        // Prints the captured error lines, which can tell why a load failed. As an ASSERT it also
        // ends the test here, so the templates after a failed one are not examined in that run.
        ASSERT_TRUE(prefab) << testing::PrintToString(mLog.Lines(e::LogLevel::Error));
        e::GameObject* root = e::Object::Instantiate(prefab, Canvas());
        for (const Control& control : c.controls) {
            SCOPED_TRACE(control.path);
            // The root is taken directly for an empty path and Find is used for the rest.
            // "Tabs/playerBtn" is searched from the ShopWnd root, while "" in the ShopItem case
            // yields the ShopItem root.
            e::Transform* found = *control.path ? root->transform()->Find(control.path) : root->transform();
            // Has to stop the test, since the next line dereferences found.
            ASSERT_NE(found, nullptr);
            // Only an EXPECT, so several controls of the wrong kind can be reported in one run;
            // the two traces name the template and the path.
            EXPECT_TRUE(control.kind(found->gameObject()));
        }
    }
}

TEST_F(ShopTemplates, EverySpriteTheShippedRowsNameIsDrawn) {
    // Pairs are gathered first and checked in one loop at the end. Duplicates are kept, so a
    // sprite shared by two rows is simply looked up twice.
    std::vector<std::pair<std::string, std::string>> wanted;  // atlas ("" for the icons), sprite
    for (ActorData& row : ActorDataManager::Instance()->GetAllItem()) {
        // A character's image is needed in two places, once in the shop atlas and once as a
        // separate icon, so one row adds two pairs.
        wanted.emplace_back(ShopItem::kShopAtlas, row.IconImage);
        wanted.emplace_back("", row.IconImage);
    }
    // Weapons and boards have no separate icon column in use here: the Model value doubles as the
    // sprite name.
    for (WeaponData& row : WeaponDataManager::Instance()->GetAllItem()) wanted.emplace_back(ShopItem::kShopAtlas, row.Model);
    for (CircleData& row : CircleDataManager::Instance()->GetAllItem()) wanted.emplace_back(ShopItem::kShopAtlas, row.Model);
    for (SceneData& row : SceneDataManager::Instance()->GetAllItem()) wanted.emplace_back(ShopItem::kShopAtlas, row.IconName);
    // Added by hand, so it is checked whatever the scene rows contain.
    wanted.emplace_back(ShopItem::kShopAtlas, "icon_scene_2000");
    for (RingSkinData& row : RingSkinDataManager::Instance()->GetAllItem()) wanted.emplace_back(ShopItem::kRingAtlas, row.uiIcon());
    for (Table::ActorSkinData& row : ActorSkinDataManager::Instance()->GetAllItem())
        wanted.emplace_back(AvatarListItem::kAtlas, row.ColorSpriteName());
    // Only the sprite half of the map entry matters; the attribute kind is unpacked and ignored.
    for (const auto& [kind, sprite] : AttributeAddItem::iconRes()) wanted.emplace_back(AttributeAddItem::kAtlas, sprite);
    // Both ends are included, so levels 1, 2, 3 and 4 add four icon names.
    for (int level = 1; level <= 4; ++level) wanted.emplace_back("", Define::GetConstSpecialName(level));
    for (const auto& [atlas, sprite] : wanted) {
        SCOPED_TRACE(atlas + " " + sprite);
        if (atlas.empty()) {
            auto icon = ImageUtil::IconSprite(sprite);
            ASSERT_TRUE(icon);
            // A non-null result is not enough for icons, because a fallback sprite would pass the
            // check above. Comparing names tells the requested icon from the substitute.
            EXPECT_EQ(icon->name(), sprite);  // not the fallback icon
        } else {
            EXPECT_TRUE(AtlasManager::Instance()->GetSprite(atlas, sprite));
        }
    }
}

}  // namespace
