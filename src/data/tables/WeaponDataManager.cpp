#include "data/tables/WeaponDataManager.h"

int WeaponDataManager::GetUnlockCount() const {
    int count = 0;
    for (const WeaponData& row : GetAllItem())
        if (row.PrepareUnlock() || row.LockType() == ToInt(SkinLockType::OPEN)) ++count;
    return count;
}

WeaponData* WeaponDataManager::GetInsertWeapon() const {
    for (WeaponData& row : GetAllItem())
        if (row.UnlockType == WeaponData::kInsertUnlockType) return &row;
    return nullptr;
}
