/*
 * Checks how a button model is derived from a table row: its type, text key, plain text, cost and
 * colour. The fixture ships small tables, a test sets the planet level and watched ads, builds a
 * BtnData from a row and compares it through ExpectModel. Building a model can also write to the
 * row, for example unlocking a weapon whose level is reached, so the row's lock state is checked
 * after the model is built. The tables differ in their rules, and the tests pin those differences
 * side by side.
 */
#include "ui/widgets/BtnData.h"

#include <gtest/gtest.h>

#include "ButtonFixtures.h"
#include "core/ConstantData.h"
#include "data/tables/ActorData.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ActorSkinData.h"
#include "data/tables/ActorSkinDataManager.h"
#include "data/tables/CircleData.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/RingSkinData.h"
#include "data/tables/RingSkinDataManager.h"
#include "data/tables/SceneData.h"
#include "data/tables/SceneDataManager.h"
#include "data/tables/WeaponData.h"
#include "data/tables/WeaponDataManager.h"

using engine::Color;

namespace {

// All four channels are zero, which is what a model holds when its row kind picks no colour.
constexpr Color kNone{0, 0, 0, 0};

struct Expected {
    BtnType type;
    std::string key;
    std::string txt;
    int cost;
    Color color;
};

// Uses EXPECT throughout, so one call can report several differing fields, and the trace says
// which row they belong to.
void ExpectModel(const BtnData& m, const Expected& e, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(m.btnType, e.type);
    EXPECT_EQ(m.localizationKey, e.key);
    EXPECT_EQ(m.btnTxt, e.txt);
    EXPECT_EQ(m.cost, e.cost);
    EXPECT_EQ(m.btnColor, e.color);
}

class BtnDataTest : public buttontest::ButtonTest {
protected:
    void SetUp() override {
        // The base setup comes first, then the tables, and the skin manager's Init last, once its
        // table is in place.
        ButtonTest::SetUp();
        const std::string unlockFields = "Id\tUnlockType\tUnlockNum\tName";
        // Columns are id, lock kind, lock value and name. For weapons kind 0 is open, 1 costs
        // diamonds, 2 takes ads and 4 needs a planet level; 7 stands for a kind the model does not
        // know.
        Ship("Tables/WeaponData.txt",
             datatest::TableText(unlockFields, {"4001\t0\t\topen", "4002\t1\t120\tpriced", "4003\t2\t3\tads",
                                                "4004\t4\t6\tfar_level", "4005\t4\t5\tnear_level",
                                                "4006\t7\t\tunknown", "4007\t4\t5|9\ttwo_numbers"}));
        Ship("Tables/ActorData_backup.txt",
             datatest::TableText(unlockFields, {"101\t1\t300\tpriced", "102\t2\t3\tads", "103\t4\t5\tlevel"}));
        Ship("Tables/BoardData.txt",
             datatest::TableText(unlockFields,
                                 {"201\t0\t\topen", "202\t2\t3\tads", "203\t7\t\tunknown", "204\t4\t5\tlevel"}));
        Ship("Tables/RingSkinData.txt", datatest::TableText(unlockFields, {"301\t4\t5\tlevel"}));
        // Both skins belong to character 101. Row 51 with AvatarType 0 acts as the default skin
        // that row 52 waits for.
        Ship("Tables/ActorSkinData.txt",
             datatest::TableText("Id\tUnlockType\tUnlockNum\tActorId\tAvatarType",
                                 {"51\t0\t\t101\t0", "52\t1\t50\t101\t1"}));
        // Scenes number their locks differently: 1 is free, 2 costs diamonds and 3 takes an ad, so
        // a number cannot be carried over from the other tables.
        Ship("Tables/SceneData_random.txt",
             datatest::TableText("Id\tName\tLockType\tLockNum", {"1\tsea\t2\t300", "2\tsky\t1\t0", "3\tsun\t3\t0"}));
        ActorSkinDataManager::Instance()->Init();
    }
    // Returns the manager's own row, so a setter called through it affects later lookups. The id
    // must exist, because the pointer is dereferenced unchecked.
    static WeaponData& Weapon(int id) { return *WeaponDataManager::Instance()->GetItem(id); }
};

TEST_F(BtnDataTest, WeaponRowsByLockKind) {
    SetLevel(5);
    Weapon(4003).SetAdvCount(1);
    // The table gives this row kind 7, while its stored lock is set to 3. Finding 3 again
    // afterwards shows that the model left the row alone.
    Weapon(4006).SetLockType(3);
    struct Case {
        int id;
        Expected expected;
        // The value LockType() must have once the model is built. At level 5, weapon 4005 needs 5
        // and drops to 0, while 4004 needs 6 and keeps 4.
        int storedLock;
    } cases[] = {
        {4001, {BtnType::Normal, "shop_use", "", 0, kNone}, 0},
        {4002, {BtnType::Diamond, "", "120", 120, kNone}, 1},
        {4003, {BtnType::Ad, "", "1/3", 0, kNone}, 2},
        {4004, {BtnType::Level, "planet_six", "", 6, kNone}, 4},
        {4005, {BtnType::Normal, "shop_use", "", 0, kNone}, 0},
        {4006, {BtnType::Normal, "shop_use", "", 0, kNone}, 3},  // an unknown kind writes nothing
    };
    for (const Case& c : cases) {
        BtnData model(Weapon(c.id));
        ExpectModel(model, c.expected, "weapon " + std::to_string(c.id));
        // Compares addresses: the model refers to the row itself and not to a copy.
        EXPECT_EQ(model.Catch<WeaponData>(), &Weapon(c.id));
        EXPECT_EQ(Weapon(c.id).LockType(), c.storedLock) << c.id;
    }
    // A planet level reached unlocks the weapon itself.
    EXPECT_TRUE(Weapon(4005).IsUnlock());
    EXPECT_FALSE(Weapon(4004).IsUnlock());
}

// Row 4007 holds "5|9". Level 4 is below the first number, so it is locked; level 5 opens it
// although 9 is not reached. The cost is compared with the row's own reading of the whole value.
TEST_F(BtnDataTest, LevelLockTestsTheFirstNumberAndCostsTheWholeValue) {
    SetLevel(4);
    BtnData below(Weapon(4007));
    EXPECT_EQ(below.btnType, BtnType::Level);
    EXPECT_EQ(below.cost, Weapon(4007).UnLockValuePut());
    SetLevel(5);
    // A new model is built because the type was settled when the earlier one was constructed.
    EXPECT_EQ(BtnData(Weapon(4007)).btnType, BtnType::Normal);
}

TEST_F(BtnDataTest, CharacterRowsColourAndSpaceTheirAdCountAndStayLockedAtTheLevel) {
    SetLevel(5);
    ActorData& priced = *ActorDataManager::Instance()->GetItem(101);
    ActorData& ads = *ActorDataManager::Instance()->GetItem(102);
    ActorData& level = *ActorDataManager::Instance()->GetItem(103);
    ads.SetAdvCount(1);
    ExpectModel(BtnData(priced), {BtnType::Diamond, "", "300", 300, ConstantData::BlueBtn}, "priced");
    ExpectModel(BtnData(ads), {BtnType::Ad, "", " 1 / 3 ", 0, ConstantData::PurpleBtn}, "ads");
    ExpectModel(BtnData(level), {BtnType::Normal, "shop_use", "", 0, kNone}, "level");
    // Unlike a weapon, a character at its level gets the use button while the row itself stays
    // locked.
    EXPECT_FALSE(level.IsUnlock());
    EXPECT_EQ(level.LockType(), 0);
}

// Board 203 has an unknown kind and ends up with an empty key, where a weapon of unknown kind
// keeps "shop_use". Open boards are yellow, but one whose level is reached has no colour.
TEST_F(BtnDataTest, BoardRowsUseTheirOwnColoursAndDropTheKeyOfAnUnknownKind) {
    SetLevel(5);
    auto* boards = CircleDataManager::Instance();
    boards->GetItem(202)->SetAdvCount(1);
    // 9 is a marker no row in the table uses, so any write to the lock by the model would show.
    boards->GetItem(204)->SetLockType(9);
    ExpectModel(BtnData(*boards->GetItem(201)), {BtnType::Normal, "shop_use", "", 0, ConstantData::YellowBtn}, "open");
    ExpectModel(BtnData(*boards->GetItem(202)), {BtnType::Ad, "", "1/3", 0, ConstantData::PurpleBtn}, "ads");
    ExpectModel(BtnData(*boards->GetItem(203)), {BtnType::Normal, "", "", 0, kNone}, "unknown");
    ExpectModel(BtnData(*boards->GetItem(204)), {BtnType::Normal, "shop_use", "", 0, kNone}, "level reached");
    EXPECT_EQ(boards->GetItem(204)->LockType(), 9);  // nothing written
    EXPECT_FALSE(boards->GetItem(204)->IsUnlock());
}

TEST_F(BtnDataTest, RingSkinAtItsLevelIsUnlocked) {
    SetLevel(5);
    RingSkinData& ring = *RingSkinDataManager::Instance()->GetItem(301);
    // The temporary model is needed for its effect too: constructing it at level 5 unlocks the
    // ring skin, which the next two checks read.
    EXPECT_EQ(BtnData(ring).btnType, BtnType::Normal);
    EXPECT_TRUE(ring.IsUnlock());
    EXPECT_EQ(ring.LockType(), 0);
}

TEST_F(BtnDataTest, SkinWaitsForItsCharactersDefaultSkin) {
    Table::ActorSkinData& skin = *ActorSkinDataManager::Instance()->GetItem(52);
    // Skin 52 would cost 50 diamonds, but skin 51 is not owned yet, so the model asks for that
    // first and the row's lock reads 2.
    ExpectModel(BtnData(skin),
                {BtnType::UnlockWithDefaultAvatar, "unlock_with_default_avatar", "", 0, ConstantData::BlueBtn},
                "default skin locked");
    EXPECT_EQ(skin.LockType(), 2);

    // Row 51 has lock kind 0, yet that alone does not count as owned. Once its unlock flag is set,
    // the same row 52 yields the diamond price and its lock goes back to 1.
    ActorSkinDataManager::Instance()->GetItem(51)->SetIsUnlock(1);
    ExpectModel(BtnData(skin), {BtnType::Diamond, "", "50", 50, ConstantData::BlueBtn}, "default skin owned");
    EXPECT_EQ(skin.LockType(), 1);
}

TEST_F(BtnDataTest, SceneRowsUseTheSceneLockNumbering) {
    auto* scenes = SceneDataManager::Instance();
    BtnData priced(*scenes->GetItem(1));
    ExpectModel(priced, {BtnType::Diamond, "", "300", 300, ConstantData::BlueBtn}, "priced");
    // A scene model keeps no reference to its row, unlike the weapon and character models.
    EXPECT_FALSE(priced.HasCatch());

    ExpectModel(BtnData(*scenes->GetItem(2)), {BtnType::Normal, "shop_use", "", 0, ConstantData::YellowBtn}, "free");
    EXPECT_TRUE(scenes->GetItem(2)->IsUnlock());
    // The ad button for a scene keeps the "shop_use" key and shows no count, where other tables
    // show text such as "1/3".
    ExpectModel(BtnData(*scenes->GetItem(3)), {BtnType::Ad, "shop_use", "", 0, ConstantData::PurpleBtn}, "ad");
}

TEST_F(BtnDataTest, PlanetLevelRowsAndUnlockEntries) {
    LevelData& level = *LevelManager::Instance()->GetItem(2);
    BtnData endless(level);
    EXPECT_EQ(endless.btnType, BtnType::Endless);
    EXPECT_EQ(endless.localizationKey, "planet_two");
    EXPECT_EQ(endless.Catch<LevelData>(), &level);

    LevelUnlockDiamondData entry(30);
    BtnData normal(entry);
    EXPECT_EQ(normal.btnType, BtnType::Normal);
    EXPECT_EQ(normal.Catch<LevelUnlockDiamondData>(), &entry);
    // Catch checks the type: asking for a different one than was stored gives nullptr instead of a
    // wrongly cast pointer.
    EXPECT_EQ(normal.Catch<LevelData>(), nullptr);
}

TEST_F(BtnDataTest, LabelJoinsKeyTextAndTextAndFormatsTheCostOnlyWhenAsked) {
    // The key is translated to "Get" and the plain text appended as it is, so the space in "Get
    // +3" comes from " +3".
    EXPECT_EQ(BtnData("get", " +3", BtnType::Ad, ConstantData::PurpleBtn, 0).Label(), "Get +3");
    BtnData priced("price", BtnType::Diamond, kNone, 120, true);
    // The last constructor argument asks for formatting, so 120 replaces {0}. Label(false) leaves
    // the placeholder for the caller to fill.
    EXPECT_EQ(priced.Label(), "For 120");
    EXPECT_EQ(priced.Label(false), "For {0}");
    BtnData text;
    text.btnTxt = "150";
    // With no key set, the label is the plain text alone.
    EXPECT_EQ(text.Label(), "150");
    EXPECT_TRUE(text.needShowDiamondNotEnoughTips);
}

}  // namespace
