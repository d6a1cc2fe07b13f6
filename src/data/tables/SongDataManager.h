#pragma once
// The song catalogue: the song table chosen by the player's country, grouped by level and by lock kind, and
// the queries of the song lists, the preparation and results windows and the recommendation cards.
//
// The rows and lists belong to the manager; callers get pointers to them and never free them. Main thread only.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/TableManager.h"
#include "data/tables/SongData.h"

class DIYData;

class SongDataManager : public TableManager<SongData, SongDataManager> {
public:
    SongDataManager();

    // The song table's name: the developer switch's table when it is on, else the table of the first
    // matching country (ES/MX, RU, PT/BR, HK/SG/GB/CN, any other). Asked when the manager is made and by
    // Reload().
    static std::string GetTableName();

    // Largest size of the unlock list.
    static constexpr int limitCount = 999;
    // Song ids that GetLocalData draws from.
    static constexpr int kLocalSongIds[] = {1006, 1007, 1002, 1034, 1127, 1130, 1146, 1166, 1172};

    // Level -> the rows of that level, in catalogue order.
    const std::map<int, std::vector<SongData*>>& GetSongGroups() const { return mSongGroups; }
    // First row in table order with exactly this Name; nullptr (logged) when none.
    SongData* GetSongByName(std::string_view name) const;
    // First row with this SortId; nullptr (logged) when none.
    SongData* GetSongBySortId(int sortId) const;
    // The rows whose UnlockType is `type`, in table order (the manager's own list; empty when none).
    const std::vector<SongData*>& GetSongsByType(int type) const;
    // The songs of a song-list tab: HOT, FAVORITE, CUP and XMAS; an empty list for the others.
    std::vector<SongData*> GetTabSongs(SONGTYPE type) const;
    std::vector<SongData*> GetTabSongs(int type) const { return GetTabSongs(static_cast<SONGTYPE>(type)); }
    // Rows with Level above 0, ordered by Level.
    std::vector<SongData*> GetLevelSortSongs() const;
    // Rebuilds the unlock list: locked OnlyAD songs, then locked DIAMOND/OnlyDiamond, then locked Level, then
    // every OPEN song; at most limitCount songs.
    void GenUnLockSongs();
    const std::vector<SongData*>& GetUnlockSongList();
    // Unlocked rows, plus OPEN rows not unlocked whose first unlock number is within the wallet's stars or
    // crowns.
    int GetUnLockSongsNum() const;
    // Today's song of the current language's daily list (by local weekday, Sunday first); nullptr when the
    // list has no id for today or no row has it.
    SongData* GetDailySong() const;
    // A uniformly drawn unlocked row among kLocalSongIds; nullptr when none of them is unlocked.
    SongData* GetLocalData() const;
    // Whether every unlocked song has 3 stars (true when none is unlocked).
    bool IsUnlockSongThreeStar() const;
    // When every unlocked song has 3 stars: the first DIAMOND row (by its table UnlockType) not yet unlocked
    // becomes unlocked and OPEN and is returned. nullptr otherwise.
    SongData* TryUnlockFullStarSong();
    // The row of the own song whose chart is at `chartPath` (named by the file name without extension).
    SongData GetOneDIYData(std::string_view chartPath) const;
    // A new row for an own-song record (not added to the table).
    SongData CreatOneDIYData(const DIYData& data) const;

    static int SortLevel(const SongData& a, const SongData& b) { return a.Level - b.Level; }
    static int SortUnlock(const SongData& a, const SongData& b) { return a.CompareTo(b); }
    // Ascending settle weight, then SortId; 0 when both are equal.
    static int SortSettle(const SongData& a, const SongData& b);

    std::map<int, std::vector<SongData*>> mSongGroups;  // Level -> rows
    std::map<int, std::vector<SongData*>> mSongTypes;   // UnlockType -> rows
    std::vector<SongData*> mUnlockSongList;
};
RINGBEAT_EXTERN_TABLE_MANAGER(SongDataManager)
