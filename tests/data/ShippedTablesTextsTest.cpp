// The shipped language table holds every text the game and its tables name, in every language.
#include <algorithm>
#include <unordered_map>

#include "ShippedTablesFixture.h"
#include "data/LanguagesManager.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ActorSkinDataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/LevelManager.h"
#include "data/tables/MissionDataManager.h"
#include "data/tables/RingSkinDataManager.h"
#include "data/tables/SceneDataManager.h"
#include "data/tables/ShopSkinDataManager.h"
#include "data/tables/TaskDataManager.h"
#include "data/tables/WeaponDataManager.h"

using shippedtables::ShippedTables;

// Works in two passes. With English loaded, the keys named by code and by the other tables are
// looked up in its map. Then each supported language is loaded in turn and measured against the
// English key count, so a key proven present in English must have a counterpart everywhere.
TEST_F(ShippedTables, TheLanguageTableHoldsEveryTextTheGameNames) {
    LanguagesManager* languages = LanguagesManager::Instance();
    languages->Initialize("Languages", "English");
    // Errors from the English load are reported before anything else, so a broken table is not
    // seen just as a long list of absent keys.
    for (const std::string& e : TakeErrors()) ADD_FAILURE() << e;
    const std::unordered_map<std::string, std::string>* english = languages->GetAllItem();
    // Fatal, because every lookup below goes through this pointer.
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
    // Lookups are case-sensitive, so "perfect" and "PERFECT" are two keys and both must exist. The
    // check is non-fatal, so one run names every absent key.
    for (const char* key : keys) EXPECT_TRUE(english->contains(key)) << key;

    // Keys that the shipped tables name.
    std::vector<std::string> tableKeys;
    // Keys are gathered first and checked together afterwards. Nothing is deduplicated; a name
    // shared by two rows is simply looked up twice.
    for (const ActorData& a : Load<ActorDataManager>()->GetAllItem()) tableKeys.push_back(a.Name);
    for (const auto& s : Load<ActorSkinDataManager>()->GetAllItem()) tableKeys.push_back(s.Name);
    for (const WeaponData& w : Load<WeaponDataManager>()->GetAllItem()) tableKeys.push_back(w.Name);
    for (const CircleData& b : Load<CircleDataManager>()->GetAllItem()) tableKeys.push_back(b.Name);
    for (const RingSkinData& r : Load<RingSkinDataManager>()->GetAllItem()) tableKeys.push_back(r.Name);
    // A shop row names two texts, and both cells are keys, not finished text. Missions, tasks and
    // levels below also give two keys per row.
    for (const ShopSkinData& s : Load<ShopSkinDataManager>()->GetAllItem()) {
        tableKeys.push_back(s.Title);
        tableKeys.push_back(s.desc);
    }
    // The text key is NameToView. The scene's Name column is a separate value that need not be in
    // the language table.
    for (const SceneData& s : Load<SceneDataManager>()->GetAllItem()) tableKeys.push_back(s.NameToView);
    for (const MissionData& m : Load<MissionDataManager>()->GetAllItem()) {
        tableKeys.push_back(m.MissionLocalization);
        tableKeys.push_back(m.RewardLocalization);
    }
    for (const TaskData& t : Load<TaskDataManager>()->GetAllItem()) {
        tableKeys.push_back(t.Name);
        tableKeys.push_back(t.Info);
    }
    // Level 1 is not skipped, so its two planet cells must name keys as well.
    for (const LevelData& l : Load<LevelManager>()->GetAllItem()) {
        tableKeys.push_back(l.PlanetNameKey);
        tableKeys.push_back(l.PlanetDanKey);
    }
    // A failure prints the key alone, without its table; search the tables for that key to find
    // the row.
    for (const std::string& key : tableKeys) EXPECT_TRUE(english->contains(key)) << key;

    // Every language of the list has a text for every key (an empty cell would shift the columns).
    const std::vector<std::string> list = languages->SupportedList();
    // These seven are the minimum. The list may hold more languages, in any order, and the loop
    // below covers those too.
    for (const char* expected : {"English", "ChineseSimplified", "Russian", "Spanish", "Portuguese", "Thai", "Arabic"}) {
        EXPECT_NE(std::find(list.begin(), list.end(), expected), list.end()) << expected;
    }
    // Taken as a plain number before the loop, because Initialize is called on the same manager
    // there and the English map should not be read after that.
    const size_t keyCount = english->size();
    for (const std::string& language : list) {
        languages->Initialize("Languages", language);
        // Confirms that the requested language is the one in use; without this, the counts and
        // texts below could be those of a different language.
        EXPECT_EQ(languages->LoadedLanguage(), language);
        ASSERT_NE(languages->GetAllItem(), nullptr);
        // With 150 English keys, for example, each language must also come to 150, so a row lost
        // in one language shows up here.
        EXPECT_EQ(languages->GetAllItem()->size(), keyCount) << language;
        // A present key is not enough: its text must hold something, and the message gives both
        // the language and the key.
        for (const auto& [key, text] : *languages->GetAllItem()) EXPECT_FALSE(text.empty()) << language << " " << key;
    }
    // Collects what the loads in the loop reported, along with errors from the tables loaded
    // above.
    for (const std::string& e : TakeErrors()) ADD_FAILURE() << e;
}
