#pragma once
// The scenes: table "SceneData_random".
#include <string>

#include "data/TableManager.h"
#include "data/tables/SceneData.h"

class SceneDataManager : public TableManager<SceneData, SceneDataManager> {
public:
    static std::string GetTableName() { return "SceneData_random"; }
};
