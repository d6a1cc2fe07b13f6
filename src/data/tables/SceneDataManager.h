#pragma once
// The scenery table "SceneData_random" and the level order of its scenes.
#include <string>

#include "data/TableManager.h"
#include "data/tables/SceneData.h"

class SceneDataManager : public TableManager<SceneData, SceneDataManager> {
public:
    static std::string GetTableName() { return "SceneData_random"; }

    // The id after `current` in table order, wrapping from the last row to the first; the first row's id
    // when `current` is in no row (of repeated ids the last counts). 0 for an empty table.
    int GetNextScene(int current) const;
    // A row id drawn uniformly (engine random) among the rows whose id differs from `current`. With no
    // such row: `current` itself (logged), or 0 for an empty table.
    int GetLevelRangeNextScene(int current) const;
    // The row's NextScene when it names an existing row; otherwise GetNextScene ("Next Scene is null" is
    // logged when NextScene names a missing row).
    int GetLevelNextScene(int current) const;
};
RINGBEAT_EXTERN_TABLE_MANAGER(SceneDataManager)
