// The plain single-instance managers around the player's progress: story steps, portrait, new-player reward,
// mission counter and the skin model map.
#include "UnlockTestSupport.h"
#include "core/CryptoPrefs.h"
#include "data/AvatarManager.h"
#include "data/DataManager.h"
#include "data/HeadManager.h"
#include "data/MissionManager.h"
#include "data/NewPlayerRewardManager.h"
#include "data/PlotManager.h"
#include "data/tables/MissionDataManager.h"

namespace {
// These fixtures add nothing to the base; each exists to give its manager a test suite name of its
// own.
class PlotManagerTest : public datatest::UnlockTest {};
class HeadManagerTest : public datatest::UnlockTest {};
class NewPlayerRewardManagerTest : public datatest::UnlockTest {};
class MissionManagerTest : public datatest::UnlockTest {};
class AvatarManagerTest : public datatest::UnlockTest {};
}  // namespace

// The steps form a chain through nextID: 1 leads to 2, and 2 leads to 0, which ends the story. No
// step has id 0, so looking it up gives null, just like an id past the end.
TEST_F(PlotManagerTest, TwoStoryStepsEndingAtZero) {
    PlotManager::Instance()->Init();
    const PlotData* one = PlotManager::Instance()->GetPlotData(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->nextID, 2);
    EXPECT_EQ(one->key, "planet_story_1");
    EXPECT_EQ(one->delayTime, 5);
    EXPECT_EQ(one->TapKey, "level_continue");
    // Looked up through the first step's nextID, so the link itself is tested and not just the
    // row.
    const PlotData* two = PlotManager::Instance()->GetPlotData(one->nextID);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->nextID, 0);
    EXPECT_EQ(two->key, "planet_story_2");
    EXPECT_EQ(two->delayTime, 3);
    EXPECT_EQ(two->TapKey, "tap_to_start");
    EXPECT_EQ(PlotManager::Instance()->GetPlotData(0), nullptr);
    EXPECT_EQ(PlotManager::Instance()->GetPlotData(3), nullptr);
}

TEST_F(HeadManagerTest, PortraitOfTheSelectedCharacter) {
    ShipTable("ActorData_backup", "Id\tName\tIconImage", {"4002\ta\thead_a", "4003\tb\thead_b"});
    // Nothing is selected yet, so the default character 4002 supplies the portrait.
    EXPECT_EQ(HeadManager::Instance()->GetPlayerImage(), "head_a");
    DataManager::SetSelectedPlayerId(4003);
    EXPECT_EQ(HeadManager::Instance()->GetPlayerImage(), "head_b");
    DataManager::SetSelectedPlayerId(77);  // no row: the default character's
    EXPECT_EQ(HeadManager::Instance()->GetPlayerImage(), "head_a");
}

// With no table shipped, even the fallback to the default character finds no row. The result is an
// empty name and a log line, not a crash.
TEST_F(HeadManagerTest, NoCharacterTableGivesNoPortrait) {
    EXPECT_EQ(HeadManager::Instance()->GetPlayerImage(), "");
    EXPECT_TRUE(mLog.Contains("HeadManager: actor 4002 has no row"));
}

// Both classes read and write one stored value, so a change made through either must be seen
// through the other.
TEST_F(NewPlayerRewardManagerTest, ReceivedFlagIsStoredAndSharedWithDataManager) {
    EXPECT_FALSE(NewPlayerRewardManager::Instance()->Received());
    EXPECT_FALSE(DataManager::IsNewPlayerReward());
    // Reading the flag must not store it: after two reads the key is still absent.
    EXPECT_FALSE(CryptoPrefs::HasKey("NewPlayerRewardManager_Received"));
    DataManager::SetIsNewPlayerReward(true);
    EXPECT_EQ(CryptoPrefs::GetInt("NewPlayerRewardManager_Received", 0), 1);
    EXPECT_TRUE(NewPlayerRewardManager::Instance()->Received());
    NewPlayerRewardManager::Instance()->SetReceived(false);
    EXPECT_FALSE(DataManager::IsNewPlayerReward());
    // Written straight to the store, since the setters take a bool and could not produce a 2.
    CryptoPrefs::SetInt("NewPlayerRewardManager_Received", 2);  // only 1 is true
    EXPECT_FALSE(DataManager::IsNewPlayerReward());
}

// Each mission type adds its amount to one row, and the completion record rises when the running
// total reaches a target.
TEST_F(MissionManagerTest, ProgressGoesToTheMissionOfItsType) {
    // Row 1004 is left out on purpose, so the song mission below has nowhere to go.
    ShipTable("MissionData", "ID\tTargetNum\tRewardAmount",
              {"1001\t10;20;30\t1;2;3", "1002\t1;2;3\t1;2;3", "1003\t5;10;15\t1;2;3"});
    MissionManager* missions = MissionManager::Instance();
    MissionDataManager* rows = MissionDataManager::Instance();
    missions->DoMission(MissionType::KeyMission, 1);
    missions->DoMission(MissionType::MissionCompletionMission, 1);
    missions->DoMission(MissionType::StarMission, 3);
    missions->DoMission(MissionType::StarMission, 3);
    missions->DoMission(static_cast<MissionType>(7), 4);  // any other type counts for mission 1001
    missions->DoMission(MissionType::SongMission, 1);      // row 1004 is missing: nothing
    EXPECT_EQ(rows->GetItem(1002)->MissionProgress(), 1);
    EXPECT_EQ(rows->GetItem(1002)->MissionCompleteRecord(), 1);
    // 1 from one of the first two calls plus 4 from the unknown type 7; still short of the first
    // target, 10.
    EXPECT_EQ(rows->GetItem(1001)->MissionProgress(), 5);
    // Amounts add up across calls: 3 is below the first target of 5, and 3 + 3 = 6 passes it, so
    // the record becomes 1 and not 2.
    EXPECT_EQ(rows->GetItem(1003)->MissionProgress(), 6);
    EXPECT_EQ(rows->GetItem(1003)->MissionCompleteRecord(), 1);
    // A missing row must not leave a stored progress value behind under its id.
    EXPECT_FALSE(CryptoPrefs::HasKey("1004_MissionProgress"));
}

// Init may be called more than once, and only the first call may start with an empty map.
TEST_F(AvatarManagerTest, InitMakesTheEmptyMapOnce) {
    AvatarManager* avatars = AvatarManager::Instance();
    EXPECT_FALSE(avatars->IsInited());
    avatars->Init();
    EXPECT_TRUE(avatars->IsInited());
    EXPECT_TRUE(avatars->Avatars().empty());
    // Avatars() gives access to the manager's own map, so this entry stays in it. An empty Ref is
    // enough, because the size counts keys.
    avatars->Avatars()["skin_a"] = engine::Ref<engine::GameObject>();
    avatars->Init();  // later calls keep what the player layer put there
    EXPECT_EQ(avatars->Avatars().size(), 1u);
}
