#pragma once
// The ring skins: table "RingSkinData".
#include <string>

#include "data/TableManager.h"
#include "data/tables/RingSkinData.h"

class RingSkinDataManager : public TableManager<RingSkinData, RingSkinDataManager> {
public:
    static std::string GetTableName() { return "RingSkinData"; }

    // Rows that are unlocked, plus rows that are not but whose lock kind is OPEN.
    int GetUnlockCount() const;
};
RINGBEAT_EXTERN_TABLE_MANAGER(RingSkinDataManager)
