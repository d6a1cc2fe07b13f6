/*
 * Finds an offer by scanning for its productID; this GetItem hides the base lookup by key.
 */
#include "data/tables/ShopSkinDataManager.h"

#include "data/TableManagerFactory.h"

ShopSkinData* ShopSkinDataManager::GetItem(int productId) const {
    for (ShopSkinData& row : GetAllItem())
        if (row.productID == productId) return &row;
    return nullptr;
}

RINGBEAT_TABLE_MANAGER(ShopSkinDataManager)
