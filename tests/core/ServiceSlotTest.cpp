/*
 * Tests a slot that hands out one service through Get and falls back to a default object when none
 * is installed. The tests share one static slot and tell services apart by their tick counts.
 * Setting null and resetting the engine both lead back to a new default.
 */
#include "core/ServiceSlot.h"

#include <memory>

#include "engine/core/Loop.h"
#include "support/TestSupport.h"

namespace {

struct Counter {
    virtual ~Counter() = default;
    virtual void Tick() = 0;
};

struct CountingDefault : Counter {
    void Tick() override { ++ticks; }
    int ticks = 0;
};

ServiceSlot<Counter, CountingDefault>& Slot() {
    static ServiceSlot<Counter, CountingDefault> slot;
    return slot;
}

class ServiceSlot : public testsupport::EngineTest {};

TEST_F(ServiceSlot, ADefaultAnswersUntilSetAndComesBackFreshOnNullAndReset) {
    Slot().Get()->Tick();
    // The default is available in its concrete type, which gives access to the tick count that
    // Counter lacks.
    CountingDefault* first = Slot().DefaultService();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ticks, 1);

    struct Installed : Counter {
        void Tick() override { ++ticks; }
        int ticks = 0;
    };
    auto installed = std::make_shared<Installed>();
    Slot().Set(installed);
    Slot().Get()->Tick();
    EXPECT_EQ(installed->ticks, 1);
    EXPECT_EQ(Slot().DefaultService(), nullptr);

    Slot().Set(nullptr);
    ASSERT_NE(Slot().DefaultService(), nullptr);
    // A count of 0 shows a new default, since the first one had already ticked once.
    EXPECT_EQ(Slot().DefaultService()->ticks, 0);

    Slot().Set(installed);
    engine::Engine::Reset();
    Slot().Get()->Tick();
    // The tick after the reset went to a new default, so the installed service stays at 1.
    EXPECT_EQ(installed->ticks, 1);
    ASSERT_NE(Slot().DefaultService(), nullptr);
    EXPECT_EQ(Slot().DefaultService()->ticks, 1);
}

TEST_F(ServiceSlot, AServiceThatReplacesItselfWhileRunningStaysAliveForTheCall) {
    struct SelfReplacing : Counter {
        void Tick() override {
            Slot().Set(nullptr);
            ++ticks;  // still this object, though the slot no longer holds it
        }
        int ticks = 0;
    };
    // The slot is the only lasting owner. What Get returns must therefore keep the object alive
    // until Tick ends, or the increment after Set(nullptr) would write to freed memory.
    Slot().Set(std::make_shared<SelfReplacing>());
    Slot().Get()->Tick();
    ASSERT_NE(Slot().DefaultService(), nullptr);
}

}  // namespace
