#include "data/tables/RingSkinDataManager.h"

int RingSkinDataManager::GetUnlockCount() const {
    int count = 0;
    for (const RingSkinData& row : GetAllItem())
        if (row.PrepareUnlock() || row.LockType() == ToInt(SkinLockType::OPEN)) ++count;
    return count;
}
