// Progress outside the wallet, scores, the pacing counters of the results and preparation windows, the
// first-time and tutorial flags, hard mode and planets, and the song-name cache.
#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/CryptoPrefs.h"
#include "core/Saturating.h"
#include "core/DefineValueSetting.h"
#include "core/Tools.h"
#include "core/Utils.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/DateText.h"
#include "data/NewPlayerRewardManager.h"
#include "data/tables/SongDataManager.h"
#include "engine/core/Loop.h"

namespace {
// What the main object keeps of "is_first_game" for the run: unread until the first ask.
std::optional<bool>& NoFirstGame() {
    // A static inside the function is built on first use, so it is ready whenever the hook or
    // IsNoFirstGame reaches it, whatever the order of static initialization.
    static std::optional<bool> kept;
    return kept;
}
// The constant exists for the side effect of registering the hook. Once the hook has run, the next
// IsNoFirstGame reads the store again instead of the kept answer.
const int kResetHook = engine::Engine::AddResetHook([] { NoFirstGame().reset(); });

bool IsInitSong(std::string_view name) {
    // The local shared_ptr keeps the settings alive during the search. Without settings no name
    // counts as an initial song, and the callers then depend on the cache alone.
    std::shared_ptr<DefineValueSetting> values = Utils::DefineValueTools();
    if (!values) return false;
    return std::find(values->InitSongs.begin(), values->InitSongs.end(), name) != values->InitSongs.end();
}
}  // namespace

// ---- songs and scores ----

int DataManager::LastPlaySongId() {
    // Zero and negative stored ids count as unset. The fallback is the song with sort id 1, or 0
    // if the table has none, and it is returned without being stored.
    const int stored = CryptoPrefs::GetInt("LastPlaySong", 0);
    if (stored > 0) return stored;
    const SongData* first = SongDataManager::Instance()->GetSongBySortId(1);
    return first ? first->SongId : 0;
}

void DataManager::SetLastPlaySongId(int value) {
    // The previous song changes only when the id differs from the last one set in memory. Setting
    // 5, 5, 7, 7 leaves PrePlaySongId at 5; without the test the second 7 would make it 7. The
    // copy must come before lastSetSongId is overwritten.
    if (value != lastSetSongId) PrePlaySongId = lastSetSongId;
    lastSetSongId = value;
    CryptoPrefs::SetInt("LastPlaySong", value);
}

int DataManager::mBackgroundId() {
    // This getter can write. When neither the store nor the table yields a positive id, 1001 is
    // stored through SetLastPlaySongId, which can also change PrePlaySongId.
    if (LastPlaySongId() < 1) SetLastPlaySongId(1001);
    return LastPlaySongId();
}

int DataManager::LastPlaySongIdNext() { return CryptoPrefs::GetInt("LastPlaySongIdNext", 0); }
void DataManager::SetLastPlaySongIdNext(int value) { CryptoPrefs::SetInt("LastPlaySongIdNext", value); }
int DataManager::CurrentLevel() { return CryptoPrefs::GetInt("CurrentLevel", 1); }
void DataManager::SetCurrentLevel(int value) { CryptoPrefs::SetInt("CurrentLevel", value); }

int DataManager::SaveScoreSong() {
    // The score key is built from PlaySong, so without a current song there is no key to read. The
    // result is then 0, the same as for a song with no score, and the log tells the two apart.
    if (!PlaySong) {
        GameLog::Error("SaveScoreSong read with no current song: 0");
        return 0;
    }
    return CryptoPrefs::GetInt("ScoreHistory_" + std::to_string(PlaySong->SongId), 0);
}

void DataManager::SetSaveScoreSong(int value) {
    if (!PlaySong) {
        GameLog::Error("SaveScoreSong {0} with no current song: not stored", value);
        return;
    }
    const std::string key = "ScoreHistory_" + std::to_string(PlaySong->SongId);
    // Keeps the best score: with 500 stored, 450 is ignored and 600 replaces it. An unset score
    // counts as 0, so zero or negative values are not written.
    if (value > CryptoPrefs::GetInt(key, 0)) CryptoPrefs::SetInt(key, value);
}

std::string DataManager::ScoreAccumulation() { return CryptoPrefs::GetString("ScoreAccumulation", "0"); }
void DataManager::SetScoreAccumulation(std::string_view value) { CryptoPrefs::SetString("ScoreAccumulation", value); }

namespace {
std::string TodayFreeUnlockSongKey() {
    // The date is part of the key, so the count starts at 0 on a new day without any reset. Values
    // of earlier days stay in the store under their own keys.
    return "TodayFreeUnlockSong" + DateText::ToShortDateString(engine::DateTime::Now());
}
}  // namespace

int DataManager::TodayFreeUnlockSong() { return CryptoPrefs::GetInt(TodayFreeUnlockSongKey(), 0); }
void DataManager::SetTodayFreeUnlockSong(int value) { CryptoPrefs::SetInt(TodayFreeUnlockSongKey(), value); }
std::string DataManager::SongNamesCache() { return CryptoPrefs::GetString("SongNamesCache", ""); }
void DataManager::SetSongNamesCache(std::string_view value) { CryptoPrefs::SetString("SongNamesCache", value); }

// ---- progress ----

int DataManager::StarNumber() { return CryptoPrefs::GetInt("StarNumber", 0); }
void DataManager::SetStarNumber(int value) { CryptoPrefs::SetInt("StarNumber", value); }
// The amount is 64 bits wide while the counter is an int, so the sum goes through Saturating::Add
// instead of plain addition, which could overflow.
void DataManager::AddStarNumber(std::int64_t amount) { SetStarNumber(Saturating::Add(StarNumber(), amount)); }
int DataManager::PlayerLevel() { return CryptoPrefs::GetInt("PlayerLevel", 0); }
void DataManager::SetPlayerLevel(int value) { CryptoPrefs::SetInt("PlayerLevel", value); }
int DataManager::ResCoin() { return CryptoPrefs::GetInt("ResCoin", 4); }
void DataManager::SetResCoin(int value) { CryptoPrefs::SetInt("ResCoin", value); }
// An unset balance counts as 4, so adding 3 on a fresh store saves 7.
void DataManager::AddResCoin(std::int64_t amount) { SetResCoin(Saturating::Add(ResCoin(), amount)); }
int DataManager::StarUpEventNum() { return CryptoPrefs::GetInt("StarUpEventNum", 0); }
void DataManager::SetStarUpEventNum(int value) { CryptoPrefs::SetInt("StarUpEventNum", value); }
int DataManager::MoneyAddPercent() { return CryptoPrefs::GetInt("MoneyAddPercent", 0); }
void DataManager::SetMoneyAddPercent(int value) { CryptoPrefs::SetInt("MoneyAddPercent", value); }
void DataManager::CalculationMoneyAddPercent() { SetMoneyAddPercent(MoneyAddPercent()); }
int DataManager::GemUnlockTime() { return CryptoPrefs::GetInt("GemUnlockTime", 0); }
void DataManager::SetGemUnlockTime(int value) { CryptoPrefs::SetInt("GemUnlockTime", value); }
// The default of -1 keeps "nothing chosen yet" distinct from index 0.
int DataManager::RewardIndex() { return CryptoPrefs::GetInt("RewardIndex", -1); }
void DataManager::SetRewardIndex(int value) { CryptoPrefs::SetInt("RewardIndex", value); }

// ---- counters ----

int DataManager::PlayCount() { return CryptoPrefs::GetInt("game_play_count", 0); }
void DataManager::SetPlayCount(int value) { CryptoPrefs::SetInt("game_play_count", value); }
int DataManager::GameWinCount() { return CryptoPrefs::GetInt("GameWinCount", 0); }
void DataManager::SetGameWinCount(int value) { CryptoPrefs::SetInt("GameWinCount", value); }
int DataManager::SettlementTimes() { return CryptoPrefs::GetInt("SettlementTimes", 0); }
void DataManager::SetSettlementTimes(int value) { CryptoPrefs::SetInt("SettlementTimes", value); }
int DataManager::SettlementOccurCount() { return CryptoPrefs::GetInt("SettlementOccurCount", 0); }
void DataManager::SetSettlementOccurCount(int value) { CryptoPrefs::SetInt("SettlementOccurCount", value); }
int DataManager::SettleThreedStarCount() { return CryptoPrefs::GetInt("SettleThreedStarCount", 0); }
void DataManager::SetSettleThreedStarCount(int value) { CryptoPrefs::SetInt("SettleThreedStarCount", value); }
int DataManager::SettleThreedStarCountTimes() { return CryptoPrefs::GetInt("SettleThreedStarCountTimes", 0); }
void DataManager::SetSettleThreedStarCountTimes(int value) {
    CryptoPrefs::SetInt("SettleThreedStarCountTimes", value);
}
int DataManager::SettleFullStar() { return CryptoPrefs::GetInt("SettleFullStar", 0); }
void DataManager::SetSettleFullStar(int value) { CryptoPrefs::SetInt("SettleFullStar", value); }
int DataManager::DayAchieveThreeStarCount() { return CryptoPrefs::GetInt("DayAchieveThreeStarCount", 0); }
void DataManager::SetDayAchieveThreeStarCount(int value) { CryptoPrefs::SetInt("DayAchieveThreeStarCount", value); }
int DataManager::DisPlayGuideTimes() { return CryptoPrefs::GetInt("DisPlayGuideTimes", 0); }
void DataManager::SetDisPlayGuideTimes(int value) { CryptoPrefs::SetInt("DisPlayGuideTimes", value); }
int DataManager::showSettleGuide() { return CryptoPrefs::GetInt("showSettleGuide", 0); }
void DataManager::SetShowSettleGuide(int value) { CryptoPrefs::SetInt("showSettleGuide", value); }

// The day is not checked on reading, so yesterday's count is returned until SetInGameCount is
// called today.
int DataManager::InGameCount() { return CryptoPrefs::GetInt("InGameCount", 0); }

void DataManager::SetInGameCount(int value) {
    const engine::DateTime today = engine::DateTime::Now().Date();
    // The old date must be read before SetDate below replaces it; otherwise the days would always
    // match and the count would never restart.
    const engine::DateTime last = GetDate("InGameTime", "1/1/1970", DateParse::Tolerant).Date();
    // The passed value counts only if the last write was today. A caller that reads 9 from
    // yesterday and sets 10 stores 1; its next call today, setting 2, stores 2.
    CryptoPrefs::SetInt("InGameCount", last == today ? value : 1);
    SetDate("InGameTime", today);
}

namespace {
// GetTimeMillis gives the same number all day, so each day has its own key and its count begins at
// 0.
std::string TodayOpenGameKey() { return "TodayOpenGame_" + std::to_string(DataManager::GetTimeMillis()); }
}  // namespace

int DataManager::TodayOpenGame() { return CryptoPrefs::GetInt(TodayOpenGameKey(), 0); }
void DataManager::SetTodayOpenGame(int value) { CryptoPrefs::SetInt(TodayOpenGameKey(), value); }
void DataManager::RecordTodayGameCount() { SetTodayOpenGame(Saturating::Add(TodayOpenGame(), 1)); }

int64_t DataManager::GetTimeMillis() {
    // Cuts the time to midnight and also overwrites the shared member `now`, which therefore
    // changes whenever TodayOpenGame is read or set. The result is in DateTime ticks, not
    // milliseconds.
    now = engine::DateTime::Now().Date();
    return now.Ticks();
}

int DataManager::NotClickWeaponBtnInPlayGameWndTimes() {
    return CryptoPrefs::GetInt("NotClickWeaponBtnInPlayGameWndTimes", 0);
}
void DataManager::SetNotClickWeaponBtnInPlayGameWndTimes(int value) {
    CryptoPrefs::SetInt("NotClickWeaponBtnInPlayGameWndTimes", value);
}
int DataManager::AdSkinCount() { return CryptoPrefs::GetInt("adSkinCount", 0); }
void DataManager::SetAdSkinCount(int value) { CryptoPrefs::SetInt("adSkinCount", value); }

// ---- first-time and tutorial flags ----

bool DataManager::IsFirstOpen() {
    // The store is read once per run and then marked false, in that order. All later calls in the
    // run get the kept answer, so a first run reports true throughout and the next run reports
    // false.
    if (!hasInit) {
        isFirstOpen = Tools::GetBool("IsFirstOpen", true);
        hasInit = true;
        Tools::SetBool("IsFirstOpen", false);
    }
    return isFirstOpen;
}

bool DataManager::IsNoFirstGame() {
    std::optional<bool>& kept = NoFirstGame();
    if (!kept) {
        // The old value must be read before the line below overwrites it. A day of the year is at
        // least 1, so any later run finds a value above 0 and gets true, while the very first gets
        // false.
        kept = CryptoPrefs::GetInt("is_first_game", 0) > 0;
        CryptoPrefs::SetInt("is_first_game", engine::DateTime::Now().DayOfYear());
    }
    return *kept;
}

// Nothing is kept in memory, unlike in IsFirstOpen: the first call returns true and a second call
// in the same run already returns false. Ask once and hold on to the result.
bool DataManager::IsFirstShowPlanet() {
    const bool first = Tools::GetBool("IsFirstShowPlanet", true);
    Tools::SetBool("IsFirstShowPlanet", false);
    return first;
}

int DataManager::NeedTutorial() { return CryptoPrefs::GetInt("NeedTutorial", 1); }
void DataManager::SetNeedTutorial(int value) {
    (void)NeedTutorial();
    CryptoPrefs::SetInt("NeedTutorial", value);
}
int DataManager::FirstTutorial() { return CryptoPrefs::GetInt("FirstTutorial", 1); }
void DataManager::SetFirstTutorial(int value) { CryptoPrefs::SetInt("FirstTutorial", value); }
int DataManager::ColorTutorialAlreadyShow() { return CryptoPrefs::GetInt("ColorTutorialAlreadyShow", 0); }
void DataManager::SetColorTutorialAlreadyShow(int value) { CryptoPrefs::SetInt("ColorTutorialAlreadyShow", value); }
int DataManager::WelldoneOrNewbiesReward() { return CryptoPrefs::GetInt("WelldoneOrNewbiesReward", 0); }
void DataManager::SetWelldoneOrNewbiesReward(int value) { CryptoPrefs::SetInt("WelldoneOrNewbiesReward", value); }
int DataManager::NewPlayerPoped() { return CryptoPrefs::GetInt("NewPlayerPoped", 0); }
void DataManager::SetNewPlayerPoped(int value) { CryptoPrefs::SetInt("NewPlayerPoped", value); }
// This flag belongs to NewPlayerRewardManager; nothing is stored under a key of its own here.
bool DataManager::IsNewPlayerReward() { return NewPlayerRewardManager::Instance()->Received(); }
void DataManager::SetIsNewPlayerReward(bool value) { NewPlayerRewardManager::Instance()->SetReceived(value); }

// ---- hard mode and planets ----

int DataManager::IsForceHard() { return CryptoPrefs::GetInt("IsForceHard", 0); }
void DataManager::SetIsForceHard(int value) { CryptoPrefs::SetInt("IsForceHard", value); }
int DataManager::NextSongHardMode() { return CryptoPrefs::GetInt("NextSongHardMode", 0); }
void DataManager::SetNextSongHardMode(int value) { CryptoPrefs::SetInt("NextSongHardMode", value); }
bool DataManager::IsNextSongHard() { return IsForceHard() == 1 || NextSongHardMode() == 1; }
// Changes only the setting for the next song. While IsForceHard is 1, IsNextSongHard stays true
// even after this is called with false.
void DataManager::SetIsNextSongHard(bool value) { SetNextSongHardMode(value ? 1 : 0); }
int DataManager::canPopMoreHardModeTip() { return CryptoPrefs::GetInt("canPopMoreHardModeTip", 0); }
void DataManager::SetCanPopMoreHardModeTip(int value) { CryptoPrefs::SetInt("canPopMoreHardModeTip", value); }
int DataManager::hasPopMoreHardModeTip() { return CryptoPrefs::GetInt("hasPopMoreHardModeTip", 0); }
void DataManager::SetHasPopMoreHardModeTip(int value) { CryptoPrefs::SetInt("hasPopMoreHardModeTip", value); }
engine::DateTime DataManager::LastPopMoreHardModeTip() {
    return GetDate("LastPopMoreHardModeTip", "1/1/2000", DateParse::Strict);
}
void DataManager::SetLastPopMoreHardModeTip(engine::DateTime value) { SetDate("LastPopMoreHardModeTip", value); }
int DataManager::canPopMoreHotSongs() { return CryptoPrefs::GetInt("canPopMoreHotSongs", 1); }
void DataManager::SetCanPopMoreHotSongs(int value) { CryptoPrefs::SetInt("canPopMoreHotSongs", value); }
int DataManager::MainPlanetRed() { return CryptoPrefs::GetInt("MainPlanetRed", 0); }
void DataManager::SetMainPlanetRed(int value) { CryptoPrefs::SetInt("MainPlanetRed", value); }
int DataManager::IsPlanetALLUnlock() { return CryptoPrefs::GetInt("IsPlanetALLUnlock", 0); }
void DataManager::SetIsPlanetALLUnlock(int value) { CryptoPrefs::SetInt("IsPlanetALLUnlock", value); }

// ---- song-name cache ----

void DataManager::InitSongCache() {
    // An engaged optional means "loaded", even with an empty list, so the store is read once per
    // object. A text written through SetSongNamesCache afterwards is not picked up, and the next
    // added song overwrites it.
    if (songCache) return;
    songCache.emplace();
    const std::string text = SongNamesCache();
    if (text.empty()) return;
    // Stored as a JSON list of texts, which keeps any character; an older store holds the names joined with ",".
    if (text.front() == '[') {
        // With exceptions turned off, malformed JSON gives a discarded value that is not an array,
        // and the text falls through to the comma split.
        const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
        // The types are checked up front because get<std::string>() throws on a non-string
        // element. An empty list "[]" passes and leaves the cache empty.
        if (list.is_array() && std::all_of(list.begin(), list.end(), [](const auto& n) { return n.is_string(); })) {
            for (const auto& name : list) songCache->push_back(name.template get<std::string>());
            return;
        }
    }
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // "a,b" gives "a" and then "b". The piece after the last comma is added too, so "a,"
        // yields "a" and an empty name, and a text without commas becomes a single name.
        songCache->push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

void DataManager::AddSongCache(std::string_view name) {
    InitSongCache();
    // Initial songs are left out because HasSongCache accepts them anyway, and known names return
    // early, which keeps the list free of new duplicates and spares a write.
    if (IsInitSong(name) || std::find(songCache->begin(), songCache->end(), name) != songCache->end()) return;
    songCache->emplace_back(name);
    // The whole list is written each time, so an older comma-joined store becomes JSON with the
    // first new name. The replace handler substitutes invalid UTF-8 bytes, where the default
    // handler would throw.
    SetSongNamesCache(nlohmann::json(*songCache).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// The cache is loaded first because the search dereferences the optional. Names are matched
// exactly, including case.
bool DataManager::HasSongCache(std::string_view name) {
    InitSongCache();
    return IsInitSong(name) || std::find(songCache->begin(), songCache->end(), name) != songCache->end();
}
