/*
 * Sets up a small weapon table and a shop table that refers to it, then checks the order of the
 * shop list. The comparer is tried on single pairs first and then handed to a sort over all the
 * rows.
 */
#include "data/tables/ShopData.h"

#include <algorithm>

#include "core/CryptoPrefs.h"
#include "data/tables/shopDataManager.h"
#include "TableTextTest.h"

namespace {

class ShopDataTest : public datatest::TableTextTest {
protected:
    void SetUp() override {
        datatest::TableTextTest::SetUp();
        Table("WeaponData", "Id\tUnlockType\tUnlockNum\tName",
              {"4001\t0\t0\ta", "4002\t2\t3\tb", "4003\t5\t0\tc", "4004\t1\t100\td", "4006\t5\t0\te"});
        Table("ShopData", "dataType\tid\tproductID",
              {"equipment\t1\t4001", "equipment\t2\t4002", "equipment\t3\t4003", "equipment\t4\t4004",
               "equipment\t5\t4006", "equipment\t6\tnone", "equipment\t7\t9999"});
    }
    // Dereferences the lookup unchecked, so id must be one of the rows 1 to 7 set up above.
    ShopData& Row(int id) { return *shopDataManager::Instance()->GetItem(id); }
};

}  // namespace

TEST_F(ShopDataTest, ComparerOrdersByUnlockKindThenLockStateThenProductId) {
    ShopData::SongDataCamparer cmp;
    // Marks 4001 as unlocked; 4002 and 4004 get no such entry and count as locked, which the
    // lock-state cases depend on.
    CryptoPrefs::SetInt("Weapon_4001_isUnlock", 1);
    struct Case {
        int x, y, expected;
    };
    for (Case c : {Case{3, 1, -1}, Case{1, 3, 1},  // UnlockType 5 first
                   Case{3, 5, -1}, Case{5, 3, 1},  // both 5: product id
                   Case{2, 1, -1}, Case{1, 2, 1},  // locked before unlocked
                   Case{2, 4, -1}, Case{4, 2, 1},  // both locked: product id
                   Case{1, 6, -1}, Case{1, 7, -1},  // y names no weapon: x first
                   Case{6, 1, 1}, Case{6, 7, -1}, Case{7, 6, -1}, Case{1, 1, 1}}) {
        EXPECT_EQ(cmp.Compare(Row(c.x), Row(c.y)), c.expected) << c.x << " vs " << c.y;
    }

    std::vector<ShopData> rows = shopDataManager::Instance()->GetAllItem();
    std::stable_sort(rows.begin(), rows.end(), cmp);
    std::vector<std::string> order;
    for (const ShopData& r : rows) order.push_back(r.productID);
    // Both weapons of type 5 lead, then locked 4002 and 4004, then unlocked 4001; the two rows
    // naming no weapon end the list in table order.
    EXPECT_EQ(order, (std::vector<std::string>{"4003", "4006", "4002", "4004", "4001", "none", "9999"}));
}
