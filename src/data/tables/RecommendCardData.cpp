/*
 * Orders the recommendation cards and finds the song each one offers, falling back step by step
 * when its list has no locked song.
 */
#include "data/tables/RecommendCardData.h"

#include "data/SongChoice.h"
#include "data/tables/SongConfigManager.h"
#include "data/tables/SongDataManager.h"
#include "engine/core/Random.h"

// SortId 2 comes after SortId 1; with equal SortIds, Id 4 comes before Id 7.
int RecommendCardData::CompareTo(const RecommendCardData& other) const {
    if (SortId != other.SortId) return SortId > other.SortId ? 1 : -1;
    return Id > other.Id ? 1 : -1;
}

SongData* RecommendCardData::GetSongData() const {
    if (Type == 0) return SongChoice::GetRecommendedMusic();
    SongDataManager* songs = SongDataManager::Instance();
    std::vector<int> ids;
    // Without a current config the list stays empty and the catalogue's first song is used.
    if (const SongConfig* config = SongConfigManager::Instance()->GetCurrent()) ids = config->GetFiledData(SongId);
    std::vector<SongData*> locked;
    for (int id : ids) {
        SongData* row = songs->GetItem(id);
        if (row && row->IsUnLock() != 1) locked.push_back(row);
    }
    if (!locked.empty()) {
        if (Type == 6) return locked[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))];
        return locked.front();
    }
    // With no locked song left, the last id of the list is offered if it has a row.
    if (!ids.empty()) {
        if (SongData* last = songs->GetItem(ids.back())) return last;
    }
    return SongChoice::GetFirstSong(songs->GetAllItem());
}
