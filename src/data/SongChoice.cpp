/*
 * Chooses songs by walking the shared song table with filters and falling back to a looser rule
 * when a filter finds nothing. Returned pointers refer to the table's own rows, so changes made
 * through them are seen by every later choice. Some choices also write: GetNextSong4,
 * GetNextSongSettle2, TryUnlockLevelSong and CheckLevelSong can unlock rows, and
 * GetLockRewardMusic marks the row it returns. Call those only when the choice is really going to
 * be used.
 */
#include "data/SongChoice.h"

#include <algorithm>

#include "core/OrderedDictionary.h"
#include "data/DataManager.h"
#include "data/UnlockLinks.h"
#include "data/tables/SongDataManager.h"
#include "engine/core/Random.h"

namespace {
// Returned by reference: a copy would lose unlocks and leave callers with dangling row pointers.
std::vector<SongData>& Rows() { return SongDataManager::Instance()->GetAllItem(); }

// Later than `song` in sort order; every row is after no song.
bool After(const SongData& row, const SongData* song) { return !song || SongData::Before(*song, row); }

bool NeverPlayed(const SongData& s) { return s.PlayCount() == 0; }
bool Recommendable(const SongData& s) { return s.SongId != SongChoice::kNeverRecommended && !SongChoice::Unlocked(s); }

// Sorts pointers, not rows, so the table order that the other rules depend on stays as it is.
std::vector<SongData*> InSortOrder() {
    std::vector<SongData*> ordered;
    for (SongData& row : Rows()) ordered.push_back(&row);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const SongData* a, const SongData* b) { return SongData::Before(*a, *b); });
    return ordered;
}

// The walk follows table order even when the filter compares sort order, so it yields the first
// match in the table, not the nearest in sort order. With SortIds 1, 3, 2 in the table, the first
// row after SortId 1 is the one with 3.
template <typename Pred>
SongData* FirstInTable(Pred pred) {
    for (SongData& row : Rows())
        if (pred(row)) return &row;
    return nullptr;
}

// The first visible, locked row in sort order whose lock type is not OPEN and which `accept` takes.
template <typename Pred>
SongData* FirstLockedInSortOrder(Pred accept) {
    for (SongData* row : InSortOrder())
        if (!SongChoice::Hidden(*row) && !SongChoice::Unlocked(*row) && row->LockType() != LOCKTYPE::OPEN &&
            accept(*row))
            return row;
    return nullptr;
}

void Unlock(SongData& song) { song.SetIsUnLock(1); }
}  // namespace

bool SongChoice::Hidden(const SongData& s) { return s.UnlockType == SongData::kHiddenUnlockType; }
bool SongChoice::Unlocked(const SongData& s) { return s.IsUnLock() == 1; }
// An OPEN row counts as playable without its unlock flag being set, so Playable and Unlocked are
// not interchangeable.
bool SongChoice::Playable(const SongData& s) { return Unlocked(s) || s.LockType() == LOCKTYPE::OPEN; }

SongData* SongChoice::GetFirstSong(std::vector<SongData>& rows) {
    for (SongData& row : rows)
        if (!Hidden(row)) return &row;
    return nullptr;
}

SongData* SongChoice::GetFirstSong(const std::vector<SongData*>& rows) {
    // Null entries are skipped here and in GetLastSong.
    for (SongData* row : rows)
        if (row && !Hidden(*row)) return row;
    return nullptr;
}

SongData* SongChoice::GetLastSong(const std::vector<SongData*>& rows) {
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (*it && !Hidden(**it)) return *it;
    return nullptr;
}

SongData* SongChoice::GetNextSong(const SongData* song) {
    if (SongData* next = FirstInTable([&](const SongData& r) { return !Hidden(r) && After(r, song) && Playable(r); }))
        return next;
    // Wraps round to the start of the table; this fallback does not ask whether the row is
    // playable.
    return GetFirstSong(Rows());
}

// Has no fallback of its own: nullptr tells GetNextSong3 and the settle rules to try their second
// choice. It asks for Unlocked, so an OPEN row whose flag is not set is passed over.
SongData* SongChoice::GetNextSong1(const SongData* song) {
    return FirstInTable(
        [&](const SongData& r) { return !Hidden(r) && After(r, song) && Unlocked(r) && NeverPlayed(r); });
}

SongData* SongChoice::GetNextSong2(const SongData* song) {
    std::vector<SongData*> playable;
    for (SongData& row : Rows())
        if (!Hidden(row) && Playable(row)) playable.push_back(&row);
    // This pass ignores `song`: a row earlier in the table, or the current song itself, can be
    // returned.
    for (SongData* row : playable)
        if (row->hasHardModeToPlay() == 0) return row;
    return GetNextSongData(playable, song);
}

SongData* SongChoice::GetNextSong3(const SongData* song) {
    if (SongData* next = GetNextSong1(song)) return next;
    return GetNextSong(song);
}

// Has a side effect: a locked DIAMOND row ends the walk and is unlocked, even when playable rows
// were already collected. The random draw happens only when the whole table has no such row.
SongData* SongChoice::GetNextSong4() {
    std::vector<SongData*> collected;
    for (SongData& row : Rows()) {
        if (Hidden(row)) continue;
        if (!Unlocked(row) && row.LockType() == LOCKTYPE::DIAMOND) {
            Unlock(row);
            return &row;
        }
        if (Playable(row)) collected.push_back(&row);
    }
    if (collected.empty()) return nullptr;
    return collected[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(collected.size())))];
}

// Works on list positions, not sort order. Entries must not be null when a song is given, as they
// are read without a check.
SongData* SongChoice::GetNextSongData(const std::vector<SongData*>& list, const SongData* song) {
    if (list.empty()) return nullptr;
    size_t k = 0;
    if (song) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (!Hidden(*list[i]) && list[i]->SongId == song->SongId) {
                k = i;
                break;
            }
        }
    }
    // In a list of three, a song at index 2 makes k + 1 equal 3 and wraps to the front. With no
    // match k stays 0, giving index 1; a list of one gives its only entry.
    return k + 1 < list.size() ? list[k + 1] : list.front();
}

SongData* SongChoice::GetNextSongSettle(const SongData* song) {
    if (SongData* next = GetNextSong1(song)) return next;
    return GetNextSong2(song);
}

SongData* SongChoice::GetNextSongSettle2(const SongData* song) {
    if (SongData* next = GetNextSong1(song)) return next;
    // Reaching this fallback can unlock a song, unlike GetNextSongSettle.
    return GetNextSong4();
}

SongData* SongChoice::GetNextSongSort(const SongData* song) {
    if (SongData* next = FirstInTable([&](const SongData& r) { return !Hidden(r) && After(r, song); })) return next;
    return GetFirstSong(Rows());
}

SongData* SongChoice::GetNextUnlockSong() {
    return FirstInTable([](const SongData& r) { return !Hidden(r) && Playable(r); });
}

SongData* SongChoice::GetSettleNextSong() {
    if (SongData* s = FirstInTable([](const SongData& r) { return !Hidden(r) && Playable(r) && NeverPlayed(r); }))
        return s;
    // The second choice is returned still locked; nothing is unlocked here.
    if (SongData* s = FirstInTable([](const SongData& r) {
            return !Hidden(r) && !Unlocked(r) && r.LockType() != LOCKTYPE::OPEN && r.LockType() != LOCKTYPE::Level;
        }))
        return s;
    return Rows().empty() ? nullptr : &Rows().front();
}

// Marks nothing, so repeated calls give the same row until it is unlocked or the table changes.
SongData* SongChoice::GetNextLockMusic() {
    return FirstLockedInSortOrder([](const SongData&) { return true; });
}

SongData* SongChoice::GetLockRewardMusic() {
    SongData* song = FirstLockedInSortOrder([](const SongData& r) { return r.IsUnUsed() == 0; });
    // The mark makes the next call move on to another row; once each candidate is marked, the
    // result is nullptr.
    if (song) song->SetIsUnUsed(1);
    return song;
}

SongData* SongChoice::GetRandomLockSong() {
    std::vector<SongData>& rows = Rows();
    if (rows.empty()) return nullptr;
    std::vector<SongData*> locked;
    for (SongData& row : rows)
        if (!Unlocked(row)) locked.push_back(&row);
    // The index is drawn over all rows, so a miss is a normal outcome. With 10 rows and 4 locked,
    // index 2 gives the third locked row and index 7 gives nullptr.
    const size_t index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rows.size())));
    return index < locked.size() ? locked[index] : nullptr;
}

// Nothing is drawn: the same table and current song give the same row. Without a current song the
// id compared is 0.
SongData* SongChoice::GetRandomSong(const SongData* current) {
    const int currentId = current ? current->SongId : 0;
    if (SongData* s = FirstInTable([&](const SongData& r) { return !Hidden(r) && r.SongId != currentId; })) return s;
    return Rows().empty() ? nullptr : &Rows().front();
}

SongData* SongChoice::GetRecommendedMusic() {
    SongDataManager* songs = SongDataManager::Instance();
    SongData* daily = songs->GetDailySong();
    // One test covers two outcomes: a missing daily song returns nullptr and ends the search, a
    // locked one is the recommendation. The steps below run only when the daily song is already
    // unlocked.
    if (!daily || !Unlocked(*daily)) return daily;
    for (SongData* hot : songs->GetTabSongs(SONGTYPE::HOT))
        if (Recommendable(*hot)) return hot;
    for (SongData* row : InSortOrder())
        if (Recommendable(*row)) return row;
    SongData* last = songs->GetItem(DataManager::LastPlaySongId());
    if (!last) return GetFirstSong(songs->GetAllItem());
    return GetNextSong(last);
}

std::vector<SongData*> SongChoice::GetRecommendedSongList() {
    SongDataManager* songs = SongDataManager::Instance();
    // Keyed by song id, so no song enters twice; the values come back in the order they went in.
    QelFrame::Collections::OrderedDictionary<int, SongData*> chosen(64);
    // The first add fixes a song's place, so the order of the passes below is the priority: a
    // daily song that is also in the hot tab stays at the front.
    auto add = [&](SongData* song) {
        if (song && !chosen.ContainsKey(song->SongId)) chosen.Add(song->SongId, song);
    };
    SongData* daily = songs->GetDailySong();
    if (daily && !Unlocked(*daily)) add(daily);
    for (SongData* hot : songs->GetTabSongs(SONGTYPE::HOT))
        if (!Unlocked(*hot)) add(hot);
    // Sorted once and used by both passes, which differ only in the lock test.
    const std::vector<SongData*> ordered = InSortOrder();
    for (SongData* row : ordered)
        if (!Unlocked(*row) && !Hidden(*row)) add(row);
    for (SongData* row : ordered)
        if (Unlocked(*row) && !Hidden(*row)) add(row);
    const auto values = chosen.Values();
    return std::vector<SongData*>(values.begin(), values.end());
}

SongData* SongChoice::TryUnlockLevelSong(int level) {
    // Only the first visible row of the level is looked at. If two rows have level 5 and the first
    // is already unlocked, the result is nullptr even when the second is locked. The player's own
    // level is not checked here.
    SongData* song = FirstInTable([&](const SongData& r) { return !Hidden(r) && r.Level == level; });
    if (!song || Unlocked(*song)) return nullptr;
    Unlock(*song);
    return song;
}

// Safe to repeat, since rows already unlocked are passed over. The comparison includes equality:
// at player level 5, a level 5 row opens.
void SongChoice::CheckLevelSong() {
    const int playerLevel = UnlockLinks::PlayerLevel();
    for (SongData& row : Rows())
        if (row.UnlockType == static_cast<int>(LOCKTYPE::Level) && !Unlocked(row) && row.Level <= playerLevel)
            Unlock(row);
}
