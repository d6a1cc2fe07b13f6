#pragma once
// One ad-paid shop item: how many rewarded ads the player has watched towards it and how many it needs.
#include <string>

class ShopItemData {
public:
    std::string productId;
    int shoptype = 0;
    int playerAdTimes = 0;  // ads watched towards the item
    int NeedAdTimes = 0;    // ads needed for one item

    bool operator==(const ShopItemData&) const = default;
};
