/*
 * Ties the reward rows to their table name; rows are keyed by `play`, so a lookup takes a number
 * of won songs, not a reward id.
 */
#pragma once
// The won-songs rewards of "RewardData_play_default".
#include <string>

#include "data/TableManager.h"
#include "data/tables/RewardData.h"

class RewardDataManager : public TableManager<RewardData, RewardDataManager> {
public:
    static std::string GetTableName() { return "RewardData_play_default"; }
};
RINGBEAT_EXTERN_TABLE_MANAGER(RewardDataManager)
