/*
 * Builds a row of skin choice cells by hand and checks which cells it shows, the icons and lock
 * marks it gives them, and what a tap reports. SetData binds a list of skin ids and a callback to
 * the row, and Tap then goes through the cell's click listener. The skin rows come from the shared
 * ActorSkinDataManager, so unlocking a skin there is what moves the lock marks.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "data/tables/ActorSkinDataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "ui/rewards/shop/AvatarListItem.h"

namespace e = engine;

namespace {

class AvatarListItemTest : public shoptest::ShopTest {
protected:
    // A row of three choice cells, each a toggle with its "Icon" and "Lock".
    AvatarListItem* MakeRow() {
        // No template is used here, so skinItems is filled by hand and has to be complete before
        // SetData runs.
        e::GameObject* root = e::GameObject::CreateUI("AvatarList", Canvas());
        auto* row = root->AddComponent<AvatarListItem>();
        for (int i = 0; i < 3; ++i) {
            e::GameObject* cell = e::GameObject::CreateUI("Skin" + std::to_string(i), root->transform());
            cell->AddComponent<e::Image>();
            cell->AddComponent<e::Toggle>();
            e::GameObject::CreateUI("Icon", cell->transform())->AddComponent<e::Image>();
            e::GameObject::CreateUI("Lock", cell->transform());
            row->skinItems.emplace_back(cell);
        }
        return row;
    }
    static std::vector<bool> ShownCells(const AvatarListItem& row) {
        std::vector<bool> shown;
        for (const auto& cell : row.skinItems) shown.push_back(cell->activeSelf());
        return shown;
    }
};

TEST_F(AvatarListItemTest, ShowsOneCellPerSkinUpToItsCellsAndNoneForASingleSkin) {
    struct Case {
        const char* label;
        std::vector<int> ids;
        std::vector<bool> shown;
    };
    // A lone skin leaves nothing to choose, so even its own cell is hidden. Four skins fill the
    // three cells and the fourth gets none.
    const Case cases[] = {
        {"one skin", {400301}, {false, false, false}},
        {"two skins", {400301, 400302}, {true, true, false}},
        {"more skins than cells", {400201, 400202, 400203, 400301}, {true, true, true}},
    };
    AvatarListItem* row = MakeRow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<int> reported;
        // The callback refers to this round's vector, so each round binds a new callback before it
        // taps.
        row->SetData(c.ids, 0, [&](int id) { reported.push_back(id); });
        EXPECT_EQ(ShownCells(*row), c.shown);
        Tap(row->skinItems[2].get());  // a cell past the skins reports nothing
        if (c.ids.size() < 3) {
            EXPECT_TRUE(reported.empty());
        }
    }
}

TEST_F(AvatarListItemTest, LockMarksAndIconsFollowTheSkinRows) {
    ActorSkinDataManager::Instance()->GetItem(400202)->StartUnlock();
    AvatarListItem* row = MakeRow();
    row->SetData({400201, 400202, 400203}, 0, {});
    EXPECT_EQ(row->_listIcon[0]->sprite()->name(), "icon_skin_blue");
    EXPECT_EQ(row->_listIcon[1]->sprite()->name(), "icon_skin_yellow");
    EXPECT_EQ(row->_listIcon[2]->sprite()->name(), "icon_skin_pink");
    EXPECT_FALSE(Shown(row->_listunlockIcon[1].get()));
    EXPECT_TRUE(Shown(row->_listunlockIcon[2].get()));

    ActorSkinDataManager::Instance()->GetItem(400203)->StartUnlock();
    // UpdateAvatar has to pick up the new unlock from the skin rows without another SetData.
    row->UpdateAvatar();
    EXPECT_FALSE(Shown(row->_listunlockIcon[2].get()));
}

TEST_F(AvatarListItemTest, ATapChoosesTheCellAndReportsItsSkinAlsoWhenAlreadyChosen) {
    AvatarListItem* row = MakeRow();
    std::vector<int> reported;
    row->SetData({400201, 400202, 400203}, 0, [&](int id) { reported.push_back(id); });
    EXPECT_TRUE(row->skinItems[0]->GetComponent<e::Toggle>()->isOn());
    Tap(row->skinItems[2].get());
    // The second tap finds the cell already chosen and still has to report, hence 400203 twice.
    Tap(row->skinItems[2].get());
    EXPECT_EQ(reported, (std::vector<int>{400203, 400203}));
    EXPECT_EQ(row->currentSelect, 2);
    EXPECT_TRUE(row->skinItems[2]->GetComponent<e::Toggle>()->isOn());
}

}  // namespace
