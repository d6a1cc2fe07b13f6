// The rows and queries of the small tables: sign-in, chest, theme, pop-up, tuning.
#include "data/tables/ChestDataManager.h"
#include "data/tables/GroupThemeDataManager.h"
#include "data/tables/PopupConfigManager.h"
#include "data/tables/RemoteDataManager.h"
#include "data/tables/SignRewardDataManager.h"
#include "data/tables/shopDataManager.h"
#include "TableTextTest.h"

namespace {
// These fixtures add nothing to the shared one; each gives its tests a suite name of their own.
class SignRewardDataManagerTest : public datatest::TableTextTest {};
class ChestDataTest : public datatest::TableTextTest {};
class GroupThemeDataManagerTest : public datatest::TableTextTest {};
class PopupConfigManagerTest : public datatest::TableTextTest {};
class RemoteDataManagerTest : public datatest::TableTextTest {};
class shopDataManagerTest : public datatest::TableTextTest {};
}  // namespace

// Rows 2 and 4 share day 1 and must stay in table order, so an unstable sort could break this: the
// days 3, 1, 2, 1 give the ids 2, 4, 3, 1.
TEST_F(SignRewardDataManagerTest, SignRewardsSortByDayKeepingTableOrderOfEqualDays) {
    Table("SignRewardData", "ID\tRewardType\tRewardID\tAmount\tDay",
          {"1\t1\t0\t50\t3", "2\t2\t0\t1\t1", "3\t1\t0\t80\t2", "4\t3\t4003\t0\t1"});
    std::vector<SignRewardData*> sorted = SignRewardDataManager::Instance()->GetSortItems();
    std::vector<int> ids;
    for (SignRewardData* row : sorted) ids.push_back(row->ID);
    EXPECT_EQ(ids, (std::vector<int>{2, 4, 3, 1}));
    EXPECT_EQ(sorted[1], SignRewardDataManager::Instance()->GetItem(4));  // the table's own rows
}

// Row 1 stops after Day, so its last three cells are absent; it must still load, with Rate left
// empty. Row 9 fills them, and its comma lists stay plain text.
TEST_F(ChestDataTest, ChestRowsCarryTheSignColumnsAndTheirOwn) {
    Table("ChestData", "ID\tRewardType\tRewardID\tAmount\tDay\tRate\tFirstSpecialRate\tInsteadAmount",
          {"9\t3\t4003\t0\t0\t5,10,20\t30,40\t500", "1\t1\t0\t20\t0"});
    ChestData* jackpot = ChestDataManager::Instance()->GetItem(9);
    // ASSERT ends the test here if the row is missing, before the next line would follow a null
    // pointer.
    ASSERT_NE(jackpot, nullptr);
    EXPECT_EQ(jackpot->RewardType, 3);
    EXPECT_EQ(jackpot->RewardID, 4003);
    EXPECT_EQ(jackpot->Rate, "5,10,20");
    EXPECT_EQ(jackpot->FirstSpecialRate, "30,40");
    EXPECT_EQ(jackpot->InsteadAmount, 500);
    EXPECT_EQ(ChestDataManager::Instance()->GetItem(1)->Rate, "");
}

// Group 1 maps to theme 2, which doubles as the default. Group 7 has its own row and gets 4; group
// 8 has none and gets 2.
TEST_F(GroupThemeDataManagerTest, ThemeOfAGroupFallsBackToRowOne) {
    Table("GroupThemeData", "GroupId\tThemeId", {"1\t2", "7\t4"});
    GroupThemeDataManager* m = GroupThemeDataManager::Instance();
    EXPECT_EQ(m->DefaultThemeId(), 2);
    EXPECT_EQ(m->GetThemeId(7), 4);
    EXPECT_EQ(m->GetThemeId(8), 2);
}

// 6002 is absent from the table, so it gets the default priority and is not cut off. 6001 and 6999
// have rows, whose IsCutOff cells 0 and 1 read as false and true.
TEST_F(PopupConfigManagerTest, PopupPriorityDefaultsTo100) {
    Table("PopupConfig", "Id\tPopPosition\tPriority\tIsCutOff", {"6001\t0\t5\t0", "6999\t0\t1\t1"});
    PopupConfigManager* m = PopupConfigManager::Instance();
    EXPECT_EQ(m->GetPriority(6001), 5);
    EXPECT_EQ(m->GetPriority(6002), PopupConfigManager::kDefaultPriority);
    EXPECT_FALSE(m->IsCutOff(6001));
    EXPECT_TRUE(m->IsCutOff(6999));
    EXPECT_FALSE(m->IsCutOff(6002));
}

// The float cells carry fractions and a minus sign, so reading them as whole numbers would turn
// 0.25 and -0.5 into 0.
TEST_F(RemoteDataManagerTest, RemoteDataFloatsParse) {
    Table("RemoteData1", "Id\tDefaultHitSoundData\tShakeTime\tShakeAmount\tShakeDecreaseFactor\tShakeX\tShakeY\tShakeZ",
          {"1\t2\t0.25\t0.3\t1.5\t1\t-0.5\t0"});
    RemoteData1* row = RemoteDataManager::Instance()->GetItem(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->DefaultHitSoundData, 2);
    EXPECT_FLOAT_EQ(row->ShakeTime, 0.25f);
    EXPECT_FLOAT_EQ(row->ShakeY, -0.5f);
}

// The id 1 appears twice, and the row with id 3 gives its type as the number 1 instead of a name.
// The list by type holds all three equipment rows in table order, the shared id included.
TEST_F(shopDataManagerTest, ShopRowsByProductIdAndByType) {
    Table("ShopData", "dataType\tid\tproductID",
          {"equipment\t1\t4001", "diamond\t2\tdiamond1", "1\t3\t4003", "equipment\t1\t4005", "revecoin\t5\tcoin"});
    shopDataManager* m = shopDataManager::Instance();
    ASSERT_NE(m->GetShopDataByProductId("diamond1"), nullptr);
    EXPECT_EQ(m->GetShopDataByProductId("diamond1")->id, 2);
    EXPECT_EQ(m->GetShopDataByProductId("Diamond1"), nullptr);  // exact match only
    std::vector<ShopData*> equipment = m->GetShopDataByType(ShopDataType::equipment);
    ASSERT_EQ(equipment.size(), 3u);
    EXPECT_EQ(equipment[0]->productID, "4001");
    EXPECT_EQ(equipment[1]->productID, "4003");  // by number in the table
    EXPECT_EQ(equipment[2]->productID, "4005");
    EXPECT_EQ(m->mshopGroups.at(1)->productID, "4001");  // the first row of a shared id
    EXPECT_EQ(m->GetItem(1)->productID, "4005");          // while the key index keeps the later one
    // A type without rows gives an empty list, so a caller can loop over it without a check.
    EXPECT_TRUE(m->GetShopDataByType(ShopDataType::level).empty());
}
