#include "data/tables/ActorDataManager.h"

#include "data/DataManager.h"

std::string ActorDataManager::GetTableName() {
    return DataManager::RoleChannel() ? "ActorData_backup_107" : "ActorData_backup";
}

int ActorDataManager::GetUnlockCount() const {
    int count = 0;
    for (const ActorData& row : GetAllItem())
        if (row.PrepareUnlock() || row.LockType() == ToInt(SkinLockType::OPEN)) ++count;
    return count;
}

ActorData* ActorDataManager::GetUnlockData(int excludedId) const {
    for (ActorData& row : GetAllItem())
        if (!row.IsUnlock() && row.Id != excludedId) return &row;
    return nullptr;
}
