/*
 * Picks the song table for the player's country and answers queries about its rows. The
 * constructor files each row under its Level and its UnlockType, while queries that depend on
 * unlock, star or favourite state read the rows again at each call. Lists hold pointers to the
 * table's own rows, so a change made through one is seen through the others; only rows built for
 * own songs stand outside the table. Hot and daily songs take their ids from SongConfigManager,
 * and the star count comes from the account in DataManager.
 */
#include "data/tables/SongDataManager.h"

#include "data/TableManagerFactory.h"

#include <algorithm>
#include <filesystem>

#include "core/log/GameLog.h"
#include "data/Account.h"
#include "data/CountryCode.h"
#include "data/DIYData.h"
#include "data/DataManager.h"
#include "data/tables/SongConfigManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {
// Only the value 1 means unlocked; any other value counts as locked.
bool NotUnlocked(const SongData& song) { return song.IsUnLock() != 1; }
}  // namespace

std::string SongDataManager::GetTableName() {
    // Tested before the countries so that the developer switch overrides them.
    if (DataManager::UseReloadSongDataTable()) return DataManager::ReloadSongDataTableName();
    if (CountryCode::IsCountryCode("ES") || CountryCode::IsCountryCode("MX")) {
        GameLog::Debug("设置------ ES 表");
        return "Songdata_Orvel2_es";
    }
    if (CountryCode::IsCountryCode("RU")) return "SongData_Orvel2_ru";
    if (CountryCode::IsCountryCode("PT") || CountryCode::IsCountryCode("BR")) {
        GameLog::Debug("设置------ PT 表");
        return "Songdata_Orvel2_pt";
    }
    if (CountryCode::IsCountryCode("HK") || CountryCode::IsCountryCode("SG") || CountryCode::IsCountryCode("GB") ||
        CountryCode::IsCountryCode("CN"))
        return "Songdata_Orvel2_ip";
    GameLog::Debug("设置------ 正常 表");
    return "SongData_Orvel2";
}

SongDataManager::SongDataManager() {
    for (SongData& row : GetAllItem()) {
        // The lists store addresses of rows, so they hold only while the table keeps its rows in
        // place.
        mSongGroups[row.Level].push_back(&row);
        mSongTypes[row.UnlockType].push_back(&row);
    }
    // Only the level lists are sorted; the type lists keep table order. Rows that Before ranks
    // equal also stay in table order.
    for (auto& [level, rows] : mSongGroups)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const SongData* a, const SongData* b) { return SongData::Before(*a, *b); });
}

SongData* SongDataManager::GetSongByName(std::string_view name) const {
    for (SongData& row : GetAllItem())
        if (row.Name == name) return &row;
    GameLog::Error("No such song named:   " + std::string(name));
    return nullptr;
}

SongData* SongDataManager::GetSongBySortId(int sortId) const {
    for (SongData& row : GetAllItem())
        if (row.SortId == sortId) return &row;
    GameLog::Error("No such song sortId:   " + std::to_string(sortId));
    return nullptr;
}

const std::vector<SongData*>& SongDataManager::GetSongsByType(int type) const {
    // The method returns a reference, so the empty result must outlive the call. Using find
    // instead of operator[] also avoids adding an empty list for an unknown type.
    static const std::vector<SongData*> kNone;
    auto it = mSongTypes.find(type);
    return it == mSongTypes.end() ? kNone : it->second;
}

std::vector<SongData*> SongDataManager::GetTabSongs(SONGTYPE type) const {
    std::vector<SongData*> songs;
    switch (type) {
        case SONGTYPE::HOT: {
            const SongConfig* config = SongConfigManager::Instance()->GetCurrent();
            if (!config) break;
            // The result follows the order of the configured ids, not table order. An id without a
            // row is logged and skipped, so the tab can be shorter than the hot list.
            for (int id : config->GetHotList()) {
                if (SongData* row = GetItem(id))
                    songs.push_back(row);
                else
                    engine::Log::Error("Hot Song Item == Null " + std::to_string(id));
            }
            break;
        }
        case SONGTYPE::FAVORITE:
            for (SongData& row : GetAllItem())
                if (row.Fevorite() > 0) songs.push_back(&row);
            break;
        case SONGTYPE::CUP:
        case SONGTYPE::XMAS: {
            const int card = type == SONGTYPE::CUP ? SongData::kCupCard : SongData::kXmasCard;
            for (SongData& row : GetAllItem()) {
                GameLog::Debug("Song Data Card Data {0}", row.CardType);
                if (row.CardType == card) songs.push_back(&row);
            }
            break;
        }
        default:
            break;
    }
    return songs;
}

// Ties keep table order: levels 3, 1, 0, 3 give 1, 3, 3, with the 0 dropped. Since only positive
// levels are kept, the subtraction in SortLevel cannot overflow.
std::vector<SongData*> SongDataManager::GetLevelSortSongs() const {
    std::vector<SongData*> songs;
    for (SongData& row : GetAllItem())
        if (row.Level > 0) songs.push_back(&row);
    std::stable_sort(songs.begin(), songs.end(),
                     [](const SongData* a, const SongData* b) { return SortLevel(*a, *b) < 0; });
    return songs;
}

void SongDataManager::GenUnLockSongs() {
    mUnlockSongList.clear();
    using Pass = bool (*)(const SongData&);
    // One full walk over the table per entry, so the order of the entries is the order of the
    // groups in the list. Each pass tests different lock kinds, so a row is not added twice. The
    // last pass leaves out NotUnlocked, which lets songs already unlocked in as long as they are
    // OPEN.
    static const Pass kPasses[] = {
        [](const SongData& s) { return NotUnlocked(s) && s.LockType() == LOCKTYPE::OnlyAD; },
        [](const SongData& s) {
            const LOCKTYPE lock = s.LockType();
            return NotUnlocked(s) && (lock == LOCKTYPE::DIAMOND || lock == LOCKTYPE::OnlyDiamond);
        },
        [](const SongData& s) { return NotUnlocked(s) && s.LockType() == LOCKTYPE::Level; },
        [](const SongData& s) { return s.LockType() == LOCKTYPE::OPEN; },
    };
    for (Pass pass : kPasses) {
        for (SongData& row : GetAllItem()) {
            // Checked before each row and leaves both loops at once. If the first three passes
            // gave 990 songs, only the first 9 OPEN ones would still fit.
            if (static_cast<int>(mUnlockSongList.size()) >= limitCount) return;
            if (pass(row)) mUnlockSongList.push_back(&row);
        }
    }
}

const std::vector<SongData*>& SongDataManager::GetUnlockSongList() {
    // Rebuilt on every call, so the result follows the current lock state. The caller gets the
    // member itself, and the next call invalidates iterators into it.
    GenUnLockSongs();
    return mUnlockSongList;
}

int SongDataManager::GetUnLockSongsNum() const {
    int stars = 0;
    if (DataManager::mAccount)
        stars = DataManager::mAccount->GetUnlockStarOrCrownNum();
    else
        GameLog::Error("GetUnLockSongsNum before the wallet exists: counting with 0 stars");
    int count = 0;
    for (const SongData& row : GetAllItem()) {
        if (row.IsUnLock() == 1)
            ++count;
        else if (row.LockType() == LOCKTYPE::OPEN && row.GetUnlockNum(0) <= stars)
            ++count;
    }
    return count;
}

SongData* SongDataManager::GetDailySong() const {
    const SongConfig* config = SongConfigManager::Instance()->GetCurrent();
    if (!config) return nullptr;
    const int day = static_cast<int>(engine::DateTime::Now().DayOfWeek());
    return GetItem(config->GetDailySong(day));
}

SongData* SongDataManager::GetLocalData() const {
    std::vector<SongData*> unlocked;
    for (int id : kLocalSongIds) {
        SongData* row = GetItem(id);
        if (row && row->IsUnLock() == 1) unlocked.push_back(row);
    }
    // Must come before the draw, as an empty list has no element to index.
    if (unlocked.empty()) return nullptr;
    return unlocked[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(unlocked.size())))];
}

bool SongDataManager::IsUnlockSongThreeStar() const {
    for (const SongData& row : GetAllItem())
        if (row.IsUnLock() == 1 && row.StarNum() < 3) return false;
    return true;
}

SongData* SongDataManager::TryUnlockFullStarSong() {
    if (!IsUnlockSongThreeStar()) return nullptr;
    for (SongData& row : GetAllItem()) {
        // Tests the UnlockType column, not the current LockType. The return below limits each call
        // to one song; if that song has fewer than 3 stars, the next call gives nullptr until it
        // reaches 3.
        if (row.UnlockType == static_cast<int>(LOCKTYPE::DIAMOND) && row.IsUnLock() != 1) {
            row.SetIsUnLock(1);
            row.SetLockType(LOCKTYPE::OPEN);
            return &row;
        }
    }
    return nullptr;
}

SongData SongDataManager::GetOneDIYData(std::string_view chartPath) const {
    DIYData data;
    // stem() drops the folders and the last extension, so "songs/abc.json" is looked up as "abc".
    data.GetFromPresis(std::filesystem::path(chartPath).stem().string());
    return CreatOneDIYData(data);
}

SongData SongDataManager::CreatOneDIYData(const DIYData& data) const {
    // Columns not assigned below keep the defaults of SongData.
    SongData row;
    row.SongId = data.songId;
    row.Name = data.songName;
    row.RunSpeed = data.speed;
    row.Note = data.noteName;
    row.File = data.audioPath;
    row.Author.clear();
    row.CardType = 0;
    row.UnlockNum = "0";
    row.SceneOriginalColor = 1;
    row.Snowflake = "0_0";
    row.SethasHardModeToPlay(0);
    return row;
}

int SongDataManager::SortSettle(const SongData& a, const SongData& b) {
    const int wa = a.GetSortSettle();
    const int wb = b.GetSortSettle();
    // Comparing instead of subtracting avoids overflow. Weights 1 and 2 give -1; equal weights
    // with SortIds 7 and 3 give 1.
    if (wa != wb) return wa < wb ? -1 : 1;
    if (a.SortId != b.SortId) return a.SortId < b.SortId ? -1 : 1;
    return 0;
}

RINGBEAT_TABLE_MANAGER(SongDataManager)
