/*
 * Sends the id to one of three table managers by kind. The full row headers are needed here for
 * the row pointers to convert to UnlockItem.
 */
#include "data/SkinItemLookup.h"

#include "data/tables/ActorDataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/WeaponDataManager.h"

UnlockItem* SkinItemLookup::GetSkinItemData(int id, int kind) {
    switch (kind) {
        case 1:
            return ActorDataManager::Instance()->GetItem(id);
        case 2:
            return CircleDataManager::Instance()->GetItem(id);
        case 3:
            return WeaponDataManager::Instance()->GetItem(id);
        default:
            return nullptr;
    }
}
