/*
 * Hands the ring rows to the unlock count shared by unlockable items.
 */
#include "data/tables/RingSkinDataManager.h"

#include "data/TableManagerFactory.h"

int RingSkinDataManager::GetUnlockCount() const { return UnlockItem::CountUnlocked(GetAllItem()); }

RINGBEAT_TABLE_MANAGER(RingSkinDataManager)
