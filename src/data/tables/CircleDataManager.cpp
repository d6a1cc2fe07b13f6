#include "data/tables/CircleDataManager.h"

int CircleDataManager::GetUnlockCount() const { return UnlockItem::CountUnlocked(GetAllItem()); }
