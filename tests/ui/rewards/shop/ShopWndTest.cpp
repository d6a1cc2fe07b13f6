/*
 * Drives the shop window as a player would and reads the outcome from the account data, the button
 * models, the visible cells and the recorded messages. Gems, the equipped board and the red dot
 * flag are set before the window opens, since the first drawing is checked against them. Tests
 * that switch tabs let frames pass before they look at the list cells. One test skips the window
 * and feeds a hand-built character page with made-up rows to pin the order of its cells.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "core/ConstantData.h"
#include "data/tables/ActorData.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/SceneDataManager.h"
#include "engine/ui/Selectable.h"
#include "game/GlobalFunc.h"
#include "ui/framework/WindowOpener.h"
#include "ui/rewards/shop/ShopItem.h"
#include "ui/rewards/shop/ShopWnd.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/UICircularScrollViewPlus.h"

namespace e = engine;

namespace {

class ShopWndTest : public shoptest::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // Runs after the base setup, and before a test calls Open.
        CreateRoot();
    }
    // Opens by name, lets two frames pass and then returns the live instance. The reference
    // belongs to the window, so after a Close callers fetch a new one by calling Open again.
    ShopWnd& Open() {
        GlobalFunc::OpenWnd("ShopWnd");
        Frames(2);
        return *ShopWnd::Instance();
    }
    // Searches by row id rather than position, because the page reorders its entries. Cells
    // without data are skipped, and nullptr means no cell shows that id. The cell stays owned by
    // the page's list.
    static SkinItem* CharacterCell(ShopWnd& shop, int id) {
        for (auto& cell : shop.skinView->skinItemsList)
            if (cell->data && cell->data->Id == id) return cell.get();
        return nullptr;
    }
    // Indexes count from 1: the scene test finds the front entry of sceneList at index 1. Returns
    // nullptr when the list has no object for that index.
    static ShopItem* ListCell(UICircularScrollViewPlus* list, int index) {
        e::GameObject* go = list->GetCellObj(index);
        return go ? go->GetComponent<ShopItem>() : nullptr;
    }
};

class UISkinViewTest : public shoptest::ShopTest {};

TEST_F(UISkinViewTest, SevenCharactersFillTheFirstHalfWithEvenAndTheSecondWithOddEntries) {
    // Sized up front, so the row addresses handed to Entry stay valid while the loop runs, and
    // declared first so the rows outlive the entries.
    std::vector<ActorData> rows(7);
    std::vector<std::shared_ptr<ListItemData>> entries;
    for (int i = 0; i < 7; ++i) {
        rows[static_cast<size_t>(i)].Id = 100 + i;
        entries.push_back(Entry(&rows[static_cast<size_t>(i)]));
    }
    e::GameObject* page = e::GameObject::CreateUI("Page", Canvas());
    auto* view = page->AddComponent<UISkinView>();
    view->skinContent = page->transform();
    view->cellView = Make<SkinItem>("SkinItem")->gameObject();
    view->SetDataList(entries);
    ASSERT_EQ(view->skinItemsList.size(), 7u);
    // Seven entries split into four and three: cells 0 to 3 take entries 0, 2, 4, 6 and cells 4 to
    // 6 take 1, 3, 5. Cell 4 therefore shows id 101.
    const int expected[] = {0, 2, 4, 6, 1, 3, 5};
    for (size_t cell = 0; cell < 7; ++cell) EXPECT_EQ(view->skinItemsList[cell]->data->Id, 100 + expected[cell]) << cell;
    // A later list reuses the cells and the list kept first.
    view->SetDataList({});
    EXPECT_EQ(view->skinItemsList.size(), 7u);
    EXPECT_EQ(view->skinItemsList[4]->data->Id, 101);
}

TEST_F(ShopWndTest, TheCharacterPageSelectsAnyCharacterAndTheButtonEquipsIt) {
    // 200 is below the 800 that character 3001 costs, so the purchase attempt further down has to
    // fail.
    DataManager::mAccount->SetGem(200);
    ShopWnd& shop = Open();
    const int equipped = DataManager::SelectedPlayerId();
    EXPECT_EQ(DataManager::SelectedShowPlayerId(), equipped);
    ASSERT_TRUE(Shown(shop.skinView));
    EXPECT_FALSE(Shown(shop.scroll));
    ButtonItem* button = shop.skinView->equipItem.get();
    EXPECT_EQ(button->mBtnData->localizationKey, "in_use");
    EXPECT_EQ(button->mBtnData->btnColor, ConstantData::WhiteBtn);

    SkinItem* locked = CharacterCell(shop, 3001);  // 800 diamonds
    ASSERT_NE(locked, nullptr);
    Tap(locked->gameObject());
    // A tap moves only the shown character. The equipped one changes through the button, which is
    // why the two ids are read separately.
    EXPECT_EQ(DataManager::SelectedShowPlayerId(), 3001);
    EXPECT_TRUE(Shown(locked->selectedImg));
    EXPECT_FALSE(Shown(CharacterCell(shop, equipped)->selectedImg));
    EXPECT_EQ(button->mBtnData->btnType, BtnType::Diamond);
    EXPECT_EQ(button->mBtnData->Catch<ActorData>()->Id, 3001);
    EXPECT_EQ(button->mBtnData->ad_position, "ShopWnd_skin_3001");
    EXPECT_EQ(button->mBtnData->ad_position_type, "skin");
    button->Click();  // too few diamonds
    EXPECT_EQ(DataManager::SelectedPlayerId(), equipped);

    SkinItem* adCharacter = CharacterCell(shop, 4003);
    Tap(adCharacter->gameObject());
    ASSERT_EQ(button->mBtnData->btnType, BtnType::Ad);
    // Drops the messages recorded so far, so the RefreshSkinActor check sees only what this click
    // causes.
    sent.clear();
    button->Click();
    Frames(3);  // one ad unlocks here
    EXPECT_EQ(DataManager::SelectedPlayerId(), 4003);
    EXPECT_TRUE(ActorDataManager::Instance()->GetItem(4003)->IsUnlock());
    EXPECT_EQ(SentIds("RefreshSkinActor"), (std::vector<int>{4003}));
    EXPECT_TRUE(Shown(adCharacter->euipedImg));
    EXPECT_FALSE(Shown(CharacterCell(shop, equipped)->euipedImg));
    EXPECT_EQ(button->mBtnData->localizationKey, "in_use");
}

TEST_F(ShopWndTest, EquippingABoardRedrawsThePreviousBoardsCell) {
    DataManager::mAccount->SetGem(1000);
    // Must precede Open so that 4001 is the board in use when its cell is first drawn.
    DataManager::SetSelectedCircleSkinId(4001);
    ShopWnd& shop = Open();
    shop.tabItems[1]->SetIsOn(true);
    Frames(2);
    ASSERT_TRUE(Shown(shop.scroll));
    EXPECT_FALSE(Shown(shop.skinView));
    ShopItem* previous = ListCell(shop.scroll.get(), 1);
    ShopItem* jet = ListCell(shop.scroll.get(), 3);
    ASSERT_TRUE(previous && jet);
    EXPECT_EQ(previous->RowId(), 4001);
    EXPECT_TRUE(Shown(previous->usedObj));
    EXPECT_EQ(jet->buttonItem->mBtnData->ad_position, "ShopWnd_circle_4003");

    e::PointerEventData tap;
    jet->ClickEvent(tap);
    EXPECT_EQ(DataManager::SelectedCircleSkinId(), 4003);
    // The message carries the id of the board being replaced, 4001, not the new 4003. That is what
    // lets the old cell lose its mark.
    EXPECT_EQ(SentIds("RefreshShopCircle"), (std::vector<int>{4001}));
    // Looks the cell up again, so the check does not depend on the refresh keeping the same
    // object.
    EXPECT_FALSE(Shown(ListCell(shop.scroll.get(), 1)->usedObj));
    EXPECT_TRUE(Shown(jet->euipedImg));
}

TEST_F(ShopWndTest, TheScenePageListsTheRandomSceneFirstAndItsRedDotGoesForGood) {
    GlobalFunc::SetIsShopWndSkinItemRedPoint(1);
    ShopWnd& shop = Open();
    ASSERT_TRUE(Shown(shop.redPoint));
    ASSERT_FALSE(shop.sceneList.empty());
    EXPECT_EQ(shop.sceneList.front()->tableItem->Key(), ShopItem::kRandomScene);
    // One more than the table holds, for the random scene put in front of the rows.
    EXPECT_EQ(shop.sceneList.size(), 1 + SceneDataManager::Instance()->GetAllItem().size());

    shop.tabItems[2]->SetIsOn(true);
    Frames(2);
    EXPECT_FALSE(Shown(shop.redPoint));
    // Visiting the page records that the dot has been seen. This flag outlives the window and
    // keeps the dot hidden after the reopening below.
    EXPECT_EQ(GlobalFunc::IsShopWndSkinItemRedPointAlreadyShow(), 1);
    ASSERT_TRUE(Shown(shop.scrollScene));
    EXPECT_EQ(ListCell(shop.scrollScene.get(), 1)->RowId(), ShopItem::kRandomScene);

    shop.Close();
    ShopWnd& again = Open();
    EXPECT_FALSE(Shown(again.redPoint));
}

}  // namespace
