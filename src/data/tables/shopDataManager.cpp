/*
 * Looks up shop rows by id, product id or category. The constructor indexes the ids once, while
 * the two lookup methods scan the table on each call and hand out pointers to its rows.
 */
#include "data/tables/shopDataManager.h"

#include "data/TableManagerFactory.h"

shopDataManager::shopDataManager() {
    // try_emplace leaves an existing entry alone, which is what makes the first row win.
    for (ShopData& row : GetAllItem()) mshopGroups.try_emplace(row.id, &row);
}

ShopData* shopDataManager::GetShopDataByProductId(std::string_view productId) const {
    for (ShopData& row : GetAllItem()) {
        if (row.productID == productId) return &row;
    }
    return nullptr;
}

std::vector<ShopData*> shopDataManager::GetShopDataByType(ShopDataType type) const {
    std::vector<ShopData*> rows;
    for (ShopData& row : GetAllItem()) {
        if (row.dataType == type) rows.push_back(&row);
    }
    return rows;
}

RINGBEAT_TABLE_MANAGER(shopDataManager)
