/*
 * Exercises the queue of skins waiting to be shown and the bonus text each skin offers. Every test
 * starts from three small tables and an initialised queue, reached through one shared instance.
 * Skins go in with Push, which refuses equals and anything over the cap, and come out oldest
 * first, either looked at with GetPop or removed with Pop. The tips are worked out from the table
 * row matching a skin's kind and id, not from the queue.
 */
#include "data/SkinQueueManager.h"

#include "UnlockTestSupport.h"
#include "data/tables/UnlockItem.h"

namespace {

using Skin = SkinQueueManager::SkinData;

class SkinQueueManagerTest : public datatest::UnlockTest {
protected:
    void SetUp() override {
        UnlockTest::SetUp();
        // The Special and SpecialNum cells decide the tips checked further down, so changing a
        // number here changes the expected texts there.
        ShipTable("ActorData_backup", "Id\tName\tSpecial\tSpecialNum", {"4002\tactor\t4\t5"});
        ShipTable("BoardData", "Id\tName\tSpecial\tSpecialNum", {"4001\tboard\t2\t20", "4002\tstar\t3\t1"});
        ShipTable("WeaponData", "Id\tName\tSpecial\tSpecialNum", {"4001\tweapon\t1\t50"});
        Queue()->Init();
    }
    void TearDown() override {
        // The cap is static and outlives each test. Without this reset, the cap of 2 set by one
        // test would drop entries in the next; -1 leaves room for the four entries queued above
        // it.
        SkinQueueManager::cacheOpt = -1;
        UnlockTest::TearDown();
    }
    static SkinQueueManager* Queue() { return SkinQueueManager::Instance(); }
};

}  // namespace

// Two entries are equal only when kind, id, guide flag and unlock kind all agree.
TEST_F(SkinQueueManagerTest, EqualEntriesAreQueuedOnce) {
    Queue()->Push(Skin(LevelSkinType::Skate, 4001));
    Queue()->Push(Skin(LevelSkinType::Skate, 4001));
    EXPECT_EQ(Queue()->Count(), 1u);
    Queue()->Push(Skin(LevelSkinType::Skate, 4001, true));  // the guide flag makes it another entry
    Queue()->Push(Skin(LevelSkinType::Weapon, 4001));       // so does the kind
    Skin unlockKind(LevelSkinType::Skate, 4001);
    unlockKind.UnlockType = LevelUnlockType::Actor;  // and the unlock kind
    Queue()->Push(unlockKind);
    // One from the first pair plus three variants, each differing in a single field.
    EXPECT_EQ(Queue()->Count(), 4u);
}

TEST_F(SkinQueueManagerTest, PeekKeepsPopRemovesInArrivalOrder) {
    Skin out;
    EXPECT_FALSE(Queue()->GetPop(out));
    EXPECT_FALSE(Queue()->Pop(out));
    Queue()->Push(Skin(LevelSkinType::Skate, 4001));
    Queue()->Push(Skin(LevelSkinType::Actor, 4002));
    ASSERT_TRUE(Queue()->GetPop(out));
    EXPECT_EQ(out, Skin(LevelSkinType::Skate, 4001));
    // The second look must give the same entry, which shows that GetPop leaves the queue as it
    // was.
    ASSERT_TRUE(Queue()->GetPop(out));
    EXPECT_EQ(out, Skin(LevelSkinType::Skate, 4001));
    ASSERT_TRUE(Queue()->Pop(out));
    EXPECT_EQ(out, Skin(LevelSkinType::Skate, 4001));
    ASSERT_TRUE(Queue()->Pop(out));
    EXPECT_EQ(out, Skin(LevelSkinType::Actor, 4002));
    EXPECT_FALSE(Queue()->Pop(out));
    // Once popped, the same skin may be queued again.
    Queue()->Push(Skin(LevelSkinType::Skate, 4001));
    EXPECT_EQ(Queue()->Count(), 1u);
}

TEST_F(SkinQueueManagerTest, ACapDropsLaterEntries) {
    SkinQueueManager::cacheOpt = 2;
    for (int id = 1; id <= 4; ++id) Queue()->Push(Skin(LevelSkinType::Actor, id));
    // Ids 1 and 2 fill the cap, 3 and 4 are refused. The oldest entries stay; nothing is pushed
    // out to make room.
    EXPECT_EQ(Queue()->Count(), 2u);
    Skin out;
    Queue()->Pop(out);
    EXPECT_EQ(out.SkinId, 1);
}

// SetUp has already called Init, so the call here is the second one and must not empty the queue.
TEST_F(SkinQueueManagerTest, InitRunsOnceAndKeepsTheQueue) {
    Queue()->Push(Skin(LevelSkinType::Actor, 4002));
    Queue()->Init();
    EXPECT_TRUE(Queue()->init_ed);
    EXPECT_EQ(Queue()->Count(), 1u);
}

TEST_F(SkinQueueManagerTest, TipsNameTheBonus) {
    // The row's Special picks the text key and SpecialNum the figure: actor 4002 has 4 and 5,
    // giving "hp_bonus" and a plain "+5", while board 4001 has 2 and 20, giving "score_bonus" and
    // "+20%".
    struct Case {
        Skin skin;
        const char* key;
        const char* value;
    } cases[] = {
        {Skin(LevelSkinType::Actor, 4002), "hp_bonus", "+5"},
        {Skin(LevelSkinType::Skate, 4001), "score_bonus", "+20%"},
        {Skin(LevelSkinType::Weapon, 4001), "diamond_bonus", "+50%"},
        {Skin(LevelSkinType::Skate, 4002), "", "+1%"},  // stars have no tip text
        {Skin(LevelSkinType::Avatar, 4001), "", ""},    // no table for that kind
        {Skin(LevelSkinType::Weapon, 9999), "", ""},
    };
    for (const Case& c : cases) {
        // Filled beforehand so that the empty cases prove something: GetSkinTips must overwrite
        // both strings even when there is no tip.
        std::string key = "stale", value = "stale";
        c.skin.GetSkinTips(key, value);
        EXPECT_EQ(key, c.key) << c.skin.SkinId;
        EXPECT_EQ(value, c.value) << c.skin.SkinId;
    }
    EXPECT_EQ(Skin(LevelSkinType::Skate, 4001).Config()->Name, "board");
    EXPECT_EQ(Skin(LevelSkinType::Avatar, 4001).Config(), nullptr);
}
