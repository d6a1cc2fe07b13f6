/*
 * Binds GiftData rows to their table name; the lookups come from the TableManager base.
 */
#pragma once
// The gifts of "GiftData".
#include <string>

#include "data/TableManager.h"
#include "data/tables/GiftData.h"

class GiftDataManager : public TableManager<GiftData, GiftDataManager> {
public:
    static std::string GetTableName() { return "GiftData"; }
};
RINGBEAT_EXTERN_TABLE_MANAGER(GiftDataManager)
