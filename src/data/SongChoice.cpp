#include "data/SongChoice.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/tables/SongDataManager.h"

namespace {
bool Hidden(const SongData& s) { return s.UnlockType == SongData::kHiddenUnlockType; }
bool Recommendable(const SongData& s) { return s.SongId != SongChoice::kNeverRecommended && s.IsUnLock() != 1; }
}  // namespace

SongData* SongChoice::GetFirstSong(std::vector<SongData>& rows) {
    for (SongData& row : rows)
        if (!Hidden(row)) return &row;
    return nullptr;
}

SongData* SongChoice::GetNextSong(const SongData* song) {
    std::vector<SongData>& rows = SongDataManager::Instance()->GetAllItem();
    size_t start = 0;
    if (song) {
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].SongId == song->SongId) {
                start = i + 1;
                break;
            }
        }
    }
    for (size_t i = start; i < rows.size(); ++i)
        if (!Hidden(rows[i]) && rows[i].IsUnLock() == 1) return &rows[i];
    return GetFirstSong(rows);
}

SongData* SongChoice::GetRecommendedMusic() {
    SongDataManager* songs = SongDataManager::Instance();
    SongData* daily = songs->GetDailySong();
    if (!daily) return nullptr;
    if (daily->IsUnLock() != 1) return daily;
    for (SongData* hot : songs->GetTabSongs(SONGTYPE::HOT))
        if (Recommendable(*hot)) return hot;
    std::vector<SongData*> ordered;
    for (SongData& row : songs->GetAllItem()) ordered.push_back(&row);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const SongData* a, const SongData* b) { return SongData::Before(*a, *b); });
    for (SongData* row : ordered)
        if (Recommendable(*row)) return row;
    SongData* last = songs->GetItem(DataManager::LastPlaySongId());
    if (!last) return GetFirstSong(songs->GetAllItem());
    return GetNextSong(last);
}
