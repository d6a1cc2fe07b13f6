#pragma once
// The holiday missions of "MissionData" (the mission counter uses ids 1001 to 1004).
#include <string>

#include "data/TableManager.h"
#include "data/tables/MissionData.h"

class MissionDataManager : public TableManager<MissionData, MissionDataManager> {
public:
    static std::string GetTableName() { return "MissionData"; }
};
RINGBEAT_EXTERN_TABLE_MANAGER(MissionDataManager)
