/*
 * Checks that scene events are found by an exact token and that running the mover's event sends
 * its message during the call. Most tests go through the shared manager; the last uses a factory
 * of its own, so its extra registrations do not touch the shared one.
 */
#include "track/RingSceneEVManager.h"

#include <gtest/gtest.h>

#include "engine/core/Messages.h"
#include "support/TestSupport.h"

namespace e = engine;

namespace {

struct CountingEvent : ISceneEvent {
    static inline const SceneEventAttribute kSceneEvent{"uvMover_2"};
    // Static because the factory makes the event itself and the test never holds the instance.
    static inline int calls = 0;
    void Invoke(int) override { ++calls; }
};
// Declares no kSceneEvent, so there is no token to register it under.
struct Undeclared : ISceneEvent {
    void Invoke(int) override {}
};

class RingSceneEVManagerTest : public testsupport::EngineTest {
protected:
    int Heard(const std::string& token, int index = 3) {
        int heard = 0;
        const int t = e::Messenger::AddListener("PlayerUVMoverColor", [&](const std::any& d) {
            EXPECT_FALSE(d.has_value());
            ++heard;
        });
        RingSceneEVManager::Instance()->InvokeEvent(token, index);
        // The listener holds a reference to the local count, so it must be removed before this
        // returns.
        e::Messenger::RemoveListener("PlayerUVMoverColor", t);
        return heard;
    }
};

TEST_F(RingSceneEVManagerTest, OnlyTheMoverTokenSendsTheMoverMessageAtOnce) {
    const RingSceneEVFactory* f = RingSceneEVManager::Instance()->factory();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Count(), 1u);
    EXPECT_TRUE(f->Has("uvMover_2"));
    EXPECT_EQ(Heard("uvMover_2"), 1);
    // Near misses in case, number and trailing space find nothing.
    for (const char* token : {"", "uvMover_1", "UVMOVER_2", "flicker", "uvMover_2 "}) EXPECT_EQ(Heard(token), 0) << token;
}

TEST_F(RingSceneEVManagerTest, SecondInitKeepsOneEvent) {
    RingSceneEVManager* m = RingSceneEVManager::Instance();
    m->Init();
    EXPECT_EQ(m->factory()->Count(), 1u);
    EXPECT_EQ(Heard("uvMover_2", -1), 1);
}

TEST_F(RingSceneEVManagerTest, ATakenTokenOrAKindWithoutTokenIsNotRegistered) {
    RingSceneEVFactory f;
    f.CreateEvent<CountingEvent>();  // same token as the mover: ignored
    f.CreateEvent<Undeclared>();
    // The one entry is the mover that a new factory already holds.
    EXPECT_EQ(f.Count(), 1u);
    CountingEvent::calls = 0;
    int heard = 0;
    const int t = e::Messenger::AddListener("PlayerUVMoverColor", [&](const std::any&) { ++heard; });
    f.DoAction("uvMover_2", 0);
    e::Messenger::RemoveListener("PlayerUVMoverColor", t);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(CountingEvent::calls, 0);
}

}  // namespace
