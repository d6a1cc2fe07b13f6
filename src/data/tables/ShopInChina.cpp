/*
 * Keeps the list of ad-paid items in memory and mirrors it as JSON in the encrypted store.
 * ReadData must fill the list before ads are counted, since AddAdTimes finds nothing in an empty
 * one. Each counted ad rewrites the whole record, so progress outlasts a restart.
 */
#include "data/tables/ShopInChina.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/CryptoPrefs.h"
#include "core/log/GameLog.h"

namespace {

// One stored item: an object whose absent members read as 0 or empty; a member of the wrong kind throws.
ShopItemData ItemFromJson(const nlohmann::json& j) {
    if (!j.is_object()) throw std::runtime_error("item is not an object");
    ShopItemData item;
    item.productId = j.value("productId", std::string());
    item.shoptype = j.value("shoptype", 0);
    item.playerAdTimes = j.value("playerAdTimes", 0);
    item.NeedAdTimes = j.value("NeedAdTimes", 0);
    return item;
}

}  // namespace

std::vector<ShopItemData> ShopInChina::DefaultList() {
    // Values follow the member order of ShopItemData: product id, shoptype, ads watched, ads
    // needed. Reordering those int members would silently swap the numbers.
    return {
        {"diamond1", 3, 0, 1},    {"diamond2", 3, 0, 2},    {"diamond3", 3, 0, 4},
        {"revivecoin1", 4, 0, 1}, {"revivecoin2", 4, 0, 2}, {"revivecoin3", 4, 0, 4},
    };
}

// Both paths append to shopAdDatas, so the list must be empty beforehand.
void ShopInChina::ReadData() {
    const std::string text = CryptoPrefs::GetString(kStoreKey, "");
    if (!text.empty()) {
        try {
            nlohmann::json j = nlohmann::json::parse(text);
            if (!j.is_array()) throw std::runtime_error("not an array");
            // Items are gathered aside, so an entry that throws halfway leaves none of its
            // predecessors mixed in with the defaults.
            std::vector<ShopItemData> items;
            for (const nlohmann::json& entry : j) items.push_back(ItemFromJson(entry));
            shopAdDatas.insert(shopAdDatas.end(), items.begin(), items.end());
            // A stored empty array counts as valid: the list stays empty and the defaults are not
            // used.
            return;
        } catch (const std::exception&) {
            GameLog::Error("catch shopchina error  use defualt data");
        }
    }
    std::vector<ShopItemData> defaults = DefaultList();
    shopAdDatas.insert(shopAdDatas.end(), defaults.begin(), defaults.end());
    // Saving at once replaces a broken record, so the next start reads a good one.
    RecordData();
}

void ShopInChina::RecordData() const {
    nlohmann::json j = nlohmann::json::array();
    for (const ShopItemData& item : shopAdDatas) {
        j.push_back({{"productId", item.productId},
                     {"shoptype", item.shoptype},
                     {"playerAdTimes", item.playerAdTimes},
                     {"NeedAdTimes", item.NeedAdTimes}});
    }
    CryptoPrefs::SetString(kStoreKey, j.dump());
}

// The pointer leads into shopAdDatas and holds only until that vector grows or is reassigned.
ShopItemData* ShopInChina::Find(std::string_view productId) {
    for (ShopItemData& item : shopAdDatas) {
        if (item.productId == productId) return &item;
    }
    return nullptr;
}

const ShopItemData* ShopInChina::Find(std::string_view productId) const {
    // The cast only shares the search loop, which changes nothing, and the result is const again.
    return const_cast<ShopInChina*>(this)->Find(productId);
}

bool ShopInChina::AddAdTimes(std::string_view productId) {
    ShopItemData* item = Find(productId);
    if (!item) return false;
    // With NeedAdTimes 4, three calls raise the count to 1, 2 and 3 and return false; the fourth
    // finds 3 + 1 < 4 untrue, resets the count and returns true. An item needing 1 is earned by
    // the first ad, its count never leaving 0.
    if (item->playerAdTimes + 1 < item->NeedAdTimes) {
        ++item->playerAdTimes;
        RecordData();
        return false;
    }
    item->playerAdTimes = 0;
    RecordData();
    return true;
}

std::string ShopInChina::GetAdTimes(std::string_view productId) const {
    const ShopItemData* item = Find(productId);
    if (!item) return "0";
    if (item->NeedAdTimes == 1) return "1";
    return std::to_string(item->playerAdTimes) + "/" + std::to_string(item->NeedAdTimes);
}
