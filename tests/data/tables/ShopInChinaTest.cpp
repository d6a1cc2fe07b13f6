/*
 * Runs the ad-paid shop list against the record it keeps in CryptoPrefs under the key shopinchina.
 * The tests leave that key unset, plant a broken text or plant a good one, then load the list and
 * look at the object, the stored text or both. Counts are written back after an ad, so a second
 * object built later must see them.
 */
#include "data/tables/ShopInChina.h"

#include <nlohmann/json.hpp>

#include "core/CryptoPrefs.h"
#include "support/TestSupport.h"

namespace {

class ShopInChinaTest : public testsupport::EngineTest {};

// Reads the saved record without going through ShopInChina, so a mistake in its reader cannot hide
// one in its writer. at() throws when a member is missing, so the record must hold all four
// members of each item.
std::vector<ShopItemData> Stored() {
    std::vector<ShopItemData> items;
    for (const auto& j : nlohmann::json::parse(CryptoPrefs::GetString("shopinchina"))) {
        items.push_back({j.at("productId").get<std::string>(), j.at("shoptype").get<int>(),
                         j.at("playerAdTimes").get<int>(), j.at("NeedAdTimes").get<int>()});
    }
    return items;
}

}  // namespace

TEST_F(ShopInChinaTest, FreshInstallGetsTheDefaultListAndStoresIt) {
    ShopInChina shop;
    shop.Init();
    const std::vector<ShopItemData> expected = {
        {"diamond1", 3, 0, 1},    {"diamond2", 3, 0, 2},    {"diamond3", 3, 0, 4},
        {"revivecoin1", 4, 0, 1}, {"revivecoin2", 4, 0, 2}, {"revivecoin3", 4, 0, 4},
    };
    EXPECT_EQ(shop.shopAdDatas, expected);
    EXPECT_EQ(Stored(), expected);
    EXPECT_FALSE(mLog.Contains("catch shopchina error"));
}

TEST_F(ShopInChinaTest, BrokenRecordsFallBackToTheDefaultList) {
    // In turn: text that does not parse, an object where a list is expected, a list of numbers,
    // and an item whose productId is a number.
    for (const char* broken : {"{not json", "{\"productId\":\"x\"}", "[1,2]", "[{\"productId\":5}]"}) {
        // Without this the error logged in the previous pass would satisfy the check below.
        mLog.Clear();
        CryptoPrefs::SetString("shopinchina", broken);
        ShopInChina shop;
        shop.ReadData();
        EXPECT_EQ(shop.shopAdDatas, ShopInChina::DefaultList()) << broken;
        EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "catch shopchina error  use defualt data")) << broken;
        EXPECT_EQ(Stored(), ShopInChina::DefaultList()) << broken;  // the broken record is replaced
    }
}

TEST_F(ShopInChinaTest, AStoredRecordIsReadBackInOrder) {
    CryptoPrefs::SetString("shopinchina",
                           R"([{"productId":"gold","shoptype":9,"playerAdTimes":2,"NeedAdTimes":5},
                               {"productId":"x","shoptype":3}])");
    ShopInChina shop;
    shop.Init();
    ASSERT_EQ(shop.shopAdDatas.size(), 2u);
    EXPECT_EQ(shop.shopAdDatas[0], (ShopItemData{"gold", 9, 2, 5}));
    EXPECT_EQ(shop.shopAdDatas[1], (ShopItemData{"x", 3, 0, 0}));  // absent members read as 0
    EXPECT_EQ(shop.GetAdTimes("gold"), "2/5");
}

TEST_F(ShopInChinaTest, AdCountsCycleAndPersist) {
    ShopInChina shop;
    shop.Init();
    EXPECT_EQ(shop.GetAdTimes("diamond3"), "0/4");
    EXPECT_FALSE(shop.AddAdTimes("diamond3"));
    EXPECT_EQ(shop.GetAdTimes("diamond3"), "1/4");
    EXPECT_FALSE(shop.AddAdTimes("diamond3"));
    EXPECT_FALSE(shop.AddAdTimes("diamond3"));
    EXPECT_EQ(shop.GetAdTimes("diamond3"), "3/4");
    EXPECT_TRUE(shop.AddAdTimes("diamond3"));  // the fourth ad earns the item
    EXPECT_EQ(shop.GetAdTimes("diamond3"), "0/4");

    EXPECT_FALSE(shop.AddAdTimes("diamond2"));
    ShopInChina reread;
    // diamond2 needs two ads, so the count of 1 reaches this second object only through the stored
    // record.
    reread.Init();
    EXPECT_EQ(reread.GetAdTimes("diamond2"), "1/2");  // stored after every ad

    // One-ad items earn at every ad and always show "1".
    EXPECT_EQ(shop.GetAdTimes("revivecoin1"), "1");
    EXPECT_TRUE(shop.AddAdTimes("revivecoin1"));
    EXPECT_TRUE(shop.AddAdTimes("revivecoin1"));

    // An unknown id earns nothing and reads as a plain 0, not as a fraction.
    EXPECT_FALSE(shop.AddAdTimes("nothing"));
    EXPECT_EQ(shop.GetAdTimes("nothing"), "0");
}
