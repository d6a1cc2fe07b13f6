#pragma once
// The characters: "ActorData_backup", or "ActorData_backup_107" when DataManager::RoleChannel() holds.
#include <string>

#include "data/TableManager.h"
#include "data/tables/ActorData.h"

class ActorDataManager : public TableManager<ActorData, ActorDataManager> {
public:
    static std::string GetTableName();

    // Rows that are unlocked, plus rows that are not but whose lock kind is OPEN.
    int GetUnlockCount() const;
    // The first row, in table order, that is not unlocked and whose Id is not `excludedId`; nullptr when none.
    ActorData* GetUnlockData(int excludedId) const;
};
RINGBEAT_EXTERN_TABLE_MANAGER(ActorDataManager)
