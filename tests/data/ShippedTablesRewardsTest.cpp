// The shipped reward tables and the small tables hold the rows the game relies on.
#include <algorithm>

#include "ShippedTablesFixture.h"
#include "data/tables/BlindBoxDataManager.h"
#include "data/tables/ChestDataManager.h"
#include "data/tables/GiftDataManager.h"
#include "data/tables/GroupThemeDataManager.h"
#include "data/tables/HolidayDataManager.h"
#include "data/tables/LvRewardDataManager.h"
#include "data/tables/MissionDataManager.h"
#include "data/tables/PopupConfigManager.h"
#include "data/tables/RemoteDataManager.h"
#include "data/tables/RewardDataManager.h"
#include "data/tables/SignRewardDataManager.h"
#include "data/tables/TaskDataManager.h"
#include "data/tables/TutorialDataManager.h"
#include "data/tables/shopDataManager.h"

using shippedtables::ShippedTables;

// A manager whose rows may change freely is only checked for being non-empty, while rows asked for
// by id are pinned to that id. The counts and ids here must move together with the tables when
// rows are added or renumbered.
TEST_F(ShippedTables, TheRewardRowsTheGameRequiresArePresent) {
    // Rewards.
    EXPECT_FALSE(Load<RewardDataManager>()->GetAllItem().empty());
    EXPECT_NE(Load<LvRewardDataManager>()->GetItem(2), nullptr);
    SignRewardDataManager* sign = Load<SignRewardDataManager>();
    EXPECT_GE(sign->GetAllCount(), 9);
    EXPECT_EQ(sign->GetItem(8)->RewardType, 1);  // the daily window's diamond item
    EXPECT_EQ(sign->GetItem(9)->RewardType, 2);  // and its revive-coin item
    int jackpots = 0;
    int prizes = 0;
    // The empty Rate cell is what tells the two kinds of chest row apart: a row without it is
    // counted as a prize, a row with it as a jackpot, and only the latter has its lists measured.
    for (const ChestData& c : Load<ChestDataManager>()->GetAllItem()) {
        if (c.Rate.empty()) {
            ++prizes;
            continue;
        }
        ++jackpots;
        // Commas plus one gives the number of entries, so a list with eight commas has nine and
        // just passes.
        EXPECT_GE(std::count(c.Rate.begin(), c.Rate.end(), ',') + 1, 9);
        EXPECT_GE(std::count(c.FirstSpecialRate.begin(), c.FirstSpecialRate.end(), ',') + 1, 9);
    }
    EXPECT_EQ(jackpots, 1);
    // Together with the single jackpot this fixes the table at nine rows, so an added prize row
    // fails here.
    EXPECT_EQ(prizes, 8);
    BlindBoxDataManager* boxes = Load<BlindBoxDataManager>();
    for (int id = 9; id <= 16; ++id) {
        // A fatal check, because the next line reads through the pointer.
        ASSERT_NE(boxes->GetItem(id), nullptr) << id;
        EXPECT_TRUE(boxes->GetItem(id)->reward_type == 0 || boxes->GetItem(id)->reward_type == 1) << id;
    }
    MissionDataManager* missions = Load<MissionDataManager>();
    for (int id = 1001; id <= 1004; ++id) {
        MissionData* m = missions->GetItem(id);
        ASSERT_NE(m, nullptr) << id;
        EXPECT_EQ(m->targetNumArray.size(), 3u) << id;
        EXPECT_EQ(m->rewardNumArray.size(), 3u) << id;
        // Equal neighbours still count as sorted: 10, 20, 20 passes and 10, 30, 20 does not.
        EXPECT_TRUE(std::is_sorted(m->targetNumArray.begin(), m->targetNumArray.end())) << id;
    }
    EXPECT_FALSE(Load<GiftDataManager>()->GetAllItem().empty());
    EXPECT_FALSE(Load<TaskDataManager>()->GetAllItem().empty());
    EXPECT_FALSE(Load<shopDataManager>()->GetAllItem().empty());
    // Each collected error becomes its own non-fatal failure, so one run reports them all.
    for (const std::string& e : TakeErrors()) ADD_FAILURE() << e;
}

TEST_F(ShippedTables, TheSmallTablesHoldTheRowsTheGameRequires) {
    // Small tables.
    EXPECT_NE(Load<GroupThemeDataManager>()->GetItem(1), nullptr);
    EXPECT_NE(Load<RemoteDataManager>()->GetItem(1), nullptr);
    EXPECT_NE(Load<HolidayDataManager>()->GetItem(10002), nullptr);
    // Asked through Instance() after the Load above, so the holiday rows are already in place when
    // the question is put.
    EXPECT_TRUE(HolidayDataManager::Instance()->IsHolidayOpen(10002));
    PopupConfigManager* popups = Load<PopupConfigManager>();
    // The ids are not one unbroken run, so they are spelled out instead of looped over as a range.
    for (int id : {6001, 6002, 6003, 6004, 6005, 6006, 6007, 6009, 6105, 6999}) {
        EXPECT_NE(popups->GetItem(id), nullptr) << id;
    }
    EXPECT_FALSE(Load<TutorialDataManager>()->GetAllItem().empty());
    for (const std::string& e : TakeErrors()) ADD_FAILURE() << e;
}
