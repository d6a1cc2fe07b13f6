// The equipped selections of DataManager.
#include <functional>

#include "UnlockTestSupport.h"
#include "core/CryptoPrefs.h"
#include "data/DataManager.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/SceneDataManager.h"
#include "data/tables/WeaponDataManager.h"
#include "engine/core/Prefs.h"
#include "platform/DeviceInfo.h"

namespace {

// Checks how DataManager turns a stored selection into an id, row or name that can be used, for
// scenes, actors, weapons, boards and rings. SetUp ships small tables and a default scene; the
// tests then store ids through the setters, read them back through the getters, and compare the
// answer with CryptoPrefs, the log and the unlock state. The table managers, the stored keys, the
// channel and the memory override are shared state, so the order inside a test matters: several
// getters unlock an item or write a key as they answer, and a replaced table counts only after
// Reload.
class DataManagerSelectionsTest : public datatest::UnlockTest {
protected:
    void SetUp() override {
        UnlockTest::SetUp();
        // 3001 is the row with UnlockType 1. The role channel test needs an actor that has a row
        // and is still locked after being selected, and this is the one it uses.
        ShipTable("ActorData_backup", "Id\tUnlockType\tName", {"4002\t0\tactor_a", "4003\t0\tactor_b", "3001\t1\tactor_c"});
        // 4002, the default of the ordinary channel, has no row here. 4003 and 3001 are in both
        // actor tables, so the ids used by the role channel test can be found in either.
        ShipTable("ActorData_backup_107", "Id\tUnlockType\tName", {"4003\t0\tbot_actor", "3001\t1\tactor_c"});
        ShipTable("ActorSkinData", "Id\tActorId\tAvatarType", {"51\t4002\t0"});
        // The default weapon 4001 is deliberately not the first row. An answer of weapon_default
        // therefore proves a lookup by id, and weapon_first proves the fallback to the first row.
        ShipTable("WeaponData", "Id\tName", {"4007\tweapon_first", "4001\tweapon_default", "4009\tweapon_x"});
        ShipTable("BoardData", "Id\tName", {"4001\tboard_default", "4002\tboard_b"});
        ShipTable("RingSkinData", "Id\tName", {"9001\tring_default", "9002\tring_b"});
        // The default 2009 stands third, so falling back to it cannot be confused with falling
        // back to the first row, 2007.
        ShipTable("SceneData_random", "Id\tName", {"2007\tlow", "2008\tstory", "2009\tdefault", "2010\tother"});
        Ship("Setting/DefineValueSetting.json", R"({"defaultScene": 2009})");
        platform::DeviceInfo::SetSystemMemorySizeOverride(8000);  // the strongest phone class
    }

    // The item is used without a null check, so pass only ids that have a row in the table loaded
    // at that moment.
    static bool SceneUnlocked(int id) { return SceneDataManager::Instance()->GetItem(id)->IsUnlock(); }
};

}  // namespace

TEST_F(DataManagerSelectionsTest, FreshInstallPlaysTheStorySceneUntilTheStoryIsPlayed) {
    EXPECT_EQ(DataManager::SelectedScene(), 2008);
    // The SelectedScene read above wrote this entry. On a fresh install where that getter has not
    // run, RandomSceneOpen() is false, as the plain selections test expects, so these checks must
    // stay after the read.
    EXPECT_EQ(CryptoPrefs::GetInt("RandomSceneOpen", 0), 1);
    EXPECT_TRUE(DataManager::RandomSceneOpen());
    EXPECT_FALSE(CryptoPrefs::HasKey("SelectedScene"));  // the getter never stores the id
    EXPECT_TRUE(SceneUnlocked(2008));
    // Only the scene that was answered gets unlocked. 2009 stays locked until a later read answers
    // with it.
    EXPECT_FALSE(SceneUnlocked(2009));

    DataManager::SetIsPlotGame(1);
    EXPECT_EQ(DataManager::SelectedScene(), 2009);  // defaultScene of the value settings
    EXPECT_TRUE(SceneUnlocked(2009));
    DataManager::SetSelectedScene(2010);
    EXPECT_EQ(DataManager::SelectedScene(), 2010);
    EXPECT_TRUE(SceneUnlocked(2010));
    DataManager::SetIsPlotGame(0);
    EXPECT_EQ(DataManager::SelectedScene(), 2008);  // whatever was stored
}

TEST_F(DataManagerSelectionsTest, WeakestPhonesFallBackToTheLightScene) {
    // Replaces the 8000 set by the fixture. With 8000 the same read answers 2009; with 2000 it
    // answers 2007 although 2009 still has its row.
    platform::DeviceInfo::SetSystemMemorySizeOverride(2000);
    DataManager::SetIsPlotGame(1);
    EXPECT_EQ(DataManager::SelectedScene(), 2007);
    EXPECT_TRUE(SceneUnlocked(2007));
}

TEST_F(DataManagerSelectionsTest, SceneWithoutARowFallsBackWithAWarning) {
    DataManager::SetIsPlotGame(1);
    DataManager::SetSelectedScene(4242);
    EXPECT_EQ(DataManager::SelectedScene(), 2009);
    EXPECT_TRUE(mLog.Contains("SelectedScene 4242 has no row, using 2009"));
    // The unlock goes to the scene that was answered, not to the stored id, which has no item to
    // unlock.
    EXPECT_TRUE(SceneUnlocked(2009));
    EXPECT_EQ(CryptoPrefs::GetInt("SelectedScene", 0), 4242);  // left for the player to change

    // The story scene missing from the table is handled the same way; with neither the id nor the fallback
    // scene in the table, the first row is used.
    auto reship = [&](std::initializer_list<std::string> rows) {
        ShipTable("SceneData_random", "Id\tName", rows);
        // Earlier reads have already used this singleton, so new table text has to be followed by
        // a Reload before the next read.
        SceneDataManager::Instance()->Reload();
    };
    // From here the wanted scene is the story scene 2008 instead of the stored 4242, which is why
    // the messages below name 2008.
    DataManager::SetIsPlotGame(0);
    // 2010 comes first in the table, so the answer 2009 shows that the default scene is tried
    // before the first row.
    reship({"2010\tother", "2009\tdefault"});
    EXPECT_EQ(DataManager::SelectedScene(), 2009);
    reship({"2010\tother", "2011\tmore"});
    EXPECT_EQ(DataManager::SelectedScene(), 2010);
    EXPECT_TRUE(mLog.Contains("SelectedScene 2008 has no row, using 2010"));
    reship({});
    EXPECT_EQ(DataManager::SelectedScene(), 2009);  // an empty table: the fallback id, logged
    EXPECT_TRUE(mLog.Contains("SelectedScene 2008 has no row and the table is empty"));
}

TEST_F(DataManagerSelectionsTest, OrdinaryChannelUnlocksItsDefaultActorOnRead) {
    EXPECT_EQ(DataManager::SelectedPlayerId(), 4002);
    EXPECT_TRUE(ActorDataManager::Instance()->GetItem(4002)->IsUnlock());
    EXPECT_FALSE(CryptoPrefs::HasKey("SelectedPlayer"));
    EXPECT_EQ(DataManager::SelectedTempShowPlayerId(), 4002);
    EXPECT_EQ(DataManager::SelectedTempShowWeaponId(), 4002);
}

TEST_F(DataManagerSelectionsTest, RoleChannelSelectsAndUnlocksActor4003) {
    DataManager::SetChannel("109_bot");
    EXPECT_EQ(DataManager::GetDefaultPlayerId(), 4003);
    EXPECT_EQ(DataManager::SelectedPlayerId(), 4003);
    EXPECT_TRUE(ActorDataManager::Instance()->GetItem(4003)->IsUnlock());
    // Neither temporary key has been written, so both getters answer with the default actor of the
    // current channel: 4002 in the ordinary one, 4003 after SetChannel.
    EXPECT_EQ(DataManager::SelectedTempShowPlayerId(), 4003);
    EXPECT_EQ(DataManager::SelectedTempShowWeaponId(), 4003);  // an actor id, not the weapon default 4001

    // A stored locked id other than the default is answered without unlocking it.
    DataManager::SetSelectedPlayerId(3001);
    EXPECT_EQ(DataManager::SelectedPlayerId(), 3001);
    EXPECT_FALSE(ActorDataManager::Instance()->GetItem(3001)->IsUnlock());
    EXPECT_EQ(DataManager::Data_SelectedPlayerId(), 3001);
}

TEST_F(DataManagerSelectionsTest, ActorWithoutARowFallsBackToTheDefault) {
    DataManager::SetSelectedPlayerId(9999);
    EXPECT_EQ(DataManager::SelectedPlayerId(), 4002);
    EXPECT_TRUE(mLog.Contains("SelectedPlayer 9999 has no actor row, using 4002"));
    EXPECT_TRUE(ActorDataManager::Instance()->GetItem(4002)->IsUnlock());
    EXPECT_EQ(DataManager::SelectedPlayerName(), "actor_a");
    // Data_SelectedPlayerId gives the stored id as it is, while SelectedPlayerId gives the id
    // after the fallback. They agree for 3001, which has a row, and differ here: 9999 against
    // 4002.
    EXPECT_EQ(DataManager::Data_SelectedPlayerId(), 9999);
    EXPECT_EQ(CryptoPrefs::GetInt("SelectedPlayer", 0), 9999);
}

TEST_F(DataManagerSelectionsTest, DerivedNamesFallBackToTheDefaultThenTheFirstRow) {
    EXPECT_EQ(DataManager::SelectedWeaponName(), "weapon_default");
    EXPECT_EQ(DataManager::SelectedCircleName(), "board_default");
    EXPECT_EQ(DataManager::SelectedRingSkinName(), "ring_default");
    DataManager::SetSelectedWeaponId(4009);
    DataManager::SetSelectedCircleSkinId(4002);
    DataManager::SetSelectedRingSkinId(9002);
    EXPECT_EQ(DataManager::SelectedWeaponData()->Id, 4009);
    EXPECT_EQ(DataManager::SelectedCircleName(), "board_b");
    EXPECT_EQ(DataManager::SelectedRingSkinName(), "ring_b");

    DataManager::SetSelectedWeaponId(5);
    DataManager::SetSelectedCircleSkinId(5);
    DataManager::SetSelectedRingSkinId(5);
    // Drops the messages of the earlier reads, so the warnings checked below can only come from
    // the three reads that follow.
    mLog.Clear();
    EXPECT_EQ(DataManager::SelectedWeaponName(), "weapon_default");
    EXPECT_EQ(DataManager::SelectedCircleName(), "board_default");
    EXPECT_EQ(DataManager::SelectedRingSkinName(), "ring_default");
    // The warnings name the stored key, not the getter: the weapon is kept under
    // SelectedShowWeapon. Each selection falls back to its own default, so the same stored 5
    // becomes 4001, 4001 and 9001.
    EXPECT_TRUE(mLog.Contains("SelectedShowWeapon 5 has no row, using 4001"));
    EXPECT_TRUE(mLog.Contains("SelectedCircleSkinId 5 has no row, using 4001"));
    EXPECT_TRUE(mLog.Contains("SelectedRingSkinId 5 has no row, using 9001"));

    // Now both the stored 5 and the default 4001 lack a row, which leaves the first row, 4007.
    ShipTable("WeaponData", "Id\tName", {"4007\tweapon_first", "4009\tweapon_x"});
    WeaponDataManager::Instance()->Reload();
    EXPECT_EQ(DataManager::SelectedWeaponName(), "weapon_first");
    ShipTable("WeaponData", "Id\tName", {});
    WeaponDataManager::Instance()->Reload();
    // With an empty table there is no row to point to, so callers of SelectedWeaponData must
    // handle null. The name getter turns that case into empty text.
    EXPECT_EQ(DataManager::SelectedWeaponData(), nullptr);
    EXPECT_EQ(DataManager::SelectedWeaponName(), "");
    EXPECT_TRUE(mLog.Contains("SelectedShowWeapon 5 has no row and the table is empty"));
}

TEST_F(DataManagerSelectionsTest, RandomSceneItemIsCreatedByTheFirstRead) {
    // The first read answers 0 but stores 2000, so two reads in a row give different results: 0,
    // then 2000.
    EXPECT_EQ(DataManager::RandomSelectScene(), 0);
    EXPECT_EQ(CryptoPrefs::GetInt("RandomSelectScene", 0), 2000);
    EXPECT_EQ(DataManager::RandomSelectScene(), 2000);
    // A stored 0 is kept. The getter creates its entry because the key is missing, not because the
    // value is 0.
    DataManager::SetRandomSelectScene(0);
    EXPECT_EQ(DataManager::RandomSelectScene(), 0);
    EXPECT_EQ(DataManager::RandomSelectScene(), 0);
}

TEST_F(DataManagerSelectionsTest, PlainSelectionsReadTheirDefaultsWithoutWritingAndStoreUnderTheirKeys) {
    struct Plain {
        const char* key;
        int defaultValue;
        std::function<int()> get;
        std::function<void(int)> set;
    };
    const Plain plain[] = {
        {"SelectedShowPlayer", 3001, DataManager::SelectedShowPlayerId, DataManager::SetSelectedShowPlayerId},
        {"SelectedShowWeapon", 4001, DataManager::SelectedWeaponId, DataManager::SetSelectedWeaponId},
        {"SelectedCircleSkinId", 4001, DataManager::SelectedCircleSkinId, DataManager::SetSelectedCircleSkinId},
        {"SelectedRingSkinId", 9001, DataManager::SelectedRingSkinId, DataManager::SetSelectedRingSkinId},
        {"RandomSelectRingSkinId", 0, DataManager::RandomSelectRingSkinId, DataManager::SetRandomSelectRingSkinId},
        {"SelectedTempShowPlayerId", 4002, DataManager::SelectedTempShowPlayerId,
         DataManager::SetSelectedTempShowPlayerId},
        {"SelectedTempShowWeaponId", 4002, DataManager::SelectedTempShowWeaponId,
         DataManager::SetSelectedTempShowWeaponId},
        {"SelectedTempShowCircleSkinId", 4001, DataManager::SelectedTempShowCircleSkinId,
         DataManager::SetSelectedTempShowCircleSkinId},
        {"SelectedTempShowRingSkinId", 9001, DataManager::SelectedTempShowRingSkinId,
         DataManager::SetSelectedTempShowRingSkinId},
        {"IsPlotGame", 0, DataManager::IsPlotGame, DataManager::SetIsPlotGame},
        {"SelectedTheme", 0, DataManager::SelectedTheme, DataManager::SetSelectedTheme},
        {"LastPlayerColor", 0, DataManager::LastPlayerColor, DataManager::SetLastPlayerColor},
    };
    for (const Plain& p : plain) EXPECT_EQ(p.get(), p.defaultValue) << p.key;
    EXPECT_EQ(DataManager::GetDefaultRingSkinId(), 9001);
    // False here because this test never reads SelectedScene, the getter that switches the entry
    // on.
    EXPECT_FALSE(DataManager::RandomSceneOpen());
    // Runs after all the getters have been called, so it also catches a getter that writes the key
    // of another row.
    for (const Plain& p : plain) EXPECT_FALSE(CryptoPrefs::HasKey(p.key)) << p.key;
    for (const Plain& p : plain) {
        // 77 equals none of the defaults in the table, so a getter that still answered with its
        // default would fail.
        p.set(77);
        EXPECT_EQ(CryptoPrefs::GetInt(p.key, 0), 77) << p.key;
        EXPECT_EQ(p.get(), 77) << p.key;
    }
    DataManager::SetRandomSceneOpen(true);
    EXPECT_EQ(CryptoPrefs::GetInt("RandomSceneOpen", 0), 1);
}
