/*
 * Checks how stars turn into levels and levels into rewards. The current level follows from the
 * stored received marks, not from the star total; Init, CalLevelExp and a new star total recompute
 * it. SettleLevelReward receives at most one level per call, once the total reaches the next
 * level's StarCount, and hands out gems, coins and unlocks. The fixture's small tables refer to
 * each other by level and id, so changing one row can affect several tests.
 */
#include "data/tables/LevelManager.h"

#include <any>

#include "UnlockTestSupport.h"
#include "core/CryptoPrefs.h"
#include "core/DailyPushTest.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ActorSkinDataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/SongDataManager.h"
#include "data/tables/WeaponDataManager.h"
#include "engine/core/Messages.h"

namespace {

class LevelManagerTest : public datatest::UnlockTest {
protected:
    void SetUp() override {
        UnlockTest::SetUp();
        // The song table is read under the name set here, which has to match the name it is
        // shipped under below.
        DataManager::SetUseReloadSongDataTable(true);
        DataManager::SetReloadSongDataTableName("Songs");
        // A song belongs to the level in its Level column: 1002 and 1003 to level 2, 1004 to level
        // 3. Their differing UnlockType values do not keep them off the reward lists.
        ShipTable("Songs", "SongId\tSortId\tName\tLevel\tUnlockType",
                  {"1001\t1\tfirst\t0\t0", "1002\t2\tsecond\t2\t3", "1003\t3\tthird\t2\t1", "1004\t4\tfourth\t3\t3"});
        // In this and the item tables below, UnlockType 4 means opened by level, with the level in
        // UnlockNum. The value "3|9" puts 4005 at level 3.
        ShipTable("ActorData_backup", "Id\tUnlockType\tUnlockNum\tName",
                  {"4002\t0\t\tactor_a", "4005\t4\t3|9\tactor_level3", "4006\t4\t2\tactor_level2"});
        // Skins point to characters through ActorId. Skin 57 belongs to 4007, the character level
        // 3 gives away, which has no row in the character table above.
        ShipTable("ActorSkinData", "Id\tUnlockType\tActorId\tAvatarType",
                  {"51\t0\t4002\t0", "55\t1\t4005\t0", "56\t1\t4006\t0", "57\t1\t4007\t0"});
        ShipTable("BoardData", "Id\tUnlockType\tUnlockNum\tName", {"4001\t0\t\tboard_a", "4003\t4\t3\tboard_level3"});
        ShipTable("WeaponData", "Id\tUnlockType\tUnlockNum\tName",
                  {"4001\t0\t\tweapon_a", "4008\t4\t3\tweapon_level3", "4009\t2\t3\tweapon_ad"});
        ShipTable("HeadFrameData", "Id\tUnlockType\tUnlockNum\tName", {"21\t4\t2\tframe_two"});
        // StarCount is the total a level needs, not the step from the level before: 10, 25, then
        // 40. Empty cells are allowed.
        ShipTable("LevelData", "Level\tStarCount\tRebornReward\tDiamondReward\tAdvNum\tActorReward\tuseUnlockOther",
                  {"1\t0\t0\t0\t0\t0\t", "2\t10\t2\t50\t3\t0\tfalse", "3\t25\t0\t0\t2\t4007\t",
                   "4\t40\t1\t0\t0\t0\t"});
        ActorSkinDataManager::Instance()->Init();
        DataManager::mAccount = std::make_shared<Account>();
        mUpdateStarToken = engine::Messenger::AddListener("UpdateStar", [this](const std::any&) { ++mUpdateStars; });
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        engine::Messenger::RemoveListener("UpdateStar", mUpdateStarToken);
        UnlockTest::TearDown();
    }

    static LevelManager* Levels() { return LevelManager::Instance(); }
    // Dereferences the shared account, so it must not be called once a test has reset mAccount.
    static Account& Wallet() { return *DataManager::mAccount; }
    static std::vector<LevelUnlockType> Kinds(const LevelData::UnlockList& list) {
        std::vector<LevelUnlockType> kinds;
        for (const auto& entry : list) kinds.push_back(entry->levelUnlockType());
        return kinds;
    }
    // maxExp is the star total of the next level. At the last level there is no further one, so
    // next equals level and maxExp stays at the last threshold, as in (4, 4, 40).
    void ExpectLevel(int level, int next, int maxExp) {
        EXPECT_EQ(Levels()->CurLevel(), level);
        EXPECT_EQ(Levels()->NextLevel(), next);
        EXPECT_EQ(Levels()->MaxExp(), maxExp);
    }

    int mUpdateStars = 0;
    int mUpdateStarToken = 0;
};

using K = LevelUnlockType;

}  // namespace

TEST_F(LevelManagerTest, LevelIsZeroUntilComputed) {
    ExpectLevel(0, 0, 0);
    // Level 1 needs no stars and counts at once, so the next goal is level 2 at 10 stars.
    Levels()->Init();
    ExpectLevel(1, 2, 10);
    EXPECT_EQ(Levels()->MaxLv(), 4);
    EXPECT_FALSE(Levels()->checkReceiveDone);
}

TEST_F(LevelManagerTest, SettlingReceivesOneLevelPerCallOnceTheStarsSuffice) {
    Levels()->Init();
    // One star short of the 10 that level 2 needs, so settling must leave its received mark at 0.
    Wallet().SetTotalStar(9);
    Levels()->SettleLevelReward();
    ExpectLevel(1, 2, 10);
    EXPECT_EQ(Levels()->GetItem(2)->Received(), 0);

    Wallet().SetTotalStar(12);
    Levels()->SettleLevelReward();
    ExpectLevel(2, 3, 25);
    EXPECT_EQ(CryptoPrefs::GetInt("LevelReceived2", 0), 1);
    // Level 2's rewards: 50 gems, 2 revive coins, its songs, its character and its head frame (nothing to do).
    EXPECT_EQ(Wallet().Gem(), 50);
    EXPECT_EQ(Wallet().TotalGem(), 50);
    // The 6 is a running total: level 2 adds 2 to the 4 held before.
    EXPECT_EQ(DataManager::ResCoin(), 6);
    SongDataManager* songs = SongDataManager::Instance();
    for (int id : {1002, 1003}) {
        EXPECT_EQ(songs->GetItem(id)->LockType(), LOCKTYPE::OPEN) << id;
        EXPECT_EQ(songs->GetItem(id)->IsUnLock(), 1) << id;
    }
    EXPECT_EQ(songs->GetItem(1004)->IsUnLock(), 0);
    EXPECT_TRUE(ActorDataManager::Instance()->GetItem(4006)->IsUnlock());
    EXPECT_FALSE(ActorDataManager::Instance()->GetItem(4005)->IsUnlock());

    Levels()->SettleLevelReward();  // 12 of 25 stars
    ExpectLevel(2, 3, 25);
    EXPECT_EQ(Wallet().Gem(), 50);  // nothing is given twice
}

TEST_F(LevelManagerTest, StarsAloneNeverRaiseTheLevel) {
    Levels()->Init();
    Wallet().SetTotalStar(100);  // recomputes the level: still nothing received
    ExpectLevel(1, 2, 10);
    // 100 stars exceed every threshold, yet each call receives just one level, so three calls are
    // needed to get from 1 to 4.
    Levels()->SettleLevelReward();
    ExpectLevel(2, 3, 25);
    Levels()->SettleLevelReward();
    ExpectLevel(3, 4, 40);
    EXPECT_EQ(DailyPushTest::DefaultScheduler()->rePushCount(), 0);
    EXPECT_EQ(DataManager::IsPlanetALLUnlock(), 0);
    // Receiving the last level is what sets checkReceiveDone and the planet flag and asks for the
    // reminders the first time.
    Levels()->SettleLevelReward();
    ExpectLevel(4, 4, 40);
    EXPECT_TRUE(Levels()->checkReceiveDone);
    EXPECT_EQ(DataManager::IsPlanetALLUnlock(), 1);
    EXPECT_EQ(DailyPushTest::DefaultScheduler()->rePushCount(), 1);
    Levels()->SettleLevelReward();  // everything received: the reminders are asked for again
    ExpectLevel(4, 4, 40);
    EXPECT_EQ(DailyPushTest::DefaultScheduler()->rePushCount(), 2);
}

TEST_F(LevelManagerTest, LevelsMarkedReceivedElsewhereArePickedUpByInitAndByNewStars) {
    Levels()->Init();
    Levels()->GetItem(2)->SetReceived(1);
    // SetReceived only stores the mark; the manager keeps its old level until something recomputes
    // it.
    ExpectLevel(1, 2, 10);
    Levels()->Init();
    ExpectLevel(2, 3, 25);
    Levels()->GetItem(3)->SetReceived(1);
    // Three stars are far below the 25 of level 3, which shows that the recomputation goes by the
    // marks alone.
    Wallet().SetTotalStar(3);  // a new star total recomputes the level
    ExpectLevel(3, 4, 40);
    // The song table's free-song rule reads this level.
    EXPECT_EQ(SongDataManager::Instance()->GetItem(1004)->IsUnLock(), 0);  // level 3, but not a free song
    SongDataManager::Instance()->GetItem(1004)->SetLockType(LOCKTYPE::OPEN);
    EXPECT_EQ(SongDataManager::Instance()->GetItem(1004)->IsUnLock(), 1);
}

TEST_F(LevelManagerTest, AdLevelUpFillsTheMissingStars) {
    Levels()->Init();
    Wallet().SetTotalStar(7);
    // Level 2 needs 10 stars and 7 are held, so 3 are added and returned.
    EXPECT_EQ(Levels()->UseAdLevelUp(), 3);
    EXPECT_EQ(Wallet().TotalStar(), 10);
    EXPECT_EQ(Levels()->CurExp(), 10);
    EXPECT_EQ(mUpdateStars, 1);
    ExpectLevel(1, 2, 10);  // the reward itself still waits for SettleLevelReward
    Levels()->SettleLevelReward();
    ExpectLevel(2, 3, 25);
}

TEST_F(LevelManagerTest, AdLevelUpNeverTakesStarsAway) {
    Levels()->Init();
    Wallet().SetTotalStar(12);
    EXPECT_EQ(Levels()->UseAdLevelUp(), 0);
    EXPECT_EQ(Wallet().TotalStar(), 12);
    // The message is sent even though no star was added.
    EXPECT_EQ(mUpdateStars, 1);
}

TEST_F(LevelManagerTest, RewardListsInDisplayOrder) {
    Levels()->Init();
    // Level 2 in order: 50 gems, 2 revive coins, songs 1002 and 1003, character 4006 and head
    // frame 21.
    EXPECT_EQ(Kinds(Levels()->GeLevelUnlockDatas(2)),
              (std::vector<K>{K::Diamond, K::Reborn, K::Song, K::Song, K::Skin, K::HeadFrame}));
    // Level 3: a song, then the character, board and weapon opened at level 3, then the given character.
    const LevelData::UnlockList& three = Levels()->GeLevelUnlockDatas(3);
    ASSERT_EQ(Kinds(three), (std::vector<K>{K::Song, K::Skin, K::Skin, K::Skin, K::Actor}));
    // The cast is unchecked, so it may only be used for entries of kind Skin. The kinds compared
    // above show those at indexes 1 to 3.
    const auto skin = [&](size_t i) { return static_cast<const LevelUnlockSkinData&>(*three[i]); };
    EXPECT_EQ(skin(1).SkinType, LevelSkinType::Actor);
    EXPECT_EQ(skin(1).skinId, 4005);
    EXPECT_EQ(skin(2).SkinType, LevelSkinType::Skate);
    EXPECT_EQ(skin(2).skinId, 4003);
    EXPECT_EQ(skin(3).SkinType, LevelSkinType::Weapon);
    EXPECT_EQ(skin(3).skinId, 4008);  // the AD weapon with UnlockNum 3 is not a level item
    // The level has one skinRewardType and skinRewardId pair for its three skin items; it holds
    // the last of them, weapon 4008 of kind 3.
    EXPECT_EQ(Levels()->GetItem(3)->skinRewardType, 3);
    EXPECT_EQ(Levels()->GetItem(3)->skinRewardId, 4008);
    EXPECT_EQ(Levels()->GetItem(3)->SongIdList, std::vector<int>{1004});
    EXPECT_EQ(Levels()->GetItem(2)->SongIdList, (std::vector<int>{1002, 1003}));
    EXPECT_EQ(Levels()->GetItem(1)->skinRewardType, 0);
    EXPECT_EQ(Kinds(Levels()->GeLevelUnlockDatas(4)), std::vector<K>{K::Reborn});
    // A level without a row gives an empty list instead of failing.
    EXPECT_TRUE(Levels()->GeLevelUnlockDatas(9).empty());
}

TEST_F(LevelManagerTest, UnlockListsShareOneListObject) {
    Levels()->Init();
    LevelData::UnlockList& first = Levels()->GeLevelUnlockDatas(2);
    // The copy has to be taken before the next call, which refills the same object. The entries
    // are shared pointers, so the copy keeps them alive.
    const LevelData::UnlockList kept = first;  // a caller keeping entries copies them
    LevelData::UnlockList& second = Levels()->GeLevelUnlockDatasFilter(4);
    EXPECT_EQ(&first, &second);
    // Read through the first reference, the list now shows level 4's single entry.
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(kept.size(), 6u);
    // Four of the six entries shown for level 2 are stored in the level; the other two are added
    // when the display list is built.
    EXPECT_EQ(Levels()->GetItem(2)->UnlockDatas.size(), 4u);  // the level's own lists are untouched
}

TEST_F(LevelManagerTest, FilteredListShowsAGivenCharacterOnlyOnceItsSkinIsPlanetUnlocked) {
    Levels()->Init();
    EXPECT_EQ(Kinds(Levels()->GeLevelUnlockDatasFilter(3)), (std::vector<K>{K::Song, K::Skin, K::Skin, K::Skin}));
    // Marking level 2 and recomputing skips its settling, so the one call below receives level 3
    // and gives character 4007, which opens skin 57.
    Levels()->GetItem(2)->SetReceived(1);
    Levels()->CalLevelExp();
    Wallet().SetTotalStar(25);
    Levels()->SettleLevelReward();
    ExpectLevel(3, 4, 40);
    Table::ActorSkinData* skin = ActorSkinDataManager::Instance()->GetItem(57);
    EXPECT_TRUE(skin->IsPlanetUnlock());
    EXPECT_TRUE(skin->IsUnlock());
    EXPECT_EQ(Kinds(Levels()->GeLevelUnlockDatasFilter(3)),
              (std::vector<K>{K::Song, K::Skin, K::Skin, K::Skin, K::Actor}));
    // Level 3's level items were unlocked too.
    EXPECT_TRUE(ActorDataManager::Instance()->GetItem(4005)->IsUnlock());
    EXPECT_TRUE(CircleDataManager::Instance()->GetItem(4003)->IsUnlock());
    EXPECT_TRUE(WeaponDataManager::Instance()->GetItem(4008)->IsUnlock());
    EXPECT_FALSE(WeaponDataManager::Instance()->GetItem(4009)->IsUnlock());
}

TEST_F(LevelManagerTest, MissingRowsGiveNothingAndStopNothing) {
    ShipTable("LevelData", "Level\tStarCount\tDiamondReward\tActorReward",
              {"1\t0\t0\t0", "2\t5\t0\t4009", "3\t8\t20\t0"});
    // Reload makes the manager take the table just shipped instead of the fixture's. The columns
    // left out simply give no reward.
    Levels()->Reload();
    Levels()->Init();
    // Extra entries are added to the level itself, since settling works from this list. Weapon 777
    // and song 31337 have no rows; skin 51 does, but its kind leads to no table.
    auto& two = Levels()->GetItem(2)->UnlockDatas;
    two.push_back(std::make_shared<LevelUnlockSkinData>(LevelSkinType::Weapon, 777));
    two.push_back(std::make_shared<LevelUnlockSongData>(31337));
    two.push_back(std::make_shared<LevelUnlockSkinData>(LevelSkinType::Avatar, 51));
    Wallet().SetTotalStar(20);
    Levels()->SettleLevelReward();
    ExpectLevel(2, 3, 8);
    EXPECT_TRUE(mLog.Contains("Level reward: skin 777 of kind 3 has no row"));
    EXPECT_TRUE(mLog.Contains("Level reward: song 31337 has no row"));
    EXPECT_FALSE(ActorSkinDataManager::Instance()->GetItem(51)->IsUnlock());  // kind 4 names no table
    // 20 stars also cover level 3 at 8, and its 20 gems arrive, so the failed entries of level 2
    // did not block later rewards.
    Levels()->SettleLevelReward();
    ExpectLevel(3, 3, 8);
    EXPECT_EQ(Wallet().Gem(), 20);
}

TEST_F(LevelManagerTest, NoWalletMeansNoRewardAndALoggedError) {
    // From here on Wallet() is unusable. Both reward calls must notice the missing account, log it
    // and leave the level and stars as they are.
    DataManager::mAccount.reset();
    Levels()->Init();
    Levels()->SettleLevelReward();
    ExpectLevel(1, 2, 10);
    EXPECT_EQ(Levels()->UseAdLevelUp(), 0);
    EXPECT_EQ(Levels()->CurExp(), 0);
    EXPECT_TRUE(mLog.Contains("LevelManager.SettleLevelReward: the wallet is not made yet"));
    EXPECT_TRUE(mLog.Contains("LevelManager.UseAdLevelUp: the wallet is not made yet"));
}

TEST_F(LevelManagerTest, AFirstLevelThatNeedsStarsBlocksSettling) {
    ShipTable("LevelData", "Level\tStarCount", {"1\t5", "2\t10"});
    Levels()->Reload();
    Levels()->Init();
    // Nothing is reached without stars, so the level is 0 and level 1 is the next goal. Settling
    // does not start from level 0, whatever the total.
    ExpectLevel(0, 1, 5);
    Wallet().SetTotalStar(50);
    Levels()->SettleLevelReward();
    ExpectLevel(0, 1, 5);
}

TEST_F(LevelManagerTest, DisplayListRunsFromTheLastLevelDownToTheSecond) {
    const std::vector<LevelData*>& list = Levels()->GetShowLevelDatas();
    ASSERT_EQ(list.size(), 4u);
    // Index 0 is an empty slot that callers have to skip. With four levels, index i holds level 5
    // - i, and level 1 is not listed.
    EXPECT_EQ(list[0], nullptr);
    EXPECT_EQ(list[1], Levels()->GetItem(4));
    EXPECT_EQ(list[2], Levels()->GetItem(3));
    EXPECT_EQ(list[3], Levels()->GetItem(2));
    EXPECT_EQ(&Levels()->GetShowLevelDatas(), &list);
}

TEST_F(LevelManagerTest, ShowStartLevel) {
    LevelManager* m = Levels();
    // The fields are set directly, so no table is involved. The start is level - 1, capped at
    // MaxLevel - 4: level 6 gives 5, and level 7 would give 6 but stays at 5.
    m->MaxLevel = 9;
    struct Case {
        int level;
        int start;
    } cases[] = {{1, 0}, {5, 4}, {6, 5}, {7, 5}, {9, 5}};
    for (const Case& c : cases) {
        m->level = c.level;
        EXPECT_EQ(m->GetShowStartLevel(), c.start) << c.level;
    }
}

TEST_F(LevelManagerTest, PerLevelStoredValues) {
    LevelData* two = Levels()->GetItem(2);
    EXPECT_EQ(two->haveAdvCount(), 3);  // AdvNum until stored
    two->SethaveAdvCount(1);
    // The ad count is stored under LevelIsUnlock_ plus the level, with an underscore, while the
    // watched mark below has none. Saved values are found by these exact keys.
    EXPECT_EQ(CryptoPrefs::GetInt("LevelIsUnlock_2", 0), 1);
    two->SetWatched(1);
    EXPECT_EQ(CryptoPrefs::GetInt("LevelWatched2", 0), 1);
    EXPECT_FALSE(two->useUnlockOther);
}
