/*
 * Checks the preload that turns shipped prefab files into inactive prototypes in DataManager's
 * maps, each with idle copies waiting in the object pool. The base fixture ships the weapon and
 * board tables, and SetUp adds the actor table and the prefab files, so a preload can match rows
 * with files. The second test then spawns a copy through WeaponController and preloads again to
 * compare the counts.
 */
#include "player/skins/SkinTemplates.h"

#include <gtest/gtest.h>

#include "SkinTestSupport.h"
#include "engine/pool/ObjectPool.h"
#include "player/skins/SkinComponents.h"
#include "player/skins/WeaponController.h"
#include "player/skins/WeaponDefaultColor.h"

namespace e = engine;

namespace {

class SkinTemplatesTest : public skintest::SkinTest {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        // The prefab text below names its component by string, so the types have to be registered
        // before a preload reads it.
        SkinComponents::Register();
        Ship("Tables/ActorData_backup.txt", datatest::TableText("Id\tUnlockType\tModel", {"4002\t0\tHero"}));
        Ship("HumanSkin/Sword/Knife_A.prefab", R"({"name": "Knife_A",
          "components": [{"component": "WeaponDefaultColor", "defaultColor": 2}]})");
        Ship("HumanSkin/Sword/Knife_Shadow.prefab", R"({"name": "Knife_Shadow"})");
        Ship("HumanSkin/Skate/Board_A.prefab", R"({"name": "Board_A"})");
        // The single actor row, with model Hero, leads to three templates: the plain name, _show
        // and _BlackHole. That is why allPlayers is expected to hold three.
        for (const char* name : {"Hero", "Hero_show", "Hero_BlackHole"})
            Ship(std::string("NewPlayer/") + name + ".prefab", std::string(R"({"name": ")") + name + "\"}");
    }
};

TEST_F(SkinTemplatesTest, EveryRowsTemplateBecomesAnInactivePrototypeWithItsPool) {
    SkinTemplates::PreloadWeapons();
    SkinTemplates::PreloadBoards();
    SkinTemplates::PreloadPlayers();
    EXPECT_EQ(DataManager::allWeapons.size(), 2u);  // NoTemplate has no file
    // contains() leaves the map as it is, while operator[] would add the missing key.
    EXPECT_FALSE(DataManager::allWeapons.contains("NoTemplate"));
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Warning, "HumanSkin/Sword/NoTemplate"));
    ASSERT_EQ(DataManager::allPlayers.size(), 3u);
    struct Case {
        SkinTemplates::Map* map;
        const char* name;
        int pool;
    };
    for (Case c : {Case{&DataManager::allWeapons, "Knife_A", 2}, Case{&DataManager::allCircle, "Board_A", 2},
                   Case{&DataManager::allPlayers, "Hero_show", 1}, Case{&DataManager::allPlayers, "Hero_BlackHole", 1}}) {
        SCOPED_TRACE(c.name);
        e::GameObject* prototype = (*c.map)[c.name].get();
        ASSERT_NE(prototype, nullptr);
        EXPECT_FALSE(prototype->activeInHierarchy());
        EXPECT_EQ(e::ObjectPool::CountIdle(prototype), c.pool);
    }
}

TEST_F(SkinTemplatesTest, ControllersSpawnPreloadedCopiesAndASecondPreloadKeepsThePrototypes) {
    SkinTemplates::PreloadWeapons();
    // Pools are looked up by prototype, so a preload that replaced this object would lose touch
    // with its idle and spawned copies.
    e::GameObject* knife = DataManager::allWeapons["Knife_A"].get();
    WeaponController weapon(e::GameObject::Create("Anchor")->transform());
    weapon.ChangeSkin(4001);
    ASSERT_NE(weapon.Model(), nullptr);
    EXPECT_TRUE(weapon.Model()->gameObject()->activeInHierarchy());
    ASSERT_NE(weapon.Model()->gameObject()->GetComponent<WeaponDefaultColor>(), nullptr);
    EXPECT_EQ(weapon.Model()->gameObject()->GetComponent<WeaponDefaultColor>()->defaultColor, 2);
    // Two copies were idle after the preload and ChangeSkin took one of them.
    EXPECT_EQ(e::ObjectPool::CountIdle(knife), 1);

    SkinTemplates::PreloadWeapons();
    EXPECT_EQ(DataManager::allWeapons["Knife_A"].get(), knife);
    // The preload fills the pool up to two and does not add two more, which would give three. The
    // spawned copy is counted apart, so three copies exist in all.
    EXPECT_EQ(e::ObjectPool::CountIdle(knife), 2);  // topped up again
    EXPECT_EQ(e::ObjectPool::CountSpawned(knife), 1);
}

}  // namespace
