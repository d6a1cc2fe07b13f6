/*
 * Ties the level rows to their table name; the class passes itself to TableManager, so the base
 * can reach the static GetTableName without a virtual call.
 */
#pragma once
// The player-level thresholds of "RewardData_lv".
#include <string>

#include "data/TableManager.h"
#include "data/tables/LvRewardData.h"

class LvRewardDataManager : public TableManager<LvRewardData, LvRewardDataManager> {
public:
    static std::string GetTableName() { return "RewardData_lv"; }
};
RINGBEAT_EXTERN_TABLE_MANAGER(LvRewardDataManager)
