/*
 * Steps engine frames by hand and checks when the helper component runs the callbacks given to it.
 * It covers calls after a number of frames, per-frame hooks, delayed coroutines and named invokes,
 * along with cancelling them and destroying their object. Timing is the point of most tests, so
 * the number and size of the steps are part of each expectation.
 */
#include "core/ControlHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "support/TestSupport.h"

namespace {

class ControlHelper : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = engine::GameObject::Create("Window");
        helper = ::ControlHelper::Attach(go);
        // One frame is run here so that the component's start does not fall into the frames a test
        // counts.
        Frames(1);  // started
    }
    engine::GameObject* go = nullptr;
    ::ControlHelper* helper = nullptr;
};

TEST_F(ControlHelper, AttachReusesAndRefusesDeadTargets) {
    // A second Attach returns the component already there instead of adding another.
    EXPECT_EQ(::ControlHelper::Attach(go), helper);
    EXPECT_EQ(::ControlHelper::Attach(nullptr), nullptr);
    auto* doomed = engine::GameObject::Create("Doomed");
    engine::Object::Destroy(doomed);
    // The object is refused straight after Destroy, with no frame in between.
    EXPECT_EQ(::ControlHelper::Attach(doomed), nullptr);
}

TEST_F(ControlHelper, DoOnNextFrameThenOnComplete) {
    std::vector<std::string> order;
    long long armedAt = engine::Time::frameCount();
    // A count of 1 fires on the second frame after arming: the first step leaves the list empty,
    // the second gives "call 2". OnComplete follows in that same frame.
    helper->DoOnNextFrame([&] { order.push_back("call " + std::to_string(engine::Time::frameCount() - armedAt)); }, 1)
        ->OnComplete([&] { order.push_back("done"); });
    Frames(1);
    EXPECT_TRUE(order.empty());
    Frames(1);
    EXPECT_EQ(order, std::vector<std::string>({"call 2", "done"}));
    Frames(5);
    // Five more frames add nothing, so the call is one-shot.
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(ControlHelper, FrameCountsBelowOneNeverCall) {
    int calls = 0;
    // Zero does not mean "now"; the callback is simply never run.
    helper->DoOnNextFrame([&] { ++calls; }, 0);
    Frames(5);
    EXPECT_EQ(calls, 0);
    helper->DoOnNextFrame([&] { ++calls; }, 3);
    // A count of 3 needs four frames, the same one extra as above.
    Frames(4);
    EXPECT_EQ(calls, 1);
}

TEST_F(ControlHelper, ACallMayArmTheNextOne) {
    std::vector<long long> frames;
    // The callback arms its successor while it is running. Each arming with 1 takes two frames,
    // hence start + 2, + 4 and + 6, and the size check ends the chain after three.
    std::function<void()> tick = [&] {
        frames.push_back(engine::Time::frameCount());
        if (frames.size() < 3) helper->DoOnNextFrame(tick, 1);
    };
    long long start = engine::Time::frameCount();
    helper->DoOnNextFrame(tick, 1);
    Frames(10);
    EXPECT_EQ(frames, std::vector<long long>({start + 2, start + 4, start + 6}));
}

TEST_F(ControlHelper, FrameCallbacks) {
    std::vector<std::string> order;
    helper->OnUpdate = [&] { order.push_back("update"); };
    helper->OnLateUpdate = [&] { order.push_back("late"); };
    Frames(2);
    EXPECT_EQ(order, std::vector<std::string>({"update", "late", "update", "late"}));
}

TEST_F(ControlHelper, DelayedActionRoutineUsesTheCurrentCallback) {
    std::string called;
    helper->DoCoroutine([&] { called = "first"; }, 0.5f);
    // The routine looks up postCall when the delay ends, so a replacement made while it waits is
    // what runs.
    helper->postCall = [&] { called = "replaced"; };
    // Two steps of 0.25 add up to 0.5 exactly in binary, so the second step reaches the delay
    // without rounding trouble.
    engine::Loop::StepWithDelta(0.25);
    EXPECT_EQ(called, "");
    engine::Loop::StepWithDelta(0.25);
    EXPECT_EQ(called, "replaced");

    called.clear();
    helper->DoCoroutine([&] { called = "stopped"; }, 0.25f);
    // The delayed routine is stopped by this name, so renaming it would break callers.
    helper->StopRoutine("CustomAction");
    engine::Loop::StepWithDelta(0.25);
    EXPECT_EQ(called, "");
}

// Sets the flag after n frame waits. Only the pointer is kept, so the flag must outlive the
// routine.
engine::Routine WaitFrames(int n, bool* finished) {
    for (int i = 0; i < n; ++i) co_await engine::NextFrame{};
    *finished = true;
}

TEST_F(ControlHelper, CustomActionWaitsForTheRoutineItReturns) {
    bool inner = false;
    int started = 0;
    helper->DoCoroutine([&]() -> engine::Routine {
        ++started;
        return WaitFrames(3, &inner);
    });
    // The callable runs at once, before any frame; the routine it returns is what then takes three
    // frames.
    EXPECT_EQ(started, 1);
    Frames(2);
    EXPECT_FALSE(inner);
    Frames(1);
    EXPECT_TRUE(inner);

    bool direct = false;
    helper->DoCoroutine(WaitFrames(1, &direct));
    Frames(1);
    EXPECT_TRUE(direct);
}

TEST_F(ControlHelper, DoInvokeCallsTheCurrentCallbackAndCanBeCancelled) {
    std::string called;
    helper->DoInvoke([&] { called = "first"; }, 0.5f);
    helper->mOnInvoke = [&] { called = "current"; };
    // The pending call is known by this name, which CancelInvoke below needs as well.
    EXPECT_TRUE(helper->IsInvoking("CallInvoke"));
    engine::Loop::StepWithDelta(0.25);
    engine::Loop::StepWithDelta(0.25);
    // As with postCall, the callback is read when the time is up, not when it is armed.
    EXPECT_EQ(called, "current");

    called.clear();
    helper->DoInvoke([&] { called = "cancelled"; }, 0.25f);
    helper->CancelInvoke("CallInvoke");
    engine::Loop::StepWithDelta(0.25);
    EXPECT_EQ(called, "");
}

TEST_F(ControlHelper, EverythingGoesWithItsObject) {
    int calls = 0;
    helper->DoOnNextFrame([&] { ++calls; }, 1);
    helper->DoInvoke([&] { ++calls; }, 0.1f);
    helper->DoCoroutine([&] { ++calls; }, 0.1f);
    // Three kinds of pending call are outstanding here, and destroying the object must drop them
    // all.
    engine::Object::Destroy(go);
    Frames(30);
    EXPECT_EQ(calls, 0);
}

}  // namespace
