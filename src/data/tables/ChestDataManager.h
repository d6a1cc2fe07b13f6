/*
 * Binds ChestData rows to their table name, passing the class itself to TableManager as second
 * template argument.
 */
#pragma once
// The chest prizes of "ChestData".
#include <string>

#include "data/TableManager.h"
#include "data/tables/ChestData.h"

class ChestDataManager : public TableManager<ChestData, ChestDataManager> {
public:
    static std::string GetTableName() { return "ChestData"; }
};
RINGBEAT_EXTERN_TABLE_MANAGER(ChestDataManager)
