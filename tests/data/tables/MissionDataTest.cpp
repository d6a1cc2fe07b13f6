/*
 * Checks missions with several stages, whose targets and reward amounts are lists separated by
 * semicolons. Writing progress can advance the complete record, while the receive record
 * separately selects the target and reward to show. Progress and the complete record are kept in
 * CryptoPrefs under the mission's id, and the lists are parsed when the table is indexed.
 */
#include "data/tables/MissionData.h"

#include "core/CryptoPrefs.h"
#include "data/tables/MissionDataManager.h"
#include "TableTextTest.h"

namespace {

class MissionDataTest : public datatest::TableTextTest {
protected:
    MissionDataManager* Missions(const std::vector<std::string>& rows) {
        Table("MissionData", "ID\tTargetNum\tRewardType\tRewardID\tRewardAmount\tRewardLocalization\tMissionLocalization",
              rows);
        return MissionDataManager::Instance();
    }
};

}  // namespace

TEST_F(MissionDataTest, StageListsAreParsedWhenTheTableIsIndexed) {
    MissionDataManager* m = Missions({"1001\t10;20;30\t1\t0\t50;100;200\tmission_reward\tmission_play"});
    MissionData* row = m->GetItem(1001);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->targetNumArray, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(row->rewardNumArray, (std::vector<int>{50, 100, 200}));
    EXPECT_EQ(row->MissionLocalization, "mission_play");
}

TEST_F(MissionDataTest, ProgressAdvancesTheCompleteRecordOneStagePerWriteUpToThree) {
    // The row stops after RewardAmount; a row may leave out the two localization columns at its
    // end.
    MissionDataManager* m = Missions({"1002\t10;20;30\t1\t0\t5;6;7"});
    MissionData* row = m->GetItem(1002);
    ASSERT_NE(row, nullptr);

    row->SetMissionProgress(9);  // below the first target
    EXPECT_EQ(row->MissionCompleteRecord(), 0);
    EXPECT_EQ(row->MissionProgress(), 9);

    row->SetMissionProgress(35);  // passes all three targets: one stage only
    EXPECT_EQ(row->MissionCompleteRecord(), 1);
    EXPECT_EQ(row->MissionProgress(), 35);
    EXPECT_TRUE(row->IsComplete());
    // Writing the same value again still advances the record, because 35 also reaches the next
    // target of 20.
    row->SetMissionProgress(35);
    EXPECT_EQ(row->MissionCompleteRecord(), 2);
    row->SetMissionProgress(35);
    EXPECT_EQ(row->MissionCompleteRecord(), 3);
    row->SetMissionProgress(35);
    EXPECT_EQ(row->MissionCompleteRecord(), 3);  // capped

    // Stored under the mission's keys, read back at every access.
    EXPECT_EQ(CryptoPrefs::GetInt("1002_MissionProgress"), 35);
    EXPECT_EQ(CryptoPrefs::GetInt("1002_MissionCompleteRecord"), 3);
}

TEST_F(MissionDataTest, ExactTargetCountsAndLowerWritesDoNotAdvance) {
    MissionData* row = Missions({"1003\t10;20;30\t1\t0\t1;2;3"})->GetItem(1003);
    ASSERT_NE(row, nullptr);
    // Reaching a target exactly is enough: 10 completes the first stage.
    row->SetMissionProgress(10);
    EXPECT_EQ(row->MissionCompleteRecord(), 1);
    row->SetMissionProgress(19);
    EXPECT_EQ(row->MissionCompleteRecord(), 1);
    // With one stage recorded the next target is 20, so 19 reads as incomplete although the first
    // target was met.
    EXPECT_FALSE(row->IsComplete());
    row->SetMissionProgress(20);
    EXPECT_EQ(row->MissionCompleteRecord(), 2);
}

TEST_F(MissionDataTest, TargetAndRewardFollowTheReceiveRecordAndStayOnTheLastStage) {
    MissionData* row = Missions({"1004\t10;20;30\t1\t0\t50;100;200"})->GetItem(1004);
    ASSERT_NE(row, nullptr);
    struct Case {
        int received, target, reward;
    };
    // The receive record works as an index held at the last stage: 1 gives the second entries, 20
    // and 100, while 3 and 7 both give the third, 30 and 200.
    for (Case c : {Case{0, 10, 50}, Case{1, 20, 100}, Case{2, 30, 200}, Case{3, 30, 200}, Case{7, 30, 200}}) {
        row->SetMissionReceiveRecord(c.received);
        EXPECT_EQ(row->GetTargetNum(), c.target) << c.received;
        EXPECT_EQ(row->GetRewardAmount(), c.reward) << c.received;
    }
}

TEST_F(MissionDataTest, AMissionWithFewerStagesNeverReadsPastItsTargets) {
    MissionData* row = Missions({"1005\t10;20\t1\t0\t1;2"})->GetItem(1005);
    ASSERT_NE(row, nullptr);
    // More writes than there are stages: the record stops at 2, the number of targets, before it
    // gets to the usual cap of 3.
    for (int i = 0; i < 5; ++i) row->SetMissionProgress(100);
    EXPECT_EQ(row->MissionCompleteRecord(), 2);
    EXPECT_TRUE(row->IsComplete());
}

TEST_F(MissionDataTest, ABadStagePieceCostsItsRowOnly) {
    MissionDataManager* m = Missions({"1001\t10;x;30\t1\t0\t1;2;3", "1002\t10;20;30\t1\t0\t1;;3",
                                      "1003\t10;20;30\t1\t0\t1;2;3"});
    EXPECT_FALSE(m->ContainsItem(1001));
    EXPECT_FALSE(m->ContainsItem(1002));  // an empty piece is no integer either
    ASSERT_TRUE(m->ContainsItem(1003));
    // The log names the column at fault: TargetNum for the "x" of row 1001, RewardAmount for the
    // empty piece of row 1002.
    EXPECT_TRUE(mLog.Contains("Name=TargetNum"));
    EXPECT_TRUE(mLog.Contains("Name=RewardAmount"));
}

TEST_F(MissionDataTest, ParseStagesCases) {
    // Empty text is a valid list without stages, unlike the malformed texts below, which give no
    // list at all.
    EXPECT_EQ(MissionData::ParseStages(""), std::vector<int>{});
    EXPECT_EQ(MissionData::ParseStages("7"), std::vector<int>{7});
    // Spaces around a piece and a minus sign are accepted.
    EXPECT_EQ(MissionData::ParseStages(" 1; 2 ;-3"), (std::vector<int>{1, 2, -3}));
    // The closing semicolon leaves an empty last piece, which is no integer.
    EXPECT_FALSE(MissionData::ParseStages("1;2;"));
    EXPECT_FALSE(MissionData::ParseStages("1|2"));
    EXPECT_FALSE(MissionData::ParseStages("1.5"));
    // Digits alone are not enough; the value has to fit an int.
    EXPECT_FALSE(MissionData::ParseStages("99999999999"));
}
