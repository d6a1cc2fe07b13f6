#include "data/tables/RingSkinDataManager.h"

int RingSkinDataManager::GetUnlockCount() const { return UnlockItem::CountUnlocked(GetAllItem()); }
