/*
 * Counts open boards by handing all rows to UnlockItem::CountUnlocked.
 */
#include "data/tables/CircleDataManager.h"

#include "data/TableManagerFactory.h"

int CircleDataManager::GetUnlockCount() const { return UnlockItem::CountUnlocked(GetAllItem()); }

RINGBEAT_TABLE_MANAGER(CircleDataManager)
