/*
 * Ships small tables of characters, weapons, boards, rings, head frames and skins, then checks
 * what their rows save, report and answer. Rows are fetched from singleton managers and changed in
 * place, while their lasting state goes to CryptoPrefs under keys made from the row id; many
 * checks read those keys directly to pin their spelling. Unlocks also show up as analytics events
 * or hints, and trials depend on a clock that the tests set. The skin manager needs its Init after
 * the tables are shipped, because it keeps a separate map from character to skins.
 */
#include "data/tables/UnlockItem.h"

#include <climits>
#include <functional>

#include "UnlockTestSupport.h"
#include "core/CryptoPrefs.h"
#include "core/HintBoxWnd.h"
#include "data/DataManager.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ActorSkinDataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/HeadFrameDataManager.h"
#include "data/tables/RingSkinDataManager.h"
#include "data/tables/ShopSkinDataManager.h"
#include "data/tables/WeaponDataManager.h"

namespace {

class UnlockTables : public datatest::UnlockTest {
protected:
    void SetUp() override {
        UnlockTest::SetUp();
        // The order of rows matters: 3001 comes last although its id is the smallest, which shows
        // that searches go by table order. The radius is given as 0, as 3.5 and as an empty cell.
        ShipTable("ActorData_backup", "Id\tUnlockType\tUnlockNum\tName\tModel\tIconImage\tRadius\tRewardSort",
                  {"4002\t0\t\tactor_a\tmodel_a\ticon_a\t0\t2", "4003\t1\t500\tactor_b\tmodel_b\ticon_b\t3.5\t1",
                   "3001\t4\t3\tactor_c\tmodel_c\ticon_c\t\t1"});
        // Skin 50 comes before 51 but is not of AvatarType 0, so taking simply the first skin as
        // the default would fail. 4003 has no skin of type 0, and the default of 3001, skin 70, is
        // not free.
        ShipTable("ActorSkinData", "Id\tUnlockType\tName\tActorId\tAvatarType\tIconImage\tAvatarColor",
                  {"50\t1\tskin50\t4002\t1\tskin_icon50\t2", "51\t0\tskin51\t4002\t0\tskin_icon51\t1",
                   "52\t0\tskin52\t4002\t0\tskin_icon52\t0", "60\t1\tskin60\t4003\t1\tskin_icon60\t0",
                   "70\t1\tskin70\t3001\t0\tskin_icon70\t0"});
        // Weapon 4002 shares its id with a character on purpose: the preview test relies on that.
        // 4006 has UnlockType 6 and a duration of 10 minutes for the trial tests.
        ShipTable("WeaponData", "Id\tUnlockType\tUnlockNum\tName\tModel\tIconStr\tTryDuration\tisTest\tWeaponType",
                  {"4001\t0\t\tweapon_a\tweapon_model\tweapon_icon\t0\t\t1", "4002\t1\t300\tweapon_b\tm\ti\t0\t\t2",
                   "4005\t8\t\tweapon_insert\tm\ti\t0\ttrue\t0", "4006\t6\t\tweapon_try\tm\ti\t10\t\t0"});
        ShipTable("BoardData", "Id\tUnlockType\tUnlockNum\tName\tModel\tShopScale",
                  {"4001\t0\t\tboard_a\tboard_model\t150", "4002\t4\t2\tboard_b\tboard_model_b\t100"});
        ShipTable("RingSkinData", "Id\tUnlockType\tUnlockNum\tName\tModel\tIconStr",
                  {"9001\t0\t\tring_neon\tring_model\tring_icon", "9002\t2\t3\tring_two\tm\ti"});
        // Frame 1 has no UnlockNum, and frames 2 and 3 share the value 3, so a search by level
        // meets both an empty cell and a tie.
        ShipTable("HeadFrameData", "Id\tUnlockType\tUnlockNum\tName\tIcon",
                  {"1\t4\t\tframe_one\tf1", "2\t4\t3\tframe_two\tf2", "3\t4\t3\tframe_three\tf3"});
        // The number 8956 is the productID of one row and the id of the other, so a lookup that
        // uses the wrong column returns the wrong row instead of nothing.
        ShipTable("ShopSkinData", "id\tproductID\tTitle\tcanTry\ttryTime",
                  {"1\t8956\tdefault_skin\t0\t0", "8956\t42\tother_skin\t1\t10"});
        // Must stay after the ActorSkinData table is shipped, since the map from character to
        // skins is built here.
        ActorSkinDataManager::Instance()->Init();
    }
};

// These types add nothing to the fixture. They give the tests separate group names over the same
// tables.
class UnlockItemTest : public UnlockTables {};
class ActorDataTest : public UnlockTables {};
class ActorSkinDataManagerTest : public UnlockTables {};
class WeaponDataTest : public UnlockTables {};
class ShopSkinDataTest : public UnlockTables {};
class UnlockItemManagersTest : public UnlockTables {};

// Expected keys and names for one kind of row. The row is a callable so that the lookup runs
// inside the loop, after the trace naming the kind is set, and so that the different row types all
// arrive as UnlockItem pointers. prepareFollowsFlag is the answer expected from PrepareUnlock once
// the unlock flag is 1.
struct KindKeys {
    const char* kind;
    std::function<UnlockItem*()> row;
    const char* unlockKey;
    const char* lockKey;
    const char* advKey;
    const char* analyticName;
    bool prepareFollowsFlag;
};

}  // namespace

TEST_F(UnlockItemTest, EachKindKeepsItsStateUnderItsOwnKeys) {
    // The keys follow no common pattern, and the head frame's advert key is the bare id. They name
    // values already saved on a device, so a changed spelling would leave the old values unread.
    const KindKeys kinds[] = {
        {"actor", [] { return ActorDataManager::Instance()->GetItem(4002); }, "ActorIsUnlock_4002",
         "ActorSkinLock_4002_LockType", "character4002", "character", true},
        {"weapon", [] { return WeaponDataManager::Instance()->GetItem(4001); }, "Weapon_4001_isUnlock",
         "Skin_4001_LockType", "weapon4001", "weapon", true},
        {"board", [] { return CircleDataManager::Instance()->GetItem(4001); }, "BoardIsUnlock_4001",
         "SkateSkinLock_4001_LockType", "board4001", "board", true},
        {"ring", [] { return RingSkinDataManager::Instance()->GetItem(9001); }, "RingSkinData_9001_isUnlock",
         "Skin_9001_LockType", "ring9001", "ring", true},
        {"head frame", [] { return HeadFrameDataManager::Instance()->GetItem(2); }, "HeadFrameDataIsUnlock_2",
         "Skin_2_LockType", "2", "", false},
        {"actor skin", [] { return ActorSkinDataManager::Instance()->GetItem(51); }, "ActorSkinData51",
         "ActorDataManager51_LockType", "actorSkin51", "actorSkin", true},
    };
    for (const KindKeys& k : kinds) {
        SCOPED_TRACE(k.kind);
        UnlockItem* item = k.row();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->AnalyticDataName(), k.analyticName);
        // With no stored lock kind, the UnlockType of the table is the answer.
        EXPECT_EQ(item->LockType(), item->UnlockType);  // nothing stored yet
        item->SetLockType(7);
        EXPECT_EQ(CryptoPrefs::GetInt(k.lockKey, -1), 7);
        EXPECT_EQ(item->LockType(), 7);
        EXPECT_EQ(item->AdvCount(), 0);
        item->SetAdvCount(3);
        EXPECT_EQ(CryptoPrefs::GetInt(k.advKey, -1), 3);
        EXPECT_FALSE(item->PrepareUnlock());
        // The flag is written straight to the preferences, not through a setter, so a wrong key
        // cannot cancel itself out by being used for both writing and reading.
        CryptoPrefs::SetInt(k.unlockKey, 1);
        EXPECT_EQ(item->PrepareUnlock(), k.prepareFollowsFlag);
        CryptoPrefs::SetInt(k.unlockKey, 2);  // only 1 means unlocked
        EXPECT_FALSE(item->PrepareUnlock());
    }
}

// The lock kind of a weapon is chosen by the static type of the expression, as with a non-virtual
// method hidden by the derived class. Through WeaponData the key is Weapon_4001_LockType, through
// UnlockItem it is Skin_4001_LockType, and the two values live side by side. Code that holds a
// weapon as its base type therefore sees a different lock.
TEST_F(UnlockItemTest, WeaponLockKindDependsOnHowTheRowIsHeld) {
    WeaponData* weapon = WeaponDataManager::Instance()->GetItem(4001);
    UnlockItem& asItem = *weapon;
    weapon->SetLockType(ToInt(SkinLockType::DIAMOND));
    EXPECT_EQ(CryptoPrefs::GetInt("Weapon_4001_LockType", -1), 1);
    EXPECT_FALSE(CryptoPrefs::HasKey("Skin_4001_LockType"));
    EXPECT_EQ(asItem.LockType(), 0);  // the base key still holds the table's UnlockType
    asItem.SetLockType(ToInt(SkinLockType::AD));
    EXPECT_EQ(CryptoPrefs::GetInt("Skin_4001_LockType", -1), 2);
    EXPECT_EQ(weapon->LockType(), 1);
}

TEST_F(UnlockItemTest, RingSkinIconOnlyThroughTheRingSkinType) {
    RingSkinData* ring = RingSkinDataManager::Instance()->GetItem(9001);
    EXPECT_EQ(ring->uiIcon(), "ring_icon");
    // The same object answers with empty text here, because the ring's own icon method is not
    // reached through the base type.
    EXPECT_EQ(static_cast<UnlockItem&>(*ring).uiIcon(), "");
    // Seen as a base item, the weapon answers with its Model cell and not with its IconStr cell,
    // "weapon_icon".
    EXPECT_EQ(static_cast<UnlockItem&>(*WeaponDataManager::Instance()->GetItem(4001)).uiIcon(), "weapon_model");
    EXPECT_EQ(static_cast<UnlockItem&>(*ActorDataManager::Instance()->GetItem(4002)).uiIcon(), "model_a");
    EXPECT_EQ(static_cast<UnlockItem&>(*CircleDataManager::Instance()->GetItem(4001)).uiIcon(), "board_model");
    EXPECT_EQ(static_cast<UnlockItem&>(*ActorSkinDataManager::Instance()->GetItem(51)).uiIcon(), "skin_icon51");
    EXPECT_EQ(static_cast<UnlockItem&>(*HeadFrameDataManager::Instance()->GetItem(2)).uiIcon(), "");
}

TEST_F(UnlockItemTest, UnlockNumbersByPosition) {
    ActorData row;
    row.UnlockNum = "3|x|7";
    // An unreadable part counts as 0, while a position past the end gives INT_MAX, a requirement
    // that no int count can exceed. Empty text holds one part, so position 0 is 0 and position 1
    // is already past the end.
    EXPECT_EQ(row.GetUnlockNum(0), 3);
    EXPECT_EQ(row.GetUnlockNum(1), 0);
    EXPECT_EQ(row.GetUnlockNum(2), 7);
    EXPECT_EQ(row.GetUnlockNum(3), INT_MAX);
    row.UnlockNum = "";
    EXPECT_EQ(row.GetUnlockNum(0), 0);
    EXPECT_EQ(row.GetUnlockNum(1), INT_MAX);
}

TEST_F(UnlockItemTest, UnlockValueIsParsedOnce) {
    ActorData row;
    row.UnlockNum = "250";
    // The first call parses UnlockNum and keeps the number in UnlockValue. Later edits of the text
    // have no effect on a row that has been asked once.
    EXPECT_EQ(row.UnLockValuePut(), 250);
    row.UnlockNum = "999";
    EXPECT_EQ(row.UnLockValuePut(), 250);
    EXPECT_EQ(row.UnlockValue, 250);

    ActorData several;
    several.Id = 12;
    several.UnlockNum = "5|9";
    EXPECT_EQ(several.UnLockValuePut(), 5);
    EXPECT_TRUE(mLog.Contains("UnlockItem 12: UnlockNum \"5|9\" is not one number, using 5"));
}

TEST_F(UnlockItemTest, BonusTexts) {
    struct Case {
        int special;
        const char* text;
    } cases[] = {{4, "+5"}, {2, "+5%"}, {0, "+5%"}, {1, "+5%"}};
    // Special 4 gives a plain number and the other values tried give a percentage. The shop text
    // ignores Special and shows 100 plus the bonus, here 105.
    for (const Case& c : cases) {
        ActorData row;
        row.Special = c.special;
        row.SpecialNum = 5;
        EXPECT_EQ(row.FormatSpecialNum(), c.text) << c.special;
        EXPECT_EQ(row.FormatSpecialShopNum(), "105");
    }
}

TEST_F(UnlockItemTest, UnlocksAreReportedByKind) {
    WeaponDataManager::Instance()->GetItem(4002)->StartUnlock();
    CircleDataManager::Instance()->GetItem(4002)->StartUnlock();
    ActorSkinDataManager::Instance()->GetItem(60)->StartUnlock();  // skins are not reported
    // Three unlocks give two events, in the order of the calls. The event name is "unlock_" plus
    // the kind, and its one property carries the Name cell of the row.
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_EQ(Events()[0].name, "unlock_weapon");
    EXPECT_EQ(Events()[0].properties, (AnalyticProperties{{"weapon", std::string("weapon_b")}}));
    EXPECT_EQ(Events()[1].name, "unlock_board");
    EXPECT_EQ(Events()[1].properties, (AnalyticProperties{{"board", std::string("board_b")}}));
    EXPECT_TRUE(WeaponDataManager::Instance()->GetItem(4002)->IsUnlock());
    EXPECT_TRUE(CircleDataManager::Instance()->GetItem(4002)->IsUnlock());
    EXPECT_TRUE(ActorSkinDataManager::Instance()->GetItem(60)->IsUnlock());
}

TEST_F(UnlockItemTest, RingSkinUnlockShowsTheTranslatedHint) {
    std::vector<std::string> shown;
    // The lambda writes into a local vector, so this presenter is usable just while the test runs.
    // The message has the translated name, "Neon Ring", where the table has "ring_neon".
    HintBoxWnd::SetPresenter([&](const std::string& message, int) { shown.push_back(message); });
    RingSkinDataManager::Instance()->GetItem(9001)->StartUnlock();
    EXPECT_EQ(shown, std::vector<std::string>{"Neon Ring unlocked!"});
    EXPECT_EQ(CryptoPrefs::GetInt("RingSkinData_9001_isUnlock", 0), 1);
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].name, "unlock_ring");
}

TEST_F(UnlockItemTest, HintWithoutAPresenterGoesToTheLog) {
    RingSkinDataManager::Instance()->GetItem(9001)->StartUnlock();
    EXPECT_TRUE(mLog.Contains("[HintBox] Neon Ring unlocked!"));
}

// ---- characters ----

TEST_F(ActorDataTest, ZeroRadiusBecomesEightAtLoad) {
    ActorDataManager* actors = ActorDataManager::Instance();
    EXPECT_FLOAT_EQ(actors->GetItem(4002)->Radius, 8.0f);
    EXPECT_FLOAT_EQ(actors->GetItem(4003)->Radius, 3.5f);
    EXPECT_FLOAT_EQ(actors->GetItem(3001)->Radius, 8.0f);  // empty cell
}

TEST_F(ActorSkinDataManagerTest, DefaultAvatarIsTheFirstSkinOfTypeZero) {
    ActorSkinDataManager* skins = ActorSkinDataManager::Instance();
    EXPECT_EQ(skins->GetActorDefaultAvatar(4002), 51);
    EXPECT_EQ(skins->GetActorDefaultAvatar(4003), -1);  // skins, none of type 0
    EXPECT_EQ(skins->GetActorDefaultAvatar(4009), -1);  // no skins
    ASSERT_NE(skins->GetActorAllAvatar(4002), nullptr);
    // The list holds every skin of the character in table order, whatever its type. A character
    // without skins has no list, so the result must be checked for null before use.
    EXPECT_EQ(*skins->GetActorAllAvatar(4002), (std::vector<int>{50, 51, 52}));
    EXPECT_EQ(skins->GetActorAllAvatar(4009), nullptr);

    ActorData* a = ActorDataManager::Instance()->GetItem(4002);
    // Nothing is stored yet, so the worn skin falls back to the default one.
    EXPECT_EQ(a->CurrentAvatar(), 51);
    EXPECT_EQ(a->CurrentShowAvatar(), 51);
    EXPECT_EQ(a->DefaultAvatarData(), skins->GetItem(51));
    a->SetCurrentAvatar(52);
    EXPECT_EQ(CryptoPrefs::GetInt("ActorData4002_Avatar", 0), 52);
    EXPECT_EQ(a->CurrentShowAvatar(), 52);  // follows the worn skin until one is stored
    a->SetCurrentShowAvatar(50);
    EXPECT_EQ(CryptoPrefs::GetInt("ActorData4002_ShowAvatar", 0), 50);
    EXPECT_EQ(a->CurrentShowAvatarData(), skins->GetItem(50));
    EXPECT_EQ(a->CurrentAvatarData(), skins->GetItem(52));

    // With no default skin and nothing stored the id is -1, and the lookups by it return null.
    // Callers must expect this for a character that does exist.
    ActorData* b = ActorDataManager::Instance()->GetItem(4003);
    EXPECT_EQ(b->CurrentAvatar(), -1);
    EXPECT_EQ(b->CurrentAvatarData(), nullptr);
    EXPECT_EQ(b->DefaultAvatarData(), nullptr);
}

TEST_F(ActorSkinDataManagerTest, SkinMapFollowsTheChannelReloadOnInit) {
    ShipTable("ActorSkinData_107", "Id\tActorId\tAvatarType", {"80\t4002\t0"});
    DataManager::SetChannel("109_bot");
    ActorSkinDataManager* skins = ActorSkinDataManager::Instance();
    // Reload replaces the rows but leaves the map alone, so Init must follow it. In between, the
    // map still lists 50, 51 and 52, for which the new table has no rows, and no default is found.
    skins->Reload();
    EXPECT_EQ(skins->GetItem(51), nullptr);
    EXPECT_EQ(skins->GetActorDefaultAvatar(4002), -1);  // the map is still the old table's until Init
    skins->Init();
    EXPECT_EQ(skins->GetActorDefaultAvatar(4002), 80);
    EXPECT_EQ(skins->GetActorAllAvatar(3001), nullptr);
    // A second Init must rebuild the map and not add to it, or skin 80 would be listed twice.
    skins->Init();
    EXPECT_EQ(*skins->GetActorAllAvatar(4002), std::vector<int>{80});
}

TEST_F(ActorDataTest, CharacterUnlockFreesItsFreeWornSkin) {
    ActorData* a = ActorDataManager::Instance()->GetItem(4002);
    a->StartUnlock();
    EXPECT_TRUE(a->IsUnlock());
    EXPECT_TRUE(ActorSkinDataManager::Instance()->GetItem(51)->IsUnlock());
    // The skin was unlocked along with the character, but just the character is reported.
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].name, "unlock_character");
    EXPECT_EQ(Events()[0].properties, (AnalyticProperties{{"character", std::string("actor_a")}}));

    // A character's default skin carries the character's own price: it comes with the character, priced or not.
    ActorData* c = ActorDataManager::Instance()->GetItem(3001);
    c->StartUnlock();
    EXPECT_TRUE(c->IsUnlock());
    EXPECT_TRUE(ActorSkinDataManager::Instance()->GetItem(70)->IsUnlock());
    // A worn skin that is neither free nor the default stays locked; a character without a default skin is
    // unlocked all the same.
    ActorData* b = ActorDataManager::Instance()->GetItem(4003);
    // Skin 60 has UnlockType 1 and is not of type 0, so it is neither free nor a default.
    b->SetCurrentAvatar(60);
    b->StartUnlock();
    EXPECT_TRUE(b->IsUnlock());
    EXPECT_FALSE(ActorSkinDataManager::Instance()->GetItem(60)->IsUnlock());
}

TEST_F(ActorDataTest, CharactersOrderByRewardSortThenId) {
    ActorDataManager* actors = ActorDataManager::Instance();
    const ActorData& a = *actors->GetItem(4002);  // RewardSort 2
    const ActorData& b = *actors->GetItem(4003);  // 1
    const ActorData& c = *actors->GetItem(3001);  // 1
    // CompareTo looks at RewardSort first, so 4002 with 2 comes after 4003 with 1 despite its
    // smaller id. The ids decide when RewardSort is equal, as for 4003 and 3001.
    EXPECT_EQ(a.CompareTo(b), 1);
    EXPECT_EQ(b.CompareTo(a), -1);
    EXPECT_EQ(b.CompareTo(c), 1);  // same RewardSort: the larger id comes later
    EXPECT_EQ(c.CompareTo(b), -1);
    EXPECT_EQ(HeadFrameData().CompareTo(HeadFrameData()), 0);
}

TEST_F(ActorDataTest, CharacterTablesFollowTheChannel) {
    EXPECT_EQ(ActorDataManager::GetTableName(), "ActorData_backup");
    EXPECT_EQ(ActorSkinDataManager::GetTableName(), "ActorSkinData");
    // The table name is worked out at the call, so it changes as soon as the channel does. Rows
    // that are already loaded stay as they are until Reload.
    DataManager::SetChannel("109_bot");
    EXPECT_EQ(ActorDataManager::GetTableName(), "ActorData_backup_107");
    EXPECT_EQ(ActorSkinDataManager::GetTableName(), "ActorSkinData_107");
}

TEST_F(UnlockItemTest, PreviewedRowsFollowTheTemporarySelections) {
    // Nothing has been selected yet, so these answers rest on the default preview ids: character
    // 4002, board 4001 and ring 9001.
    EXPECT_TRUE(ActorDataManager::Instance()->GetItem(4002)->IsUseTempEquip());
    EXPECT_FALSE(ActorDataManager::Instance()->GetItem(4003)->IsUseTempEquip());
    // The weapon preview defaults to an actor id, so no weapon of the table is previewed on a fresh install...
    EXPECT_FALSE(WeaponDataManager::Instance()->GetItem(4001)->IsUseTempEquip());
    EXPECT_TRUE(WeaponDataManager::Instance()->GetItem(4002)->IsUseTempEquip());  // ...except one with that id
    EXPECT_TRUE(CircleDataManager::Instance()->GetItem(4001)->IsUseTempEquip());
    EXPECT_TRUE(RingSkinDataManager::Instance()->GetItem(9001)->IsUseTempEquip());
    DataManager::SetSelectedTempShowRingSkinId(9002);
    EXPECT_FALSE(RingSkinDataManager::Instance()->GetItem(9001)->IsUseTempEquip());
    EXPECT_TRUE(RingSkinDataManager::Instance()->GetItem(9002)->IsUseTempEquip());
    EXPECT_FALSE(ActorSkinDataManager::Instance()->GetItem(51)->IsUseTempEquip());
    EXPECT_FALSE(HeadFrameDataManager::Instance()->GetItem(1)->IsUseTempEquip());
}

TEST_F(ActorSkinDataManagerTest, ActorSkinFlagsAndColour) {
    Table::ActorSkinData* skin = ActorSkinDataManager::Instance()->GetItem(51);
    skin->SetIsPlanetUnlock(1);
    EXPECT_EQ(CryptoPrefs::GetInt("ActorSkinData_IsPlanetUnlock_51", 0), 1);
    EXPECT_TRUE(skin->IsPlanetUnlock());
    skin->SetEquiped(1);
    // Despite its ending, this key holds the equipped flag. The lock kind of the same skin is kept
    // under ActorDataManager51_LockType, so the two must not be merged.
    EXPECT_EQ(CryptoPrefs::GetInt("ActorSkinData51_LockType", 0), 1);
    EXPECT_TRUE(skin->Equiped());
    // The sprite follows the AvatarColor cell: 2 is pink for skin 50, 1 is yellow for 51 and 0 is
    // blue for 52.
    EXPECT_EQ(ActorSkinDataManager::Instance()->GetItem(50)->ColorSpriteName(), "icon_skin_pink");
    EXPECT_EQ(skin->ColorSpriteName(), "icon_skin_yellow");
    EXPECT_EQ(ActorSkinDataManager::Instance()->GetItem(52)->ColorSpriteName(), "icon_skin_blue");
}

// ---- manager queries ----

TEST_F(UnlockItemManagersTest, UnlockCountsTakeFreeRowsThatWereNeverUnlocked) {
    // A row counts if its unlock flag is set or if its current lock kind is open. 4001 gets in by
    // its table value, 4002 by the flag, and 4005 by a stored lock kind that replaces its table
    // value of 8.
    WeaponDataManager* weapons = WeaponDataManager::Instance();
    EXPECT_EQ(weapons->GetUnlockCount(), 1);  // 4001 is free
    weapons->GetItem(4002)->SetIsUnlock(1);
    EXPECT_EQ(weapons->GetUnlockCount(), 2);
    // Weapons count by their own lock kind, not the base one.
    static_cast<UnlockItem*>(weapons->GetItem(4005))->SetLockType(ToInt(SkinLockType::OPEN));
    EXPECT_EQ(weapons->GetUnlockCount(), 2);
    weapons->GetItem(4005)->SetLockType(ToInt(SkinLockType::OPEN));
    EXPECT_EQ(weapons->GetUnlockCount(), 3);

    EXPECT_EQ(ActorDataManager::Instance()->GetUnlockCount(), 1);
    EXPECT_EQ(CircleDataManager::Instance()->GetUnlockCount(), 1);
    CircleDataManager::Instance()->GetItem(4002)->SetLockType(ToInt(SkinLockType::OPEN));
    EXPECT_EQ(CircleDataManager::Instance()->GetUnlockCount(), 2);
    EXPECT_EQ(RingSkinDataManager::Instance()->GetUnlockCount(), 1);
    // A stored lock kind outranks the table. Ring 9001 is free by its row, yet it stops counting
    // once AD is stored for it.
    RingSkinDataManager::Instance()->GetItem(9001)->SetLockType(ToInt(SkinLockType::AD));
    EXPECT_EQ(RingSkinDataManager::Instance()->GetUnlockCount(), 0);
}

TEST_F(UnlockItemManagersTest, FirstLockedCharacterOtherThanTheExcludedOne) {
    ActorDataManager* actors = ActorDataManager::Instance();
    // The argument is the id to leave out, and 0 matches no row here. The free character 4002 is
    // returned because this search goes by the unlock flag alone, unlike the counts above, and it
    // runs in table order.
    EXPECT_EQ(actors->GetUnlockData(0), actors->GetItem(4002));
    EXPECT_EQ(actors->GetUnlockData(4002), actors->GetItem(4003));
    actors->GetItem(4003)->SetIsUnlock(1);
    EXPECT_EQ(actors->GetUnlockData(4002), actors->GetItem(3001));
    actors->GetItem(3001)->SetIsUnlock(1);
    EXPECT_EQ(actors->GetUnlockData(4002), nullptr);
}

TEST_F(UnlockItemManagersTest, InsertWeaponAndHeadFrameByLevel) {
    EXPECT_EQ(WeaponDataManager::Instance()->GetInsertWeapon(), WeaponDataManager::Instance()->GetItem(4005));
    EXPECT_TRUE(WeaponDataManager::Instance()->GetItem(4005)->isTest);
    HeadFrameDataManager* frames = HeadFrameDataManager::Instance();
    EXPECT_EQ(frames->GetLevel(3), frames->GetItem(2));  // the first of two
    EXPECT_EQ(frames->GetLevel(0), frames->GetItem(1));  // an empty UnlockNum reads as 0
    // The level must match UnlockNum exactly; there is no fall back to the nearest lower frame.
    EXPECT_EQ(frames->GetLevel(5), nullptr);
}

TEST_F(WeaponDataTest, WeaponKinds) {
    WeaponData* knife = WeaponDataManager::Instance()->GetItem(4001);
    WeaponData* ice = WeaponDataManager::Instance()->GetItem(4002);
    EXPECT_TRUE(knife->IsKnife());
    EXPECT_FALSE(knife->IsIce());
    EXPECT_TRUE(ice->IsIce());
    EXPECT_FALSE(knife->ExistBuff());
    knife->BuffList = "speed";
    EXPECT_TRUE(knife->ExistBuff());
    // ShopScale is a percentage in the table, so 150 becomes a factor of 1.5.
    EXPECT_FLOAT_EQ(CircleDataManager::Instance()->GetItem(4001)->GetShopScale(), 1.5f);
}

TEST_F(ShopSkinDataTest, ShopSkinFoundByProductIdNotKey) {
    ShopSkinDataManager* shop = ShopSkinDataManager::Instance();
    // This manager's own GetItem searches by productID and hides the lookup by key, which is
    // reached by naming TableManager. So 8956 finds the row with id 1 here, and the row with
    // productID 42 through the base.
    ASSERT_NE(shop->GetItem(8956), nullptr);
    EXPECT_EQ(shop->GetItem(8956)->id, 1);
    EXPECT_EQ(shop->GetItem(42)->id, 8956);
    EXPECT_EQ(shop->GetItem(1), nullptr);
    EXPECT_EQ(shop->TableManager::GetItem(8956)->productID, 42);
    ShopSkinData* skin = shop->GetItem(8956);
    skin->SetIsUnlock(1);
    skin->SetIsOwn(1);
    // Saved state goes by id and not by the productID used to find the row, hence Skin_1.
    EXPECT_EQ(CryptoPrefs::GetInt("Skin_1_isUnlock", 0), 1);
    EXPECT_EQ(CryptoPrefs::GetInt("Skin_1_IsOwn", 0), 1);
}

// ---- trials ----

TEST_F(WeaponDataTest, TrialWindowsEndOneSecondEarly) {
    // A whole-second start, so its stored text keeps it exactly.
    const int64_t start = engine::DateTime(2024, 3, 10, 12, 0, 0).Ticks();
    FixClock(start);
    // Read after the clock is fixed, so the trial start and the later calls of Now share one time
    // base.
    const engine::DateTime startLocal = engine::DateTime::Now();
    WeaponData* weapon = WeaponDataManager::Instance()->GetItem(4006);  // UnlockType 6, 10 minutes
    ShopSkinData* skin = ShopSkinDataManager::Instance()->TableManager::GetItem(8956);  // canTry 1, 10 minutes
    EXPECT_FALSE(weapon->IsTrying());  // no stored start: 1/1/2000
    EXPECT_FALSE(skin->IsTrying());    // no stored start: the minimum date
    weapon->SetLastTryDateTime(startLocal);
    skin->SetTryPlayTime(startLocal);
    EXPECT_EQ(weapon->LastTryDateTime(), startLocal);

    // Ten minutes are 600 seconds, but the trial is over from 599 on: 598.5 is still inside, 599
    // is not. A clock set back to before the start, here by 60 seconds, leaves the trial running,
    // because there is no lower limit.
    struct Case {
        double secondsLater;
        bool trying;
    } cases[] = {{0, true}, {300, true}, {598.5, true}, {599, false}, {599.5, false}, {600, false}, {-60, true}};
    for (const Case& c : cases) {
        FixClock(start + static_cast<int64_t>(c.secondsLater * engine::DateTime::TicksPerSecond));
        EXPECT_EQ(weapon->IsTrying(), c.trying) << c.secondsLater;
        EXPECT_EQ(skin->IsTrying(), c.trying) << c.secondsLater;
    }

    // Only the trial unlock types try, and only offers that allow it.
    FixClock(start + 300 * engine::DateTime::TicksPerSecond);
    weapon->UnlockType = 7;
    EXPECT_TRUE(weapon->IsTrying());
    weapon->UnlockType = 4;
    EXPECT_FALSE(weapon->IsTrying());
    skin->canTry = 0;
    EXPECT_FALSE(skin->IsTrying());
}

TEST_F(WeaponDataTest, UnreadableTrialDatesMeanNoTrial) {
    WeaponData* weapon = WeaponDataManager::Instance()->GetItem(4006);
    // Text that is no date and a date with month 13 both read as the minimum date, which lies far
    // enough back for the trial to be over. For the weapon this differs from having no stored
    // date, which reads as 1/1/2000.
    CryptoPrefs::SetString("Weapon_4006_LastTryDateTime", "junk");
    EXPECT_EQ(weapon->LastTryDateTime(), engine::DateTime::MinValue());
    EXPECT_FALSE(weapon->IsTrying());
    ShopSkinData* skin = ShopSkinDataManager::Instance()->TableManager::GetItem(8956);
    CryptoPrefs::SetString("Skin_8956_tryPlayTime", "13/45/2020");
    EXPECT_EQ(skin->tryPlayTime(), engine::DateTime::MinValue());
    EXPECT_FALSE(skin->IsTrying());
}

TEST_F(WeaponDataTest, WeaponTrialCount) {
    WeaponData* weapon = WeaponDataManager::Instance()->GetItem(4006);
    // No count is stored yet, so the number of trials starts at 0.
    EXPECT_EQ(weapon->TryTimes(), 0);
    weapon->SetTryTimes(2);
    EXPECT_EQ(CryptoPrefs::GetInt("Weapon_4006_TryTimes", 0), 2);
}
