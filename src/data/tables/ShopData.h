#pragma once
// A shop item of "ShopData".
#include <string>

#include "data/ITableItem.h"
#include "data/TableFields.h"
#include "data/tables/ShopDataType.h"

class ShopData : public ITableItem {
public:
    ShopDataType dataType = ShopDataType::character;
    int id = 0;
    std::string productID;  // the product id; for equipment a weapon id in decimal

    int Key() const override { return id; }

    // Orders shop rows by their weapons (productID as a weapon id): weapons of UnlockType 5 first; between two
    // weapons of other unlock types, locked before unlocked; otherwise the smaller product id first. A row
    // whose product id names no weapon goes after the rows that do.
    struct SongDataCamparer {
        // -1 when x comes first, else 1; never 0.
        int Compare(const ShopData& x, const ShopData& y) const;
        // A strict order for sorting built on Compare (rows Compare cannot tell apart are equal).
        bool operator()(const ShopData& x, const ShopData& y) const;
    };

    static void RegisterFields(TableFields<ShopData>& f) {
        f.Add("dataType", &ShopData::dataType);
        f.Add("id", &ShopData::id);
        f.Add("productID", &ShopData::productID);
    }
};
