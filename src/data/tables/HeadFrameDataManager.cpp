/*
 * Finds the head frame that belongs to a player level by scanning the rows in table order.
 */
#include "data/tables/HeadFrameDataManager.h"

#include "data/TableManagerFactory.h"

#include "core/Tools.h"

HeadFrameData* HeadFrameDataManager::GetLevel(int level) const {
    for (HeadFrameData& row : GetAllItem())
        if (Tools::ParseInt(row.UnlockNum) == level) return &row;
    return nullptr;
}

RINGBEAT_TABLE_MANAGER(HeadFrameDataManager)
