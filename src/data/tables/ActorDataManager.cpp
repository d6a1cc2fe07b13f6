/*
 * Picks the character table by channel and answers unlock queries by going over its rows.
 */
#include "data/tables/ActorDataManager.h"

#include "data/TableManagerFactory.h"

#include "data/DataManager.h"

std::string ActorDataManager::GetTableName() {
    return DataManager::RoleChannel() ? "ActorData_backup_107" : "ActorData_backup";
}

int ActorDataManager::GetUnlockCount() const { return UnlockItem::CountUnlocked(GetAllItem()); }

ActorData* ActorDataManager::GetUnlockData(int excludedId) const {
    // Unlock state is asked of the rows at each call, so the answer moves on as characters are
    // unlocked.
    for (ActorData& row : GetAllItem())
        if (!row.IsUnlock() && row.Id != excludedId) return &row;
    return nullptr;
}

RINGBEAT_TABLE_MANAGER(ActorDataManager)
