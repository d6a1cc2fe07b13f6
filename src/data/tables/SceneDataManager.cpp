/*
 * Chooses the scene that follows a given one: by table order, at random, or by the row's own link
 * with table order as the fallback.
 */
#include "data/tables/SceneDataManager.h"

#include "data/TableManagerFactory.h"

#include <vector>

#include "engine/core/Random.h"

int SceneDataManager::GetNextScene(int current) const {
    const std::vector<SceneData>& rows = GetAllItem();
    if (rows.empty()) return 0;
    size_t position = 0;  // counted from 1; 0 = not found
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Id == current) position = i + 1;
    }
    // The position counted from 1 is already the index of the following row. With 5 rows, a match
    // in the third gives index 3, the fourth row; a match in the last gives 5 % 5 = 0, the first.
    return rows[position % rows.size()].Id;
}

int SceneDataManager::GetLevelRangeNextScene(int current) const {
    std::vector<int> candidates;
    for (const SceneData& row : GetAllItem()) {
        if (row.Id != current) candidates.push_back(row.Id);
    }
    // Leaving here keeps Range from being asked to draw from an empty list.
    if (candidates.empty()) {
        if (GetAllCount() == 0) return 0;
        GameLog::Warn("No other scene than {0} to move to", current);
        return current;
    }
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

int SceneDataManager::GetLevelNextScene(int current) const {
    // A missing current row and a NextScene of 0 fall through silently; only a link to a missing
    // row is logged.
    if (const SceneData* row = GetItem(current); row && row->NextScene != 0) {
        if (const SceneData* next = GetItem(row->NextScene)) return next->Id;
        GameLog::Error("Next Scene is null");
    }
    return GetNextScene(current);
}

RINGBEAT_TABLE_MANAGER(SceneDataManager)
