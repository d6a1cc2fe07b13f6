#include "data/tables/ShopSkinDataManager.h"

ShopSkinData* ShopSkinDataManager::GetItem(int productId) const {
    for (ShopSkinData& row : GetAllItem())
        if (row.productID == productId) return &row;
    return nullptr;
}
