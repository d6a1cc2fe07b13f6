#pragma once
// The boards: table "BoardData".
#include <string>

#include "data/TableManager.h"
#include "data/tables/CircleData.h"

class CircleDataManager : public TableManager<CircleData, CircleDataManager> {
public:
    static std::string GetTableName() { return "BoardData"; }

    // Rows that are unlocked, plus rows that are not but whose lock kind is OPEN.
    int GetUnlockCount() const;
};
RINGBEAT_EXTERN_TABLE_MANAGER(CircleDataManager)
