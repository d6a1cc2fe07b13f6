#pragma once
// The song choices the catalogue itself needs: the first song of a list, the next song after a given one and
// the recommended song of the recommendation cards. "Hidden" rows (UnlockType 99) are never chosen;
// "playable" means unlocked (IsUnLock 1).
#include <vector>

class SongData;

class SongChoice {
public:
    // Song id never recommended.
    static constexpr int kNeverRecommended = 9999;

    // The first row, in list order, that is not hidden; nullptr when every row is.
    static SongData* GetFirstSong(std::vector<SongData>& rows);
    // The first playable row after `song` in table order that is not hidden; else the table's first row that
    // is not hidden; else nullptr. A song that is not in the table counts as before every row.
    static SongData* GetNextSong(const SongData* song);
    // The recommended song: none without a daily song; the daily song while it is locked; else the first
    // locked song of the hot tab, then of the whole catalogue in song order (both skipping 9999); else the
    // song after the last played one (the first row that is not hidden when that id has no row).
    static SongData* GetRecommendedMusic();
};
