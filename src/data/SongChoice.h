#pragma once
// The song choices of the catalogue: which song comes next, which is recommended, which locked song is offered
// and which level songs open. Every rule scans the song table afresh.
//
// Terms: "table order" is the table file's row order; "sort order" is ascending SortId, ties by SongId, and a
// row is "after" a song when it comes later in sort order. "Hidden" rows (UnlockType 99) are never chosen
// unless a rule says so. "Unlocked" is SongData::IsUnLock; "playable" is unlocked or of lock type OPEN;
// "never played" is a PlayCount of 0.
#include <vector>

class SongData;

class SongChoice {
public:
    // Song id never recommended.
    static constexpr int kNeverRecommended = 9999;

    static bool Hidden(const SongData& song);
    static bool Unlocked(const SongData& song);
    static bool Playable(const SongData& song);

    // The first row, in list order, that is not hidden; nullptr when every row is.
    static SongData* GetFirstSong(std::vector<SongData>& rows);
    static SongData* GetFirstSong(const std::vector<SongData*>& rows);
    // The last row of the list that is not hidden; nullptr when every row is.
    static SongData* GetLastSong(const std::vector<SongData*>& rows);
    // The first row in table order that is not hidden, is after `song` and is playable; else the table's first
    // row that is not hidden; else nullptr. No song counts as before every row.
    static SongData* GetNextSong(const SongData* song);
    // The first row in table order that is not hidden, is after `song`, is unlocked and was never played.
    static SongData* GetNextSong1(const SongData* song);
    // The first playable, visible row whose hard chart was never loaded; else the entry after `song` in the
    // playable, visible rows (GetNextSongData).
    static SongData* GetNextSong2(const SongData* song);
    // GetNextSong1, else GetNextSong.
    static SongData* GetNextSong3(const SongData* song);
    // Walks the table collecting playable, visible rows; the first visible, locked DIAMOND row met is unlocked
    // (nothing is charged) and returned. Else one of those collected, drawn at random; nullptr when none.
    static SongData* GetNextSong4();
    // The entry after the first visible entry with `song`'s id (the second entry when there is none; the first
    // after the last one); nullptr for an empty list.
    static SongData* GetNextSongData(const std::vector<SongData*>& list, const SongData* song);
    // GetNextSong1, else GetNextSong2.
    static SongData* GetNextSongSettle(const SongData* song);
    // GetNextSong1, else GetNextSong4.
    static SongData* GetNextSongSettle2(const SongData* song);
    // The first visible row after `song` in table order; else the first visible row; else nullptr.
    static SongData* GetNextSongSort(const SongData* song);
    // The first playable, visible row; else nullptr.
    static SongData* GetNextUnlockSong();
    // The first visible, playable, never-played row; else the first visible, locked row whose lock type is
    // neither OPEN nor Level; else the table's first row, hidden or not.
    static SongData* GetSettleNextSong();
    // In sort order among visible rows: the first locked one whose lock type is not OPEN.
    static SongData* GetNextLockMusic();
    // The same, skipping rows offered before ("_IsUnUsed" 1); the row returned is marked offered.
    static SongData* GetLockRewardMusic();
    // Over the locked rows (hidden ones included) in table order, the entry at an index drawn over the whole
    // table: nullptr when the index is past the locked ones.
    static SongData* GetRandomLockSong();
    // The first visible row whose id differs from `current`'s; else the table's first row.
    static SongData* GetRandomSong(const SongData* current);
    // The recommended song: none without a daily song; the daily song while it is locked; else the first
    // locked song of the hot tab, then of the whole catalogue in song order (both skipping 9999); else the
    // song after the last played one (the first row that is not hidden when that id has no row).
    static SongData* GetRecommendedMusic();
    // The daily song if locked, the hot tab's locked songs, every other locked visible row, then the unlocked
    // visible rows (both in sort order); no song twice.
    static std::vector<SongData*> GetRecommendedSongList();
    // The first visible row of that level decides: unlocked and returned when it was locked, else nullptr.
    static SongData* TryUnlockLevelSong(int level);
    // Unlocks every locked row of unlock type 3 whose level the player has reached.
    static void CheckLevelSong();
};
