#pragma once
// The shop's skin offers: table "ShopSkinData". GetItem here looks offers up by product id, not by key.
#include <string>

#include "data/TableManager.h"
#include "data/tables/ShopSkinData.h"

class ShopSkinDataManager : public TableManager<ShopSkinData, ShopSkinDataManager> {
public:
    static std::string GetTableName() { return "ShopSkinData"; }

    // The first row whose productID equals `productId`; nullptr when none. (The row by its key `id` is
    // TableManager::GetItem.)
    ShopSkinData* GetItem(int productId) const;
};
RINGBEAT_EXTERN_TABLE_MANAGER(ShopSkinDataManager)
