#pragma once
// The record of ad-paid shop items, kept in the encrypted store under "shopinchina" as a JSON array of
// {"productId", "shoptype", "playerAdTimes", "NeedAdTimes"} objects in list order. A missing or broken
// record is replaced by the default list (diamond1..3, revivecoin1..3 needing 1, 2 and 4 ads).
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/ShopItemData.h"

class ShopInChina {
public:
    static constexpr std::string_view kStoreKey = "shopinchina";

    std::vector<ShopItemData> shopAdDatas;

    // Reads the stored record (run once at start-up).
    void Init() { ReadData(); }
    void ReadData();
    void RecordData() const;
    // One more ad watched towards the item: true (and the count back to 0) when that earns the item; false
    // while more ads are needed, or when no item has that product id.
    bool AddAdTimes(std::string_view productId);
    // "0" for an unknown product, "1" for an item needing one ad, else "<watched>/<needed>" (e.g. "1/4").
    std::string GetAdTimes(std::string_view productId) const;

    static std::vector<ShopItemData> DefaultList();

private:
    ShopItemData* Find(std::string_view productId);
    const ShopItemData* Find(std::string_view productId) const;
};
