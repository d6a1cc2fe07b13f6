/*
 * Ties RemoteData1 rows to their table name, which the base can reach through its second template
 * argument.
 */
#pragma once
// The tuning table "RemoteData1".
#include <string>

#include "data/TableManager.h"
#include "data/tables/RemoteData1.h"

class RemoteDataManager : public TableManager<RemoteData1, RemoteDataManager> {
public:
    static std::string GetTableName() { return "RemoteData1"; }
};
RINGBEAT_EXTERN_TABLE_MANAGER(RemoteDataManager)
