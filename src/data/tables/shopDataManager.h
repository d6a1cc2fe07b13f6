#pragma once
// The shop table "ShopData".
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/TableManager.h"
#include "data/tables/ShopData.h"

class shopDataManager : public TableManager<ShopData, shopDataManager> {
public:
    static std::string GetTableName() { return "ShopData"; }

    shopDataManager();

    // The first row whose productID equals `productId` exactly; nullptr when none.
    ShopData* GetShopDataByProductId(std::string_view productId) const;
    // The rows of that category, in table order.
    std::vector<ShopData*> GetShopDataByType(ShopDataType type) const;

    std::map<int, ShopData*> mshopGroups;  // id -> the first row with that id
};
RINGBEAT_EXTERN_TABLE_MANAGER(shopDataManager)
