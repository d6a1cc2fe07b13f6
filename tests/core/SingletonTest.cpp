/*
 * Checks how the Singleton base hands out, replaces and forgets its instance. Two small managers
 * stand for the two ways an instance comes about: made by the first Instance() call, or registered
 * with SetInstance. The last test runs the same access through the game's own managers and follows
 * a profile from OnPlayerData to ClearAll.
 */
#include "core/Singleton.h"

#include <gtest/gtest.h>

#include "core/PlayerDataManager.h"
#include "core/PlayerManager.h"
#include "support/TestSupport.h"

namespace {

class PlainManager : public Singleton<PlainManager> {
public:
    void Init() override { ++inits; }
    int inits = 0;
    int value = 0;
};

// Registers itself when built directly, as the table managers do.
class SelfRegistering : public Singleton<SelfRegistering> {
public:
    SelfRegistering() { SetInstance(this); }
};

// From here on the plain name means this fixture, so classes deriving from the template must be
// declared above it.
class Singleton : public testsupport::EngineTest {};

TEST_F(Singleton, InstanceIsMadeOnceAndNeverInitialised) {
    PlainManager* a = PlainManager::Instance();
    ASSERT_NE(a, nullptr);
    a->value = 3;
    EXPECT_EQ(PlainManager::Instance(), a);
    // Instance() builds the object without calling Init(), so whoever needs Init() has to call it.
    EXPECT_EQ(a->inits, 0);
    EXPECT_EQ(PlainManager::Instance()->value, 3);
}

TEST_F(Singleton, SetInstanceReplacesAndADestroyedInstanceIsForgotten) {
    PlainManager* made = PlainManager::Instance();
    {
        PlainManager other;
        other.SetInstance(&other);
        EXPECT_EQ(PlainManager::Instance(), &other);
    }
    // The replacement went out of scope: the next read makes a new one instead of handing out a dead object.
    PlainManager* next = PlainManager::Instance();
    EXPECT_NE(next, nullptr);
    EXPECT_EQ(next->value, 0);
    made->value = 1;  // the first one is still alive
}

TEST_F(Singleton, DirectlyBuiltManagerBecomesTheInstance) {
    auto built = std::make_unique<SelfRegistering>();
    EXPECT_EQ(SelfRegistering::Instance(), built.get());
    // The first object is still alive here; the latest constructor call wins.
    auto second = std::make_unique<SelfRegistering>();
    EXPECT_EQ(SelfRegistering::Instance(), second.get());
}

TEST_F(Singleton, PlayerDataManagerHoldsOneProfile) {
    PlayerDataManager* m = PlayerDataManager::Instance();
    EXPECT_EQ(m->Data(), nullptr);
    auto data = std::make_shared<PlayerData>();
    data->nickName = "runner";
    data->scores["1001"] = 950;
    m->OnPlayerData(data);
    ASSERT_NE(m->Data(), nullptr);
    EXPECT_EQ(m->Data()->nickName, "runner");
    m->ClearAll();
    EXPECT_EQ(m->Data(), nullptr);
    EXPECT_EQ(Mangager::PlayerManager::Instance(), Mangager::PlayerManager::Instance());
}

}  // namespace
