// The reward cells and chest cells as the shipped templates build them, and the reward icon records.
#include <gtest/gtest.h>

#include "RewardsFixture.h"
#include "data/tables/ActorData.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ChestData.h"
#include "data/tables/ChestDataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/SceneDataManager.h"
#include "data/tables/SignRewardDataManager.h"
#include "data/tables/SongDataManager.h"
#include "data/tables/WeaponData.h"
#include "engine/assets/GameObjectTemplate.h"
#include "ui/rewards/RewardIconData.h"
#include "ui/rewards/RewardItem.h"

using namespace rewardtest;

namespace {

// Runs the cells of the shipped templates against small tables written here, so each expected
// icon, amount and day can be traced to one row.
class RewardItemTest : public RewardsTest {
protected:
    // The base set-up comes first because it copies the window templates and icons that the cells
    // are built from. The tables follow, before a test asks a data manager for a row.
    void SetUp() override {
        RewardsTest::SetUp();
        // Rows 3 and 4 point at ids 5001 and 2009, which must exist in the actor and scene tables
        // below. Row 5 has reward type 9, a kind without a look of its own. Rows 1 and 6 differ in
        // amount, 50 against 600, so that the larger diamond icon is covered too.
        Write("Tables/SignRewardData.txt", TableText("ID\tRewardType\tRewardID\tAmount\tDay",
                                                 {"1\t1\t0\t50\t3", "2\t2\t0\t60\t4", "3\t3\t5001\t1\t5",
                                                  "4\t4\t2009\t1\t6", "5\t9\t0\t7\t7", "6\t1\t0\t600\t1"}));
        // Row 1 pays 80 diamonds and row 2 gives character 5001. The cells of a row are split by
        // tabs, so the empty ones must stay in place to keep the later columns aligned.
        Write("Tables/ChestData.txt", TableText("ID\tRewardType\tRewardID\tAmount\tDay\tRate\tFirstSpecialRate\tInsteadAmount",
                                            {"1\t1\t0\t80\t0\t\t\t0", "2\t3\t5001\t1\t0\t0,100\t0\t500"}));
        Write("Tables/ActorData_backup.txt", TableText("Id\tName\tIconImage", {"5001\tactor_5001\ticon_diamond_big"}));
        Write("Tables/SceneData_random.txt", TableText("Id\tName\tNameToView\tIconNameSpecial", {"2009\tmoon\tMoon\ticon_bx"}));
        Write("Tables/BoardData.txt", TableText("Id\tIconImage", {"4001\timg_qiandao1"}));
        Write("Tables/SongData_Orvel2.txt", TableText("SongId\tName\tCover", {"1001\tFirst Song\timg_cover1"}));
    }
    // A copy of a cell of a shipped window template.
    template <typename Cell>
    Cell* CellFrom(const std::string& prefab, const std::string& path) {
        // A failed load or lookup is reported with EXPECT and returns null, because ASSERT cannot
        // be used in a function that returns a value. Callers therefore assert the result before
        // they use it.
        auto t = engine::Resources::Load<engine::GameObjectTemplate>(prefab);
        EXPECT_TRUE(t) << prefab;
        if (!t) return nullptr;
        // Each call builds a new copy under the interface root, so a case cannot inherit the look
        // that an earlier one left on its cell.
        engine::GameObject* root = t->Instantiate(Root().transform());
        engine::Transform* cell = root->transform()->Find(path);
        EXPECT_TRUE(cell) << path;
        return cell ? cell->gameObject()->template GetComponent<Cell>() : nullptr;
    }
    // Wraps a row of whatever table in the list item that SetData takes. This lets one cell be fed
    // sign-in, song, board, weapon and chest rows in turn.
    static std::shared_ptr<ListItemData> Data(ITableItem* row) { return std::make_shared<ListItemData>(row); }
};

TEST_F(RewardItemTest, RewardRowsShowTheirPlateIconAmountAndDay) {
    // A null plate means that the background must be hidden, as for the scene in row 4. Rows 1 and
    // 6 are the same kind of reward, yet 50 expects icon_Diamonds and 600 expects icon_Diamonds3,
    // so the amount takes part in choosing the picture.
    struct Case {
        int row;
        const char* plate;
        const char* icon;
        const char* num;  // nullptr: hidden
        const char* day;
        bool twinkle;
    } cases[] = {
        {1, "img_qiandao1", "icon_Diamonds", "×50", "Day3", true},
        {6, "img_qiandao1", "icon_Diamonds3", "×600", "Day1", true},
        {2, "img_qiandao1", "icon_Resurrection3", "×60", "Day4", true},
        {3, "img_qiandao2", "icon_diamond_big", "×1", "Day5", false},
        {4, nullptr, "icon_bx", nullptr, "Day6", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        RewardItem* cell = CellFrom<RewardItem>("DailyRewardWndNew", "Panel/DiamondItem");
        ASSERT_TRUE(cell);
        // The received mark is switched on first. Without this the check below would also pass on
        // a cell whose SetData never touches the mark.
        cell->SetReceived();
        cell->SetData(Data(SignRewardDataManager::Instance()->GetItem(c.row)));
        EXPECT_FALSE(Shown(cell->receivedFlag.get())) << "a new row clears the mark";
        EXPECT_EQ(Shown(cell->itemBg.get()), c.plate != nullptr);
        if (c.plate) {
            EXPECT_EQ(SpriteOf(cell->itemBg.get()), c.plate);
        }
        EXPECT_EQ(SpriteOf(cell->itemIcon.get()), c.icon);
        EXPECT_EQ(Shown(cell->numTxt.get()), c.num != nullptr);
        if (c.num) {
            EXPECT_EQ(cell->numTxt->text(), c.num);
        }
        EXPECT_EQ(cell->dayTxt->text(), c.day);
        EXPECT_EQ(Shown(cell->starEff.get()), c.twinkle);
        if (c.twinkle) {
            // Delay and speed are checked as ranges with both ends included, so a change that
            // keeps them within 0.5 to 2 and 0.6 to 1.1 does not break the test.
            EXPECT_GE(cell->starEff->delay, 0.5f);
            EXPECT_LE(cell->starEff->delay, 2.0f);
            EXPECT_GE(cell->starEff->speed, 0.6f);
            EXPECT_LE(cell->starEff->speed, 1.1f);
        }
    }
}

// One cell takes a scene, a song and a board in turn, so each later row must also replace what the
// earlier one wrote into the shared icon and text.
TEST_F(RewardItemTest, SceneRowsNameTheSceneBelowALoweredIcon) {
    RewardItem* cell = CellFrom<RewardItem>("DailyRewardWndNew", "Panel/SongItem");
    ASSERT_TRUE(cell);
    cell->SetData(Data(SignRewardDataManager::Instance()->GetItem(4)));
    EXPECT_TRUE(Shown(cell->sceneNameObj.get()));
    EXPECT_EQ(cell->sceneNameTxt->text(), "Scene:Moon");
    EXPECT_FLOAT_EQ(cell->itemIcon->rectTransform()->anchoredPosition().y, -34.5f);

    cell->SetData(Data(SongDataManager::Instance()->GetItem(1001)));  // a song: its cover and name
    EXPECT_EQ(SpriteOf(cell->itemIcon.get()), "img_cover1");
    EXPECT_EQ(cell->itemIcon->rectTransform()->sizeDelta(), engine::Vector2(200, 200));
    EXPECT_EQ(cell->numTxt->text(), "First Song");

    cell->SetData(Data(CircleDataManager::Instance()->GetItem(4001)));  // a board: the "skin" line
    // The text comes from the fixture's "skin" language entry; the board table written above has
    // no name column.
    EXPECT_EQ(cell->numTxt->text(), "New skin");
}

TEST_F(RewardItemTest, UnknownRowsLeaveTheCellAsItWas) {
    RewardItem* cell = CellFrom<RewardItem>("DailyRewardWndNew", "Panel/DiamondItem");
    ASSERT_TRUE(cell);
    cell->SetData(Data(SignRewardDataManager::Instance()->GetItem(1)));
    // Row 5 has amount 7. The common part writes ×7 over the ×50 of row 1, while the icon of row 1
    // stays because type 9 selects no picture.
    cell->SetData(Data(SignRewardDataManager::Instance()->GetItem(5)));  // reward type 9: common look only
    EXPECT_EQ(SpriteOf(cell->itemIcon.get()), "icon_Diamonds") << "no kind look replaced the icon";
    WeaponData weapon;
    cell->SetData(Data(&weapon));  // a kind the cell does not show
    // Still the ×7 of row 5: for a weapon row not even the common part runs, or the amount would
    // have changed.
    EXPECT_EQ(cell->numTxt->text(), "×7");
}

TEST_F(RewardItemTest, ChestsOpenOnAChestPrizeAndThenIgnoreTaps) {
    ChestItem* chest = CellFrom<ChestItem>("ChestWnd", "Panel/ChestList/ChestItem");
    ASSERT_TRUE(chest);
    // Activated explicitly, so the test does not depend on whether the template keeps this cell
    // switched off.
    chest->gameObject()->SetActive(true);
    chest->InitChest();
    EXPECT_TRUE(chest->isLocked);
    EXPECT_EQ(SpriteOf(chest->itemIcon.get()), "icon_bx");
    EXPECT_FALSE(Shown(chest->numTxt.get()));
    int taps = 0;
    // The tap before opening proves that the action is connected; only then does an unchanged
    // count after opening mean that the tap was ignored.
    chest->SetSelected([&taps](engine::PointerEventData&) { ++taps; });
    Tap(chest->gameObject());
    EXPECT_EQ(taps, 1);

    chest->SetData(Data(SignRewardDataManager::Instance()->GetItem(1)));  // a sign-in row opens no chest
    EXPECT_TRUE(chest->isLocked);

    ChestData* diamonds = ChestDataManager::Instance()->GetItem(1);
    chest->SetData(Data(diamonds));
    EXPECT_FALSE(chest->isLocked);
    EXPECT_EQ(SpriteOf(chest->itemIcon.get()), "icon_Diamonds");
    // A prize with an amount has its icon at height 20, while the character further down, shown
    // without an amount, has it at 0.
    EXPECT_FLOAT_EQ(chest->itemIcon->rectTransform()->anchoredPosition().y, 20.0f);
    EXPECT_EQ(chest->numTxt->text(), "×80");
    EXPECT_FALSE(Shown(chest->dayTxt.get()));
    EXPECT_FALSE(Shown(chest->itemBg.get()));
    // Tap fails when an object has no click handler, so the opened chest must keep its handler and
    // ignore the tap inside it.
    Tap(chest->gameObject());
    EXPECT_EQ(taps, 1) << "an opened chest ignores taps";

    // Puts the same cell back into its locked state, as the next prize needs a chest that has not
    // been opened.
    chest->InitChest();
    chest->SetData(Data(ChestDataManager::Instance()->GetItem(2)));  // a character: its icon, no amount
    EXPECT_EQ(SpriteOf(chest->itemIcon.get()), "icon_diamond_big");
    EXPECT_FALSE(Shown(chest->numTxt.get()));
    EXPECT_FLOAT_EQ(chest->itemIcon->rectTransform()->anchoredPosition().y, 0.0f);
    ASSERT_TRUE(chest->OpenAnimator());
    EXPECT_EQ(chest->OpenAnimator(), chest->chestAnimator.get());
}

// Needs no fixture: the records are filled from rows built on the stack, without tables or a
// scene.
TEST(RewardIconData, EachKindFillsItsTitleLineAndPicture) {
    SongData song;
    song.SongId = 1007;
    song.Name = "Tune";
    song.Cover = "cover_1007";
    WeaponData weapon;
    weapon.Id = 2003;
    weapon.Name = "Blade";
    weapon.ShowType = 2;
    // The last two cases pair a kind with a weapon row it does not use. Skin leaves all texts
    // empty and the id at 0 although the row has id 2003. Song keeps its title but takes no line,
    // picture or id from a row of the wrong type.
    struct Case {
        RewardIconType type;
        ITableItem* row;
        const char* name;
        const char* info;
        const char* image;
        int id;
        int showType;
    } cases[] = {
        {RewardIconType::Diamond, nullptr, "Diamond", "×50", "icon_diamond_2", 0, 0},
        {RewardIconType::ReviveCoin, nullptr, "Revive_Coin", "×50", "icon_revive-coin_2", 0, 0},
        {RewardIconType::Weapon, &weapon, "new_weapon", "Blade", "", 2003, 2},
        {RewardIconType::Song, &song, "paid_song", "Tune", "cover_1007", 1007, 0},
        {RewardIconType::Snowflake, nullptr, "Snowflake", "×50", "Xmas_Snowflake", 0, 0},
        {RewardIconType::Skin, &weapon, "", "", "", 0, 0},
        {RewardIconType::Song, &weapon, "paid_song", "", "", 0, 0},  // not a song row: only kind and row
    };
    // Kind, row and amount must be kept as given in every case, even where the amount does not
    // appear in the line, as for a weapon or a song.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const RewardIconData icon(c.type, c.row, 50, 2);
        EXPECT_EQ(icon.mIconType, c.type);
        EXPECT_EQ(icon.mTableData, c.row);
        EXPECT_EQ(icon.mNum, 50);
        EXPECT_EQ(icon.mName, c.name);
        EXPECT_EQ(icon.mInfo, c.info);
        EXPECT_EQ(icon.mIconImgName, c.image);
        EXPECT_EQ(icon.mId, c.id);
        EXPECT_EQ(icon.mShowType, c.showType);
    }
}

}  // namespace
