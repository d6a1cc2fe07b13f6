/*
 * Checks how the attributes of the equipped character, weapon and board change a base value, and
 * which of these items are listed as contributing. The fixture ships three small tables, and each
 * test then selects ids through DataManager before it asks the AttributeManager singleton. A
 * second set of ids, for previewed items, feeds a separate list method.
 */
#include "data/AttributeManager.h"

#include "UnlockTestSupport.h"
#include "data/DataManager.h"
#include "data/tables/UnlockItem.h"

namespace {

class AttributeManagerTest : public datatest::UnlockTest {
protected:
    void SetUp() override {
        UnlockTest::SetUp();
        // Special names the attribute (1 diamond, 2 score, 3 star, 4 heart) and SpecialNum its
        // amount. A character with 0 counts for any attribute asked for, while a weapon with 0
        // gives nothing, which is why no_bonus carries a conspicuous 40.
        ShipTable("ActorData_backup", "Id\tName\tSpecial\tSpecialNum",
                  {"4002\tplain\t0\t0", "4010\tscorer\t2\t30", "4011\tall_rounder\t0\t10"});
        ShipTable("WeaponData", "Id\tName\tSpecial\tSpecialNum",
                  {"4001\theart_weapon\t4\t5", "4003\tno_bonus\t0\t40", "4004\tgem_weapon\t1\t50"});
        ShipTable("BoardData", "Id\tName\tSpecial\tSpecialNum", {"4001\tscore_board\t2\t20", "4005\tstar_board\t3\t2"});
    }
    // Ids are stored without a row having to exist; BonusArithmetic relies on this with 9999.
    static void Equip(int actor, int weapon, int board) {
        DataManager::SetSelectedPlayerId(actor);
        DataManager::SetSelectedWeaponId(weapon);
        DataManager::SetSelectedCircleSkinId(board);
    }
    static std::vector<std::string> Names(const std::vector<UnlockItem*>& items) {
        std::vector<std::string> names;
        // Each pointer is dereferenced, so an id without a row must be left out of the list rather
        // than added as null.
        for (const UnlockItem* item : items) names.push_back(item->Name);
        return names;
    }
    AttributeManager* Attributes() { return AttributeManager::Instance(); }
};

}  // namespace

// Percentages are summed before they are applied: 30 and 20 turn 1000 into 1500, not 1.3 * 1.2 *
// 1000 = 1560. For Star, the character's 10 and the board's 2 make 112, and the weapon's 40 is
// ignored. Fractions are dropped, so 1498.5 becomes 1498.
TEST_F(AttributeManagerTest, BonusArithmetic) {
    struct Case {
        int actor, weapon, board, base;
        AttrType attr;
        int expected;
    } cases[] = {
        {4002, 4001, 4001, 1000, AttrType::Score, 1200},   // the board's 20 %
        {4002, 4001, 4001, 100, AttrType::Heart, 105},     // health adds the weapon's 5
        {4002, 4004, 4005, 7, AttrType::Diamond, 10},      // 10.5 rounded down
        {4010, 4004, 4001, 1000, AttrType::Score, 1500},   // character 30 % and board 20 %
        {4011, 4003, 4005, 100, AttrType::Star, 112},      // a character without an attribute counts for all
        {4002, 4001, 4001, 1000, AttrType::None, 1000},
        {4010, 4001, 4001, 999, AttrType::Score, 1498},    // 1.5 * 999 = 1498.5
        {4002, 9999, 9999, 500, AttrType::Score, 500},     // ids without rows add nothing
    };
    for (const Case& c : cases) {
        Equip(c.actor, c.weapon, c.board);
        EXPECT_EQ(Attributes()->GetAttrAddAfter(c.base, c.attr), c.expected)
            << c.actor << " " << c.weapon << " " << c.board << " attr " << static_cast<int>(c.attr);
    }
}

TEST_F(AttributeManagerTest, AllListsTheCharacterAndOnlyItemsWithAnAttribute) {
    // The weapon here has no attribute, so it is missing from the list although it is equipped.
    Equip(4010, 4003, 4005);
    std::vector<UnlockItem*> items;
    Attributes()->GetAttrAddList(&items, AttrType::ALL);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"scorer", "star_board"}));
    items.clear();
    Attributes()->GetAttrAddList(&items, AttrType::Heart);  // the scorer's attribute is Score
    EXPECT_TRUE(items.empty());
    Attributes()->GetAttrAddList(nullptr, AttrType::ALL);  // no list: nothing to do
}

TEST_F(AttributeManagerTest, TheListIsAppendedTo) {
    Equip(4002, 4001, 4001);
    std::vector<UnlockItem*> items;
    Attributes()->GetAttrAddList(&items, AttrType::Score);
    Attributes()->GetAttrAddList(&items, AttrType::Heart);
    // The second call neither clears the list nor removes duplicates, so the character with no
    // attribute of its own appears once per call. A caller that wants a fresh list has to clear it
    // first.
    EXPECT_EQ(Names(items), (std::vector<std::string>{"plain", "score_board", "plain", "heart_weapon"}));
}

TEST_F(AttributeManagerTest, PreviewListUsesThePreviewedItems) {
    // The equipped ids differ from the previewed ones, so reading the wrong set would give other
    // names.
    Equip(4002, 4001, 4001);
    DataManager::SetSelectedTempShowPlayerId(4010);
    DataManager::SetSelectedTempShowWeaponId(4004);
    DataManager::SetSelectedTempShowCircleSkinId(4005);
    std::vector<UnlockItem*> items;
    Attributes()->GetAttrAddListTemp(&items, AttrType::ALL);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"scorer", "gem_weapon", "star_board"}));
    // On a fresh install the weapon preview is an actor id (4002), which names no weapon here.
    DataManager::SetSelectedTempShowWeaponId(DataManager::GetDefaultPlayerId());
    items.clear();
    Attributes()->GetAttrAddListTemp(&items, AttrType::ALL);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"scorer", "star_board"}));
}
