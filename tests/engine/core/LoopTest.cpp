#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "support/TestSupport.h"

using engine::FramePhase;

class Loop : public testsupport::EngineTest {};

TEST_F(Loop, AHookRemovingItselfOrAnotherLeavesTheRestOfThePhaseRunning) {
    std::vector<std::string> calls;
    int once = 0, victim = 0;
    once = engine::Loop::AddHook(FramePhase::PreUpdate, [&] {
        calls.push_back("once");
        engine::Loop::RemoveHook(once);
    });
    int next = engine::Loop::AddHook(FramePhase::PreUpdate, [&] {
        calls.push_back("next");
        engine::Loop::RemoveHook(victim);  // a later hook: it must not run any more
    });
    victim = engine::Loop::AddHook(FramePhase::PreUpdate, [&] { calls.push_back("victim"); });
    int last = engine::Loop::AddHook(FramePhase::PreUpdate, [&] { calls.push_back("last"); });

    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "next", "last", "next", "last"}));
    engine::Loop::RemoveHook(next);
    engine::Loop::RemoveHook(last);
    calls.clear();
    Frames(1);
    EXPECT_TRUE(calls.empty());
}
