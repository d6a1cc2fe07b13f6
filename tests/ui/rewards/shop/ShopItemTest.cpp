/*
 * Checks the cells that show one table row each: the plain cell, the skin shop cell, the cell of
 * the prepare screen, the row that groups three of those, and the header that counts unlocked
 * rows. A test wraps a row in a ListItemData, binds it with SetData and clicks the cell directly.
 * Results are read from the cell's parts, from the selection kept in DataManager and from the
 * refresh messages the fixture records. The selection is static state shared by all cells, so
 * tests set the equipped and previewed ids they depend on before binding.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/RingSkinDataManager.h"
#include "data/tables/SceneDataManager.h"
#include "data/tables/WeaponDataManager.h"
#include "data/LocalizationMember.h"
#include "player/skins/ShowcaseComponents.h"
#include "ui/rewards/shop/AttributeAddItem.h"
#include "ui/widgets/SmallComponents.h"
#include "ui/rewards/shop/PrepareGroupItem.h"
#include "ui/rewards/shop/ShopItem.h"
#include "ui/rewards/shop/SkinUnlockItem.h"
#include "ui/widgets/ButtonItem.h"

namespace {

using shoptest::ShopTest;

// The row comes from the shared table, so an unlock made through a cell shows in later look-ups of
// the same id.
std::shared_ptr<ListItemData> Weapon(int id) {
    return std::make_shared<ListItemData>(WeaponDataManager::Instance()->GetItem(id));
}
std::shared_ptr<ListItemData> Board(int id) {
    return std::make_shared<ListItemData>(CircleDataManager::Instance()->GetItem(id));
}
std::shared_ptr<ListItemData> Scene(int id) {
    return std::make_shared<ListItemData>(SceneDataManager::Instance()->GetItem(id));
}

class ShopItemTest : public ShopTest {
protected:
    // What the cell shows as its highlight: the spin of a skin shop cell, the highlight image of a plain one.
    static bool Highlighted(const ShopItem* cell) {
        // The skin shop cell has to be told apart first, because it is also a ShopItem and would
        // otherwise be judged by the plain cell's highlight image.
        if (auto* main = dynamic_cast<const MainShopItem*>(cell)) return main->animation->spinning();
        return Shown(cell->selectedImg);
    }
};

TEST_F(ShopItemTest, TheHighlightFollowsTheShopSelectionInShopCellsAndThePreviewInPlainOnes) {
    struct Case {
        const char* label;
        bool main;
        bool board;  // else a weapon
        int id;
        bool highlighted;
    };
    // The shop previews weapon 4005 and board 4003; the previewed ids elsewhere are weapon 4001, board 4002.
    const Case cases[] = {
        {"shop cell of the shop's weapon", true, false, 4005, true},
        {"shop cell of another weapon", true, false, 4002, false},
        {"shop cell of the previewed weapon", true, false, 4001, false},
        {"plain cell of the shop's weapon", false, false, 4005, false},
        {"plain cell of the previewed weapon", false, false, 4001, true},
        {"plain cell of the shop's board", false, true, 4003, true},
        {"plain cell of the previewed board", false, true, 4002, true},
        {"plain cell of another board", false, true, 4001, false},
    };
    DataManager::SetSelectedTempShowWeaponId(4001);
    DataManager::SetSelectedTempShowCircleSkinId(4002);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // ShopSelect packs the section and the row id into one number: 10000 plus the id for a
        // board, 20000 plus the id for a weapon. Board 4003 is 14003 and weapon 4005 is 24005, so
        // equal ids of different kinds stay apart.
        DataManager::ShopSelect = c.board ? 14003 : 24005;
        ShopItem* cell = c.main ? Make<MainShopItem>("ShopNewItem") : Make<ShopItem>("ShopItem");
        ASSERT_NE(cell, nullptr);
        cell->SetData(c.board ? Board(c.id) : Weapon(c.id));
        EXPECT_EQ(Highlighted(cell), c.highlighted);
        if (!c.main) {
            // A plain cell shows its button exactly when it is not highlighted.
            EXPECT_EQ(Shown(cell->euipedImg), c.highlighted);
            EXPECT_EQ(Shown(cell->buttonItem), !c.highlighted);
        }
    }
}

TEST_F(ShopItemTest, TheRandomSceneShowsEquippedAndChoosingScenesKeepsOrReplacesTheStoredScene) {
    SceneData random;
    random.Id = ShopItem::kRandomScene;
    random.LockType = 1;
    // Zero means that no random scene is chosen, so the cell starts with its button on show and
    // can be clicked.
    DataManager::SetRandomSelectScene(0);
    DataManager::SetSelectedScene(2007);
    auto* cell = Make<ShopItem>("ShopItem");
    cell->SetData(Entry(&random));
    ASSERT_TRUE(Shown(cell->buttonItem));
    engine::PointerEventData tap;
    cell->ClickEvent(tap);
    EXPECT_EQ(DataManager::RandomSelectScene(), ShopItem::kRandomScene);
    // Choosing the random scene keeps the stored scene, here 2007; the choice is held in its own
    // value beside it.
    EXPECT_EQ(DataManager::SelectedScene(), 2007);
    // The message carries the choice being left, not the new one.
    EXPECT_EQ(SentIds("RefreshShopScene"), (std::vector<int>{2007}));
    EXPECT_TRUE(Shown(cell->euipedImg));

    cell->SetData(Entry(&random));  // drawn again while the random scene is chosen
    EXPECT_TRUE(Shown(cell->euipedImg));
    EXPECT_FALSE(Shown(cell->buttonItem));

    auto* other = Make<ShopItem>("ShopItem");
    other->SetData(Scene(2008));
    other->ClickEvent(tap);
    // Picking a real scene ends the random choice and replaces the stored scene.
    EXPECT_EQ(DataManager::RandomSelectScene(), 0);
    EXPECT_EQ(DataManager::SelectedScene(), 2008);
    // The recorder was not cleared, so both choices are listed: 2007 was left for the random
    // scene, and the random scene was left for 2008.
    EXPECT_EQ(SentIds("RefreshShopScene"), (std::vector<int>{2007, ShopItem::kRandomScene}));
}

TEST_F(ShopItemTest, APlainCellsButtonEquipsAfterOneSuccessAndReportsThePreviousItem) {
    // Equipped and previewed ids start at 4001, and ShopSelect at a value that matches no board
    // code, so the cells bound below are not highlighted and show their buttons.
    DataManager::SetSelectedCircleSkinId(4001);
    DataManager::SetSelectedWeaponId(4001);
    DataManager::SetSelectedTempShowWeaponId(4001);
    DataManager::SetSelectedTempShowCircleSkinId(4001);
    DataManager::ShopSelect = 0;
    engine::PointerEventData tap;

    auto* board = Make<ShopItem>("ShopItem");
    board->SetData(Board(4003));  // 600 diamonds
    // The text before the underscore would be the name of the active window; with none open, only
    // the kind and the id remain.
    EXPECT_EQ(board->buttonItem->mBtnData->ad_position, "_circle_4003");  // no window is active
    EXPECT_EQ(board->buttonItem->mBtnData->ad_position_type, "circle");
    DataManager::mAccount->SetGem(1000);
    // The 1000 diamonds cover the price of 600, so one click unlocks the board and equips it.
    board->ClickEvent(tap);
    EXPECT_EQ(DataManager::SelectedCircleSkinId(), 4003);
    EXPECT_TRUE(CircleDataManager::Instance()->GetItem(4003)->IsUnlock());
    EXPECT_EQ(SentIds("RefreshShopCircle"), (std::vector<int>{4001}));

    auto* weapon = Make<ShopItem>("ShopItem");
    weapon->SetData(Weapon(4002));  // three ads: one success is enough here
    EXPECT_EQ(weapon->buttonItem->mBtnData->ad_position, "_skin_4002");
    weapon->ClickEvent(tap);
    // The scripted ad plays for one frame, so its reward arrives within these three.
    Frames(3);
    EXPECT_EQ(DataManager::SelectedWeaponId(), 4002);
    EXPECT_TRUE(WeaponDataManager::Instance()->GetItem(4002)->IsUnlock());
    EXPECT_TRUE(Shown(weapon->euipedImg));

    auto* actor = Make<ShopItem>("ShopItem");
    // Read before the click, since the refresh message has to name the character that was equipped
    // until then.
    const int before = DataManager::SelectedPlayerId();
    actor->SetData(Entry(ActorDataManager::Instance()->GetItem(4003)));
    EXPECT_TRUE(Shown(actor->rightTop));
    actor->ClickEvent(tap);
    Frames(3);
    EXPECT_EQ(DataManager::SelectedPlayerId(), 4003);
    EXPECT_TRUE(ActorDataManager::Instance()->GetItem(4003)->IsUnlock());
    EXPECT_EQ(SentIds("RefreshShopActor"), (std::vector<int>{before}));
}

TEST_F(ShopItemTest, TheInUseMarkFollowsTheEquippedItemOnlyForItsOwnKind) {
    DataManager::SetSelectedCircleSkinId(4001);
    auto* first = Make<MainShopItem>("ShopNewItem");
    auto* second = Make<MainShopItem>("ShopNewItem");
    first->SetData(Board(4001));
    second->SetData(Board(4003));
    EXPECT_TRUE(Shown(first->usedObj));
    EXPECT_FALSE(Shown(second->usedObj));
    DataManager::SetSelectedCircleSkinId(4003);
    // Board 4003 is equipped by now, but a refresh for weapons must not touch board cells, so the
    // mark stays on 4001 until the refresh for boards below.
    for (auto* cell : {first, second}) cell->RefreshSelect(static_cast<int>(ListItemDataType::weapon));
    EXPECT_TRUE(Shown(first->usedObj));
    for (auto* cell : {first, second}) cell->RefreshSelect(static_cast<int>(ListItemDataType::circle));
    EXPECT_FALSE(Shown(first->usedObj));
    EXPECT_TRUE(Shown(second->usedObj));
}

class InPrepareShopItemTest : public ShopTest {};

TEST_F(InPrepareShopItemTest, TheRarityBadgeFollowsEachRowBoundAndTheCellNeverShowsItsButton) {
    auto* cell = Make<InPrepareShopItem>("InPrepareShopItem");
    ASSERT_NE(cell, nullptr);
    // Works on a copy, so that clearing the rarity does not change the shared table row.
    WeaponData plain = *WeaponDataManager::Instance()->GetItem(4001);
    plain.SpecialLevel = 0;
    cell->SetData(Entry(&plain));
    EXPECT_FALSE(Shown(cell->newImageFlag));
    cell->SetData(Entry(WeaponDataManager::Instance()->GetItem(4003)));  // rarity 3
    ASSERT_TRUE(Shown(cell->newImageFlag));
    EXPECT_EQ(cell->newImageFlag->sprite()->name(), "image_SR");
    EXPECT_FALSE(Shown(cell->buttonItem));
    EXPECT_FALSE(Shown(cell->euipedImg));

    // The background follows the highlight; the bonus badge names the row until it is highlighted.
    DataManager::SetSelectedTempShowWeaponId(4003);
    // The cell is bound again after the previewed id changes, because SetData is where it takes up
    // its highlight.
    cell->SetData(Entry(WeaponDataManager::Instance()->GetItem(4003)));
    EXPECT_EQ(cell->shopBg->sprite(), cell->stg->GetStateSprite(true));
    EXPECT_EQ(cell->attrItem->attrAddTxt->text(), "+15%");
    DataManager::SetSelectedTempShowWeaponId(4001);
    // With 4001 previewed, the same row loses its highlight: the background goes back to the off
    // state and the bonus icon is hidden.
    cell->SetData(Entry(WeaponDataManager::Instance()->GetItem(4003)));
    EXPECT_EQ(cell->shopBg->sprite(), cell->stg->GetStateSprite(false));
    EXPECT_FALSE(Shown(cell->attrItem->attrIcon));
}

class PrepareGroupItemTest : public ShopTest {};

TEST_F(PrepareGroupItemTest, ShowsAWindowOfTheListAndReportsTheTappedEntry) {
    auto* group = Make<PrepareGroupItem>("PrepareGroupItem");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->ShopItems.size(), 3u);
    Frames(1);  // the row wires its cells when it starts
    std::vector<std::shared_ptr<ListItemData>> list;
    // Iterates by reference so that each entry is made from the address of the table's own row and
    // not from that of a loop copy.
    for (WeaponData& w : WeaponDataManager::Instance()->GetAllItem()) list.push_back(Entry(&w));
    list.push_back(Board(4001));
    list.push_back(Board(4002));
    ASSERT_EQ(list.size(), 8u);
    std::vector<int> reported;
    // The window starts at entry 6. The first six entries are weapons, so cell 0 shows board 4001
    // and cell 1 board 4002, while cell 2 would need entry 8, past the end of the list, and is
    // hidden.
    group->SetData(list, 6, [&](engine::GameObject* cell, int index) {
        EXPECT_EQ(cell, group->ShopItems[1]->gameObject());
        reported.push_back(index);
    });
    EXPECT_EQ(group->ShopItems[0]->RowId(), 4001);
    EXPECT_EQ(group->ShopItems[0]->Kind(), ListItemDataType::circle);
    EXPECT_EQ(group->ShopItems[1]->RowId(), 4002);
    EXPECT_FALSE(group->ShopItems[2]->gameObject()->activeSelf());
    engine::PointerEventData tap;
    group->ShopItems[1]->ClickEvent(tap);
    // The callback gets the index in the whole list: start 6 plus cell 1 gives 7.
    EXPECT_EQ(reported, (std::vector<int>{7}));
}

class SkinUnlockItemTest : public ShopTest {};

TEST_F(SkinUnlockItemTest, CountsOnlyItsOwnSectionsRows) {
    auto header = UIItem::Create<SkinUnlockItem>(Canvas(), "", UI::InGame::ShopType::RingSkin);
    ASSERT_NE(header->localizationMember(), nullptr);
    header->Show();
    // Ring 9001 is free; 9002 and 9003 are locked.
    EXPECT_EQ(header->localizationMember()->addValue1, "1/3");
    EXPECT_EQ(header->localizationMember()->text->text(), "1/3 unlocked!");
    RingSkinDataManager::Instance()->GetItem(9002)->StartUnlock();
    // Ring 9002 is unlocked by now, yet an update for another section is ignored, so the header
    // keeps 1/3 until its own section is named.
    header->UpdateUnlocks(UI::InGame::ShopType::Weapon);
    EXPECT_EQ(header->localizationMember()->addValue1, "1/3");
    header->UpdateUnlocks(UI::InGame::ShopType::RingSkin);
    EXPECT_EQ(header->localizationMember()->addValue1, "2/3");
}

}  // namespace
