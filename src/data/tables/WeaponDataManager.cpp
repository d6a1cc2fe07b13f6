/*
 * Answers two questions about the weapon table by walking its rows: how many count as unlocked and
 * which is the insert weapon.
 */
#include "data/tables/WeaponDataManager.h"

#include "data/TableManagerFactory.h"

int WeaponDataManager::GetUnlockCount() const { return UnlockItem::CountUnlocked(GetAllItem()); }

WeaponData* WeaponDataManager::GetInsertWeapon() const {
    for (WeaponData& row : GetAllItem())
        if (row.UnlockType == WeaponData::kInsertUnlockType) return &row;
    return nullptr;
}

RINGBEAT_TABLE_MANAGER(WeaponDataManager)
