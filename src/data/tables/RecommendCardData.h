#pragma once
// One row of the table "RecommendCardData": a rotating recommendation card of the home screen.
#include <string>

#include "data/ITableItem.h"
#include "data/TableFields.h"

class SongData;

class RecommendCardData : public ITableItem {
public:
    int Id = 0;
    // 0: the recommended song; 6: a random locked song of its list; other: the first locked song of its list.
    int Type = 0;
    std::string SongId;  // name of the SongConfig column whose id list the card draws from
    std::string WndName;
    int Cost = 0;
    int SortId = 0;
    float WaitTime = 0.0f;
    std::string PrefabName;

    int Key() const override { return Id; }
    // Card order: SortId, then Id. 1 when this row comes after `other`, -1 otherwise.
    int CompareTo(const RecommendCardData& other) const;

    // The card's song (none when the catalogue has nothing to offer).
    SongData* GetSongData() const;

    template <typename T>
    static void RegisterFields(TableFields<T>& f) {
        f.Add("Id", &RecommendCardData::Id);
        f.Add("Type", &RecommendCardData::Type);
        f.Add("SongId", &RecommendCardData::SongId);
        f.Add("WndName", &RecommendCardData::WndName);
        f.Add("Cost", &RecommendCardData::Cost);
        f.Add("SortId", &RecommendCardData::SortId);
        f.Add("WaitTime", &RecommendCardData::WaitTime);
        f.Add("PrefabName", &RecommendCardData::PrefabName);
    }
};
