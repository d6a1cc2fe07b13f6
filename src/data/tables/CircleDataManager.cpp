#include "data/tables/CircleDataManager.h"

int CircleDataManager::GetUnlockCount() const {
    int count = 0;
    for (const CircleData& row : GetAllItem())
        if (row.PrepareUnlock() || row.LockType() == ToInt(SkinLockType::OPEN)) ++count;
    return count;
}
