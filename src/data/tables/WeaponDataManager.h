#pragma once
// The weapons: table "WeaponData".
#include <string>

#include "data/TableManager.h"
#include "data/tables/WeaponData.h"

class WeaponDataManager : public TableManager<WeaponData, WeaponDataManager> {
public:
    static std::string GetTableName() { return "WeaponData"; }

    // Rows that are unlocked, plus rows that are not but whose own lock kind ("Weapon_<Id>_LockType") is OPEN.
    int GetUnlockCount() const;
    // The first row whose UnlockType is 8; nullptr when none.
    WeaponData* GetInsertWeapon() const;
};
RINGBEAT_EXTERN_TABLE_MANAGER(WeaponDataManager)
