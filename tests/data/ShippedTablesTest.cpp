// The shipped tables: every table of "LocalData/Tables.json" loads through the game's own managers without a
// parse error, and every column names a field of its row type.
#include <map>
#include <set>
#include <sstream>

#include "ShippedTablesFixture.h"
#include "data/TableList.h"
#include "data/TableManagerRegistry.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ActorSkinDataManager.h"
#include "data/tables/BlindBoxDataManager.h"
#include "data/tables/BlockerDataManager.h"
#include "data/tables/ChannelDataManager.h"
#include "data/tables/ChestDataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/GiftDataManager.h"
#include "data/tables/GroupThemeDataManager.h"
#include "data/tables/HeadFrameDataManager.h"
#include "data/tables/HolidayDataManager.h"
#include "data/tables/LevelManager.h"
#include "data/tables/LvRewardDataManager.h"
#include "data/tables/MissionDataManager.h"
#include "data/tables/PopupConfigManager.h"
#include "data/tables/RecommendCardDataManager.h"
#include "data/tables/RemoteDataManager.h"
#include "data/tables/RewardDataManager.h"
#include "data/tables/RingSkinDataManager.h"
#include "data/tables/SceneDataManager.h"
#include "data/tables/ShopSkinDataManager.h"
#include "data/tables/SignRewardDataManager.h"
#include "data/tables/SongConfigManager.h"
#include "data/tables/SongDataManager.h"
#include "data/tables/TaskDataManager.h"
#include "data/tables/TutorialDataManager.h"
#include "data/tables/WeaponDataManager.h"
#include "data/tables/shopDataManager.h"

namespace {

using shippedtables::kForeignColumns;
using shippedtables::kResources;
using shippedtables::kSongTables;
using shippedtables::ShippedTables;
namespace fs = std::filesystem;

// Collects the bare table names found in the resource folder. The stem drops the extension, so
// "SongConfig.txt" becomes "SongConfig", the form the table list uses. Subfolders are not
// searched, and files with another extension are passed over. Directory order is unspecified;
// returning a set makes the comparison independent of it. A folder that does not exist makes the
// iterator throw.
std::set<std::string> ShippedTableFiles() {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(kResources / "Tables")) {
        if (entry.path().extension() == ".txt") names.insert(entry.path().stem().string());
    }
    return names;
}

}  // namespace

// Checks the table list against the files on disk and against the names managers use, then checks
// the start of the manager list. A new table therefore needs its file and its list entry together.
TEST_F(ShippedTables, TheTableListNamesEveryShippedTableAndEveryTableAManagerParses) {
    std::optional<std::vector<std::string>> listed = TableList::Read(TableList::kTables);
    // Fatal, since the optional is dereferenced right below.
    ASSERT_TRUE(listed.has_value());
    const std::set<std::string> listedSet(listed->begin(), listed->end());
    // The set drops repeats, so a list of 40 names with one written twice leaves 39 and the sizes
    // differ.
    EXPECT_EQ(listedSet.size(), listed->size()) << "a table is listed twice";
    // Equality works in both directions: a file that is not listed fails, and so does a listed
    // name with no file.
    EXPECT_EQ(listedSet, ShippedTableFiles());

    // Every name a manager may ask for, whatever the channel, country or developer switch.
    for (const char* name :
         {"Channel", "ActorData_backup", "ActorData_backup_107", "ActorSkinData", "ActorSkinData_107", "BlindBoxData",
          "BlockerData", "ChestData", "BoardData", "GiftData", "GroupThemeData", "HeadFrameData", "HolidayData",
          "LevelData", "RewardData_lv", "MissionData", "NativeAdData", "NativeShowData", "PopupConfig",
          "RecommendCardData", "RemoteData1", "RewardData_play_default", "RingSkinData", "SceneData_random", "ShopData",
          "ShopSkinData", "SignRewardData", "SongConfig", "TaskData", "TutorialData", "WeaponData", "Languages"}) {
        // The comparison above would still hold if a table vanished from both the folder and the
        // list; naming each table here catches that.
        EXPECT_TRUE(listedSet.contains(name)) << name;
    }
    for (const std::string& name : kSongTables) EXPECT_TRUE(listedSet.contains(name)) << name;

    std::optional<std::vector<std::string>> managers = TableList::Read(TableList::kManagers);
    ASSERT_TRUE(managers.has_value());
    // front() on an empty vector is undefined, so an empty list has to stop the test here.
    ASSERT_FALSE(managers->empty());
    EXPECT_EQ(managers->front(), "ChannelDataManager");  // the channel decides the names of other tables
}

// Goes through the manager list in its own order and creates each manager from its type name, so
// the channel manager comes first and the tables whose names depend on it come after.
TEST_F(ShippedTables, EveryManagerStartUpCreatesLoadsItsTableWithoutAnError) {
    std::optional<std::vector<std::string>> managers = TableList::Read(TableList::kManagers);
    ASSERT_TRUE(managers.has_value());
    std::vector<std::string> missing;
    for (const std::string& type : *managers) {
        // Unregistered names are gathered instead of failing at once, so the rest are still loaded
        // and one message at the end lists them all.
        if (!TableManagerRegistry::Contains(type)) {
            missing.push_back(type);
            continue;
        }
        ITableManager* m = TableManagerRegistry::Create(type);
        ASSERT_NE(m, nullptr) << type;
        EXPECT_FALSE(m->TableData().empty()) << type << " (" << m->TableName() << ") has no rows";
        // Errors are taken inside the loop, right after a manager is created, so each can be
        // reported with the type that caused it.
        for (const std::string& e : TakeErrors()) ADD_FAILURE() << type << ": " << e;
    }
    // Start-up skips a listed manager that is not registered: every one the list names is built.
    std::ostringstream names;
    for (const std::string& n : missing) names << " " << n;
    EXPECT_TRUE(missing.empty()) << "listed but not registered:" << names.str();
}

// Loads alternative tables through the same manager by passing another name to Reload. Start-up
// covers just the one table each manager picks for itself, so the variants need this separate
// pass.
TEST_F(ShippedTables, VariantTablesLoadThroughTheirManagers) {
    SongDataManager* songs = Load<SongDataManager>();
    for (const std::string& name : kSongTables) {
        songs->Reload(name);
        EXPECT_TRUE(songs->IsLoaded()) << name;
        // Eight is the number of demo songs, which the row tests require in the song tables.
        // Hidden rows may come on top, hence "at least".
        EXPECT_GE(songs->GetAllCount(), 8) << name;
        // Taken once per table, so the message can name the variant at fault.
        for (const std::string& e : TakeErrors()) ADD_FAILURE() << name << ": " << e;
    }
    ActorDataManager* actors = Load<ActorDataManager>();
    actors->Reload("ActorData_backup_107");
    EXPECT_TRUE(actors->IsLoaded());
    ActorSkinDataManager* skins = Load<ActorSkinDataManager>();
    skins->Reload("ActorSkinData_107");
    EXPECT_TRUE(skins->IsLoaded());
    for (const std::string& e : TakeErrors()) ADD_FAILURE() << e;
}

// Pairs each table name with its row type by hand, so a new table or variant needs its own line
// here. Variants share a row type: both actor tables are checked against ActorData. The table name
// often differs from the type name, as with "BoardData" and CircleData, so the pairs can't be
// derived from the names.
TEST_F(ShippedTables, EveryColumnNamesAFieldOfItsRowType) {
    ExpectColumnsKnown<ChannelData>("Channel");
    ExpectColumnsKnown<ActorData>("ActorData_backup");
    ExpectColumnsKnown<ActorData>("ActorData_backup_107");
    ExpectColumnsKnown<Table::ActorSkinData>("ActorSkinData");
    ExpectColumnsKnown<Table::ActorSkinData>("ActorSkinData_107");
    ExpectColumnsKnown<WeaponData>("WeaponData");
    ExpectColumnsKnown<CircleData>("BoardData");
    ExpectColumnsKnown<RingSkinData>("RingSkinData");
    ExpectColumnsKnown<HeadFrameData>("HeadFrameData");
    ExpectColumnsKnown<ShopSkinData>("ShopSkinData");
    ExpectColumnsKnown<LevelData>("LevelData");
    for (const std::string& name : kSongTables) {
        // Song tables in kForeignColumns are left out of this check, but they are still loaded
        // with the other variants above.
        if (!kForeignColumns.contains(name)) ExpectColumnsKnown<SongData>(name);
    }
    ExpectColumnsKnown<SongConfig>("SongConfig");
    ExpectColumnsKnown<RecommendCardData>("RecommendCardData");
    ExpectColumnsKnown<RewardData>("RewardData_play_default");
    ExpectColumnsKnown<LvRewardData>("RewardData_lv");
    ExpectColumnsKnown<SignRewardData>("SignRewardData");
    ExpectColumnsKnown<ChestData>("ChestData");
    ExpectColumnsKnown<BlindBoxData>("BlindBoxData");
    ExpectColumnsKnown<MissionData>("MissionData");
    ExpectColumnsKnown<GiftData>("GiftData");
    ExpectColumnsKnown<TaskData>("TaskData");
    ExpectColumnsKnown<ShopData>("ShopData");
    ExpectColumnsKnown<SceneData>("SceneData_random");
    ExpectColumnsKnown<BlockerData>("BlockerData");
    ExpectColumnsKnown<GroupThemeData>("GroupThemeData");
    ExpectColumnsKnown<HolidayData>("HolidayData");
    ExpectColumnsKnown<PopupConfigData>("PopupConfig");
    ExpectColumnsKnown<TutorialData>("TutorialData");
    ExpectColumnsKnown<RemoteData1>("RemoteData1");
}

// These two tables have no row type to check against, so the expected columns are written out
// here.
TEST_F(ShippedTables, TablesWithoutAManagerYetCarryTheirColumns) {
    // The house-ad tables' managers belong to the ad services, not built yet.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"NativeAdData",
         {"id", "title", "description", "icon", "banner", "link", "weights", "continuous_show", "daily_show",
          "alltime_show", "posId"}},
        {"NativeShowData", {"id", "ads", "newUser", "active"}},
    };
    // Vectors compare by position, so the order counts as well as the names: swapping "ads" and
    // "newUser" in a header fails, as does an extra column.
    for (const auto& [table, columns] : expected) EXPECT_EQ(FieldNames(table), columns) << table;
}
