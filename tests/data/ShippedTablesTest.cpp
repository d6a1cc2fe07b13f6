// The shipped tables: every table of "LocalData/Tables.json" loads through the game's own managers without a
// parse error, and holds the rows and texts the game relies on.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "core/DefineValueSetting.h"
#include "core/Utils.h"
#include "data/LanguagesManager.h"
#include "data/ShippedText.h"
#include "data/TableList.h"
#include "data/TableManagerRegistry.h"
#include "data/TableParser.h"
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
#include "engine/assets/Resources.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

const fs::path kResources = fs::path(RINGBEAT_TEST_ASSETS) / "Resources";

// The tables whose texts name columns of another tool's format (the authoring tool's rows keep a "Remark").
const std::set<std::string> kForeignColumns = {"SongData_Orvel2_demo"};
// Song tables: the country variants, the developer switch's default table and the demo rows.
const std::vector<std::string> kSongTables = {"SongData_Orvel2",    "Songdata_Orvel2_es", "SongData_Orvel2_ru",
                                              "Songdata_Orvel2_pt", "Songdata_Orvel2_ip", "SongData_Vorlen_VN",
                                              "SongData_Orvel2_demo"};

class ShippedTables : public testsupport::EngineTest {
protected:
    // Error lines logged since the last call (a row skipped for a bad cell, a table missing or too short).
    std::vector<std::string> TakeErrors() {
        std::vector<std::string> errors = mLog.Lines(engine::LogLevel::Error);
        mLog.Clear();
        return errors;
    }
    static std::vector<std::string> FieldNames(const std::string& table) {
        std::optional<std::string> text = ShippedText::Load("Tables/" + table);
        if (!text) return {};
        std::vector<std::string_view> lines = TableParser::SplitLines(*text);
        if (lines.size() < 2) return {};
        return TableParser::ParseLine(lines[1]);
    }
    // Every column of the shipped table names a field of the row type (a misspelt column would be ignored).
    template <typename Row>
    void ExpectColumnsKnown(const std::string& table) {
        std::vector<std::string> names = FieldNames(table);
        EXPECT_FALSE(names.empty()) << table;
        for (const std::string& name : names) {
            EXPECT_NE(TableFields<Row>::Get().Find(name), nullptr) << table << ": column " << name;
        }
    }
    template <typename Manager>
    Manager* Load() {
        Manager* m = Manager::Instance();
        EXPECT_TRUE(m->IsLoaded()) << m->TableName();
        EXPECT_GT(m->GetAllCount(), 0) << m->TableName();
        return m;
    }
};

std::set<std::string> ShippedTableFiles() {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(kResources / "Tables")) {
        if (entry.path().extension() == ".txt") names.insert(entry.path().stem().string());
    }
    return names;
}

}  // namespace

TEST_F(ShippedTables, TheTableListNamesEveryShippedTableAndEveryTableAManagerParses) {
    std::optional<std::vector<std::string>> listed = TableList::Read(TableList::kTables);
    ASSERT_TRUE(listed.has_value());
    const std::set<std::string> listedSet(listed->begin(), listed->end());
    EXPECT_EQ(listedSet.size(), listed->size()) << "a table is listed twice";
    EXPECT_EQ(listedSet, ShippedTableFiles());

    // Every name a manager may ask for, whatever the channel, country or developer switch.
    for (const char* name :
         {"Channel", "ActorData_backup", "ActorData_backup_107", "ActorSkinData", "ActorSkinData_107", "BlindBoxData",
          "BlockerData", "ChestData", "BoardData", "GiftData", "GroupThemeData", "HeadFrameData", "HolidayData",
          "LevelData", "RewardData_lv", "MissionData", "NativeAdData", "NativeShowData", "PopupConfig",
          "RecommendCardData", "RemoteData1", "RewardData_play_default", "RingSkinData", "SceneData_random", "ShopData",
          "ShopSkinData", "SignRewardData", "SongConfig", "TaskData", "TutorialData", "WeaponData", "Languages"}) {
        EXPECT_TRUE(listedSet.contains(name)) << name;
    }
    for (const std::string& name : kSongTables) EXPECT_TRUE(listedSet.contains(name)) << name;

    std::optional<std::vector<std::string>> managers = TableList::Read(TableList::kManagers);
    ASSERT_TRUE(managers.has_value());
    ASSERT_FALSE(managers->empty());
    EXPECT_EQ(managers->front(), "ChannelDataManager");  // the channel decides the names of other tables
}

TEST_F(ShippedTables, EveryManagerStartUpCreatesLoadsItsTableWithoutAnError) {
    std::optional<std::vector<std::string>> managers = TableList::Read(TableList::kManagers);
    ASSERT_TRUE(managers.has_value());
    std::vector<std::string> missing;
    for (const std::string& type : *managers) {
        if (!TableManagerRegistry::Contains(type)) {
            missing.push_back(type);
            continue;
        }
        ITableManager* m = TableManagerRegistry::Create(type);
        ASSERT_NE(m, nullptr) << type;
        EXPECT_FALSE(m->TableData().empty()) << type << " (" << m->TableName() << ") has no rows";
        for (const std::string& e : TakeErrors()) ADD_FAILURE() << type << ": " << e;
    }
    // Start-up skips a listed manager that is not registered: every one the list names is built.
    std::ostringstream names;
    for (const std::string& n : missing) names << " " << n;
    EXPECT_TRUE(missing.empty()) << "listed but not registered:" << names.str();
}

TEST_F(ShippedTables, VariantTablesLoadThroughTheirManagers) {
    SongDataManager* songs = Load<SongDataManager>();
    for (const std::string& name : kSongTables) {
        songs->Reload(name);
        EXPECT_TRUE(songs->IsLoaded()) << name;
        EXPECT_GE(songs->GetAllCount(), 8) << name;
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

TEST_F(ShippedTables, TablesWithoutAManagerYetCarryTheirColumns) {
    // The house-ad tables' managers belong to the ad services, not built yet.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"NativeAdData",
         {"id", "title", "description", "icon", "banner", "link", "weights", "continuous_show", "daily_show",
          "alltime_show", "posId"}},
        {"NativeShowData", {"id", "ads", "newUser", "active"}},
    };
    for (const auto& [table, columns] : expected) EXPECT_EQ(FieldNames(table), columns) << table;
}

TEST_F(ShippedTables, TheRowsTheGameRequiresArePresent) {
    // Channel: one row takes every new install.
    float share = 0;
    for (const ChannelData& row : Load<ChannelDataManager>()->GetAllItem()) share += row.Percent;
    EXPECT_FLOAT_EQ(share, 1.0f);

    // Songs: sort ids 1-7, song 1001 (the default background song), every lock type and a hidden row.
    SongDataManager* songs = Load<SongDataManager>();
    for (int sort = 1; sort <= 7; ++sort) EXPECT_NE(songs->GetSongBySortId(sort), nullptr) << sort;
    EXPECT_NE(songs->GetItem(1001), nullptr);
    std::set<int> lockTypes;
    for (const SongData& s : songs->GetAllItem()) lockTypes.insert(s.UnlockType);
    for (int type : {0, 1, 2, 3, 4, 99}) EXPECT_TRUE(lockTypes.contains(type)) << "UnlockType " << type;
    EXPECT_EQ(songs->GetSongBySortId(1)->UnlockType, 0);  // the first song is free

    // Charts: the normal and the harder chart of every song.
    for (const SongData& s : songs->GetAllItem()) {
        for (const std::string& chart : {s.DisplayNote(), s.DisplayHardNote()}) {
            EXPECT_TRUE(fs::exists(kResources / "Notes" / (chart + ".txt"))) << s.SongId << ": " << chart;
        }
    }

    // Song configuration of English: seven daily songs and the lists the cards name, all in the song table.
    SongConfigManager* configs = Load<SongConfigManager>();
    SongConfig* english = configs->GetItem("English");
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->Region, "English");
    EXPECT_EQ(english->GetDailyList().size(), 7u);
    for (int id : english->GetDailyList()) EXPECT_NE(songs->GetItem(id), nullptr) << "daily " << id;
    EXPECT_FALSE(english->GetHotList().empty());
    for (int id : english->GetHotList()) EXPECT_NE(songs->GetItem(id), nullptr) << "hot " << id;
    for (const RecommendCardData& card : Load<RecommendCardDataManager>()->GetAllItem()) {
        std::vector<int> ids = english->GetFiledData(card.SongId);
        EXPECT_FALSE(ids.empty()) << "card " << card.Id << " list " << card.SongId;
        for (int id : ids) EXPECT_NE(songs->GetItem(id), nullptr) << "card " << card.Id << " song " << id;
    }
    for (const std::string& e : TakeErrors()) ADD_FAILURE() << e;

    // Items: the default actors with a default skin each, in both channels' tables.
    ActorDataManager* actors = Load<ActorDataManager>();
    ActorSkinDataManager* skins = Load<ActorSkinDataManager>();
    for (const char* suffix : {"", "_107"}) {
        actors->Reload(std::string("ActorData_backup") + suffix);
        skins->Reload(std::string("ActorSkinData") + suffix);
        skins->Init();
        for (int actor : {4002, 4003}) {
            ASSERT_NE(actors->GetItem(actor), nullptr) << actor << suffix;
            const int skin = skins->GetActorDefaultAvatar(actor);
            EXPECT_NE(skin, -1) << actor << suffix;
            ASSERT_NE(skins->GetItem(skin), nullptr) << actor << suffix;
            EXPECT_EQ(skins->GetItem(skin)->ActorId, actor);
        }
    }
    EXPECT_EQ(actors->GetItem(4002)->UnlockType, 2);  // "ActorData_backup_107" is loaded last: 4002 by ads
    actors->Reload();
    EXPECT_EQ(actors->GetItem(4002)->UnlockType, 0);  // the ordinary channel's default actor is free
    WeaponDataManager* weapons = Load<WeaponDataManager>();
    for (int id : {4001, 4003}) EXPECT_NE(weapons->GetItem(id), nullptr) << id;
    EXPECT_NE(weapons->GetInsertWeapon(), nullptr);
    EXPECT_NE(Load<CircleDataManager>()->GetItem(4001), nullptr);
    EXPECT_NE(Load<RingSkinDataManager>()->GetItem(9001), nullptr);
    EXPECT_NE(Load<ShopSkinDataManager>()->GetItem(8956), nullptr);
    HeadFrameDataManager* frames = Load<HeadFrameDataManager>();
    for (int level = 1; level <= 9; ++level) EXPECT_NE(frames->GetLevel(level), nullptr) << level;

    // Levels: level 1 is free, then eight planets with rising star counts.
    LevelManager* levels = Load<LevelManager>();
    ASSERT_EQ(levels->GetAllCount(), 9);
    int lastStars = -1;
    for (const LevelData& l : levels->GetAllItem()) {
        EXPECT_EQ(l.Level, &l - levels->GetAllItem().data() + 1);
        EXPECT_GT(l.StarCount, lastStars) << l.Level;
        if (l.Level == 1) {
            EXPECT_EQ(l.StarCount, 0);
        } else {
            EXPECT_FALSE(l.PlanetPrefabName.empty()) << l.Level;
        }
        lastStars = l.StarCount;
    }
    levels->Init();
    EXPECT_EQ(levels->MaxLv(), 9);
    EXPECT_EQ(levels->CurLevel(), 1);

    // Scenes: the default scenes and a third; every NextScene names a row.
    SceneDataManager* scenes = Load<SceneDataManager>();
    for (int id : {2007, 2008}) EXPECT_NE(scenes->GetItem(id), nullptr) << id;
    EXPECT_GE(scenes->GetAllCount(), 3);
    for (const SceneData& s : scenes->GetAllItem()) {
        if (s.NextScene != 0) {
            EXPECT_NE(scenes->GetItem(s.NextScene), nullptr) << s.Id;
        }
        EXPECT_FALSE(s.Name.empty()) << s.Id;
    }
    std::set<std::string> sceneNames;
    for (const SceneData& s : scenes->GetAllItem()) sceneNames.insert(s.Name);
    EXPECT_EQ(sceneNames.size(), static_cast<size_t>(scenes->GetAllCount()));  // one scene state per name

    BlockerDataManager* blockers = Load<BlockerDataManager>();
    EXPECT_GT(blockers->GetDamage(BlockerType::Single), 0);
    EXPECT_GT(blockers->GetDamage(BlockerType::Cross), 0);
    EXPECT_FALSE(blockers->GetPrefabName(BlockerType::Single).empty());
    EXPECT_FALSE(blockers->GetPrefabName(BlockerType::Cross).empty());

    // Rewards.
    EXPECT_FALSE(Load<RewardDataManager>()->GetAllItem().empty());
    EXPECT_NE(Load<LvRewardDataManager>()->GetItem(2), nullptr);
    SignRewardDataManager* sign = Load<SignRewardDataManager>();
    EXPECT_GE(sign->GetAllCount(), 9);
    EXPECT_EQ(sign->GetItem(8)->RewardType, 1);  // the daily window's diamond item
    EXPECT_EQ(sign->GetItem(9)->RewardType, 2);  // and its revive-coin item
    int jackpots = 0;
    int prizes = 0;
    for (const ChestData& c : Load<ChestDataManager>()->GetAllItem()) {
        if (c.Rate.empty()) {
            ++prizes;
            continue;
        }
        ++jackpots;
        EXPECT_GE(std::count(c.Rate.begin(), c.Rate.end(), ',') + 1, 9);
        EXPECT_GE(std::count(c.FirstSpecialRate.begin(), c.FirstSpecialRate.end(), ',') + 1, 9);
    }
    EXPECT_EQ(jackpots, 1);
    EXPECT_EQ(prizes, 8);
    BlindBoxDataManager* boxes = Load<BlindBoxDataManager>();
    for (int id = 9; id <= 16; ++id) {
        ASSERT_NE(boxes->GetItem(id), nullptr) << id;
        EXPECT_TRUE(boxes->GetItem(id)->reward_type == 0 || boxes->GetItem(id)->reward_type == 1) << id;
    }
    MissionDataManager* missions = Load<MissionDataManager>();
    for (int id = 1001; id <= 1004; ++id) {
        MissionData* m = missions->GetItem(id);
        ASSERT_NE(m, nullptr) << id;
        EXPECT_EQ(m->targetNumArray.size(), 3u) << id;
        EXPECT_EQ(m->rewardNumArray.size(), 3u) << id;
        EXPECT_TRUE(std::is_sorted(m->targetNumArray.begin(), m->targetNumArray.end())) << id;
    }
    EXPECT_FALSE(Load<GiftDataManager>()->GetAllItem().empty());
    EXPECT_FALSE(Load<TaskDataManager>()->GetAllItem().empty());
    EXPECT_FALSE(Load<shopDataManager>()->GetAllItem().empty());

    // Small tables.
    EXPECT_NE(Load<GroupThemeDataManager>()->GetItem(1), nullptr);
    EXPECT_NE(Load<RemoteDataManager>()->GetItem(1), nullptr);
    EXPECT_NE(Load<HolidayDataManager>()->GetItem(10002), nullptr);
    EXPECT_TRUE(HolidayDataManager::Instance()->IsHolidayOpen(10002));
    PopupConfigManager* popups = Load<PopupConfigManager>();
    for (int id : {6001, 6002, 6003, 6004, 6005, 6006, 6007, 6009, 6105, 6999}) {
        EXPECT_NE(popups->GetItem(id), nullptr) << id;
    }
    EXPECT_FALSE(Load<TutorialDataManager>()->GetAllItem().empty());
    for (const std::string& e : TakeErrors()) ADD_FAILURE() << e;
}

TEST_F(ShippedTables, SongTablesCarryTheDemoSongsAndTheirAudioNamesStartTheSongCache) {
    // The demo rows come from the authoring tool; the shipped tables keep their identity and files.
    SongDataManager* songs = Load<SongDataManager>();
    songs->Reload("SongData_Orvel2_demo");
    std::map<int, SongData> demo;
    for (const SongData& s : songs->GetAllItem()) demo.emplace(s.SongId, s);
    ASSERT_EQ(demo.size(), 8u);
    for (const std::string& table : kSongTables) {
        songs->Reload(table);
        std::set<int> seen;
        for (const SongData& s : songs->GetAllItem()) {
            if (s.UnlockType == 99) continue;
            seen.insert(s.SongId);
            auto it = demo.find(s.SongId);
            ASSERT_NE(it, demo.end()) << table << ": song " << s.SongId << " is no demo song";
            const SongData& d = it->second;
            EXPECT_EQ(s.SortId, d.SortId) << table << " " << s.SongId;
            EXPECT_EQ(s.Name, d.Name) << table << " " << s.SongId;
            EXPECT_EQ(s.Author, d.Author) << table << " " << s.SongId;
            EXPECT_EQ(s.Note, d.Note) << table << " " << s.SongId;
            EXPECT_EQ(s.File, d.File) << table << " " << s.SongId;
            EXPECT_EQ(s.Hard, d.Hard) << table << " " << s.SongId;
            EXPECT_EQ(s.ExistHardLevel, d.ExistHardLevel) << table << " " << s.SongId;
            EXPECT_EQ(s.RunSpeed, d.RunSpeed) << table << " " << s.SongId;
        }
        EXPECT_EQ(seen.size(), demo.size()) << table;
    }

    std::shared_ptr<DefineValueSetting> values = Utils::DefineValueTools();
    ASSERT_TRUE(values);
    std::set<std::string> files;
    for (const auto& [id, s] : demo) files.insert(s.File);
    EXPECT_EQ(std::set<std::string>(values->InitSongs.begin(), values->InitSongs.end()), files);
}

TEST_F(ShippedTables, TheLanguageTableHoldsEveryTextTheGameNames) {
    LanguagesManager* languages = LanguagesManager::Instance();
    languages->Initialize("Languages", "English");
    for (const std::string& e : TakeErrors()) ADD_FAILURE() << e;
    const std::unordered_map<std::string, std::string>* english = languages->GetAllItem();
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(languages->LoadedLanguage(), "English");

    // Keys named by the game's screens, toasts, reminders and data.
    const char* keys[] = {
        "shop_unlock", "shop_use", "unable_to_find_mp3_file", "permission_first", "permission_nonfirst",
        "planet_story_1", "planet_story_2", "level_continue", "tap_to_start", "diamond_bonus", "score_bonus",
        "hp_bonus", "unlock_with_default_avatar", "not_enough_diamond", "tips_lv", "ad_not_ready", "exit_tips",
        "popup_loadfail_offline", "easy", "hard", "expert", "challenge", "play", "continue", "get", "Lv.", "best",
        "switch_mode", "unlock_alice", "go", "tips_color", "tips_change", "complete_lv_to_unlock", "ad_unlock_song",
        "1diamond_1song", "unlocked_song", "all_song_unlocked", "download_line", "download_blackhole",
        "download_laser", "Version", "ok", "rating_2", "rate_feedback", "later", "allow", "planet_rank", "galaxy_1",
        "galaxy_2", "galaxy_3", "galaxy_4", "galaxy_5", "galaxy_6", "galaxy_7", "galaxy_title", "galaxy_allunlocked",
        "planet_unlock_tips", "perfect", "good", "miss", "PERFECT", "GOOD", "MISS", "hits", "no_coin", "revive_lv",
        "over_30_seconds", "error_song", "skin", "circles", "unlock_when_x_stars", "in_use", "free", "get_all",
        "refresh_after", "pick_a_reward", "extra_key_needed", "next", "diamonds", "scene", "earn_rewards_offline",
        "start", "lucky_button", "receive", "net_connection_failed", "obtained_x4_diamonds", "no_thanks",
        "video_start", "rwd_adi_result1", "rwd_adi_result2", "rwd_adi_revive1", "rwd_adi_revive2", "rwd_adi_songs1",
        "rwd_adi_songs2", "rwd_adi_settlement1", "rwd_adi_settlement2", "push_1_title", "push_1_des",
        "push_2_title", "push_2_des", "push_3_title", "push_3_des", "push_4_title", "push_4_des", "push_5_title",
        "push_5_des", "push_6_title", "push_6_des", "Download_tips", "storage_not_enough", "revive_last_checkpoint",
        "new_weapon", "paid_song", "revive"};
    for (const char* key : keys) EXPECT_TRUE(english->contains(key)) << key;

    // Keys that the shipped tables name.
    std::vector<std::string> tableKeys;
    for (const ActorData& a : Load<ActorDataManager>()->GetAllItem()) tableKeys.push_back(a.Name);
    for (const auto& s : Load<ActorSkinDataManager>()->GetAllItem()) tableKeys.push_back(s.Name);
    for (const WeaponData& w : Load<WeaponDataManager>()->GetAllItem()) tableKeys.push_back(w.Name);
    for (const CircleData& b : Load<CircleDataManager>()->GetAllItem()) tableKeys.push_back(b.Name);
    for (const RingSkinData& r : Load<RingSkinDataManager>()->GetAllItem()) tableKeys.push_back(r.Name);
    for (const ShopSkinData& s : Load<ShopSkinDataManager>()->GetAllItem()) {
        tableKeys.push_back(s.Title);
        tableKeys.push_back(s.desc);
    }
    for (const SceneData& s : Load<SceneDataManager>()->GetAllItem()) tableKeys.push_back(s.NameToView);
    for (const MissionData& m : Load<MissionDataManager>()->GetAllItem()) {
        tableKeys.push_back(m.MissionLocalization);
        tableKeys.push_back(m.RewardLocalization);
    }
    for (const TaskData& t : Load<TaskDataManager>()->GetAllItem()) {
        tableKeys.push_back(t.Name);
        tableKeys.push_back(t.Info);
    }
    for (const LevelData& l : Load<LevelManager>()->GetAllItem()) {
        tableKeys.push_back(l.PlanetNameKey);
        tableKeys.push_back(l.PlanetDanKey);
    }
    for (const std::string& key : tableKeys) EXPECT_TRUE(english->contains(key)) << key;

    // Every language of the list has a text for every key (an empty cell would shift the columns).
    const std::vector<std::string> list = languages->SupportedList();
    for (const char* expected : {"English", "ChineseSimplified", "Russian", "Spanish", "Portuguese", "Thai", "Arabic"}) {
        EXPECT_NE(std::find(list.begin(), list.end(), expected), list.end()) << expected;
    }
    const size_t keyCount = english->size();
    for (const std::string& language : list) {
        languages->Initialize("Languages", language);
        EXPECT_EQ(languages->LoadedLanguage(), language);
        ASSERT_NE(languages->GetAllItem(), nullptr);
        EXPECT_EQ(languages->GetAllItem()->size(), keyCount) << language;
        for (const auto& [key, text] : *languages->GetAllItem()) EXPECT_FALSE(text.empty()) << language << " " << key;
    }
    for (const std::string& e : TakeErrors()) ADD_FAILURE() << e;
}
