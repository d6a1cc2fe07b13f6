// The shipped tables hold the song, item, level and scene rows the game relies on, and the song tables carry
// the demo songs (the reward and small tables: ShippedTablesRewardsTest).
#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "ShippedTablesFixture.h"
#include "core/DefineValueSetting.h"
#include "core/Utils.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ActorSkinDataManager.h"
#include "data/tables/BlockerDataManager.h"
#include "data/tables/ChannelDataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/HeadFrameDataManager.h"
#include "data/tables/LevelManager.h"
#include "data/tables/RecommendCardDataManager.h"
#include "data/tables/RingSkinDataManager.h"
#include "data/tables/SceneDataManager.h"
#include "data/tables/ShopSkinDataManager.h"
#include "data/tables/SongConfigManager.h"
#include "data/tables/SongDataManager.h"
#include "data/tables/WeaponDataManager.h"

namespace {

using shippedtables::kResources;
using shippedtables::kSongTables;
using shippedtables::ShippedTables;
namespace fs = std::filesystem;

}  // namespace

TEST_F(ShippedTables, TheSongRowsTheGameRequiresArePresent) {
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
}

TEST_F(ShippedTables, TheItemRowsTheGameRequiresArePresent) {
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
    for (const std::string& e : TakeErrors()) ADD_FAILURE() << e;
}

TEST_F(ShippedTables, TheLevelAndSceneRowsTheGameRequiresArePresent) {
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
