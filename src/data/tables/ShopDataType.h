#pragma once
// The categories of the shop table.
#include "data/TableFields.h"

enum class ShopDataType : int {
    character = 0,
    equipment = 1,  // productID holds a weapon id
    diamond = 2,
    revecoin = 3,
    level = 6,
};

inline constexpr EnumName<ShopDataType> kShopDataTypeNames[] = {
    {"character", ShopDataType::character}, {"equipment", ShopDataType::equipment},
    {"diamond", ShopDataType::diamond},     {"revecoin", ShopDataType::revecoin},
    {"level", ShopDataType::level},
};
constexpr TableEnum<ShopDataType> DescribeTableEnum(ShopDataType) { return {"ShopDataType", kShopDataTypeNames}; }
