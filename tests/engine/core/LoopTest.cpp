/*
 * Runs whole frames through the fixture's Frames, then compares what the callbacks recorded with
 * the order and the number of calls expected. The callbacks write to locals captured by reference,
 * so the tests take their frame hooks out again before those locals die. The small behaviours and
 * the throwing hook, handler and listeners share one frame, which shows that a failure in one
 * callback ends that callback only and is logged with its name. The last test steps no frame and
 * calls Reset and Shutdown itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Loop.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "support/TestSupport.h"

using engine::EngineSlot;
using engine::FramePhase;

class Loop : public testsupport::EngineTest {};

TEST_F(Loop, AHookRemovingItselfOrAnotherLeavesTheRestOfThePhaseRunning) {
    std::vector<std::string> calls;
    int once = 0, victim = 0;
    // The token is captured by reference because AddHook returns it only after the lambda is made;
    // by the time a frame runs the hook, the variable holds it.
    once = engine::Loop::AddHook(FramePhase::PreUpdate, 0, "test", [&] {
        calls.push_back("once");
        engine::Loop::RemoveHook(once);
    });
    int next = engine::Loop::AddHook(FramePhase::PreUpdate, 0, "test", [&] {
        calls.push_back("next");
        engine::Loop::RemoveHook(victim);  // a later hook: it must not run any more
    });
    // Assigned after the hook that removes it was registered. A copy captured there would still be
    // 0 and this hook would run.
    victim = engine::Loop::AddHook(FramePhase::PreUpdate, 0, "test", [&] { calls.push_back("victim"); });
    int last = engine::Loop::AddHook(FramePhase::PreUpdate, 0, "test", [&] { calls.push_back("last"); });

    // Frame one runs once, next and last, with victim gone before its turn. Frame two runs next
    // and last, and there next removes victim's token a second time, which must do nothing.
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "next", "last", "next", "last"}));
    engine::Loop::RemoveHook(next);
    engine::Loop::RemoveHook(last);
    calls.clear();
    Frames(1);
    EXPECT_TRUE(calls.empty());
}

namespace {
// Stands on both sides of the failing object; equal counts at the end show that no pass was cut
// short.
class Counter : public engine::Behaviour {
public:
    int updates = 0;
    int lateUpdates = 0;

protected:
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};

class Thrower : public engine::Behaviour {
protected:
    void Update() override { throw std::runtime_error("update broke"); }
};

// Sends a message and raises an event from its Update: their failing handlers must not cut this Update short.
class Sender : public engine::Behaviour {
public:
    // Must be set before the first frame, as Update dereferences it without a check.
    engine::Event<int>* event = nullptr;
    int finished = 0;

protected:
    void Update() override {
        engine::Messenger::Send("ping");
        (*event)(1);
        // Reached only when both calls above return normally, so a count equal to the frames run
        // proves that no handler's exception came through.
        ++finished;
    }
};
}  // namespace

TEST_F(Loop, ThrowingCallbacksAreLoggedByNameAndEveryOtherCallbackStillRuns) {
    auto* before = engine::GameObject::Create("Before")->AddComponent<Counter>();
    engine::GameObject::Create("Broken")->AddComponent<Thrower>();
    auto* sender = engine::GameObject::Create("Sender")->AddComponent<Sender>();
    // With one Counter created before the thrower and one after, one of them follows it whether
    // objects update in creation order or in reverse.
    auto* after = engine::GameObject::Create("After")->AddComponent<Counter>();
    engine::Event<int> event("score changed");
    int laterHandler = 0;
    // The failing handler is registered ahead of the counting one, which is therefore reached only
    // if delivery goes on after the throw. The two listeners below are paired the same way.
    event.Add([](int) { throw std::runtime_error("handler broke"); });
    event.Add([&](int) { ++laterHandler; });
    sender->event = &event;
    int laterListener = 0;
    engine::Messenger::AddListener("ping", [](const std::any&) { throw std::logic_error("listener broke"); });
    engine::Messenger::AddListener("ping", [&](const std::any&) { ++laterListener; });
    int laterHook = 0;
    // Throws an int, which a catch of std::exception alone would let through; with no what() to
    // read, the log can only call it unknown. Priority 0 puts it ahead of the counting hook at 1.
    int bad = engine::Loop::AddHook(FramePhase::PostUpdate, 0, "exploding hook", [] { throw 42; });
    int good = engine::Loop::AddHook(FramePhase::PostUpdate, 1, "counting hook", [&] { ++laterHook; });

    Frames(2);
    engine::Loop::RemoveHook(bad);
    engine::Loop::RemoveHook(good);

    // A throw must not leave the loop believing that it is still inside a frame.
    EXPECT_FALSE(engine::Loop::IsInFrame());
    EXPECT_EQ(before->updates, 2);
    EXPECT_EQ(after->updates, 2);
    EXPECT_EQ(after->lateUpdates, 2);
    EXPECT_EQ(sender->finished, 2);
    EXPECT_EQ(laterHandler, 2);
    EXPECT_EQ(laterListener, 2);
    EXPECT_EQ(laterHook, 2);
    // Two frames give two entries: a behaviour that failed once is called again in the next frame.
    // The object's name and the type's name are checked apart, leaving open what is printed
    // between them.
    EXPECT_EQ(mLog.Count("Update of 'Broken' ("), 2);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "Thrower) failed: update broke"));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "of event 'score changed' failed: handler broke"));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "A listener of message 'ping' failed: listener broke"));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "Frame hook 'exploding hook' failed: an unknown exception"));
}

// Engine slots keep their place whatever the order modules registered in; free hooks sit around them by
// priority.
TEST_F(Loop, SlotsRunInTableOrderAndFreeHooksByPriorityAroundThem) {
    std::vector<std::string> calls;
    // The name is copied into the returned lambda, since the parameter dies when log returns;
    // calls outlives the hooks and is held by reference.
    auto log = [&](std::string name) { return [&calls, name] { calls.push_back(name); }; };
    // A braced list is evaluated from left to right, so the hooks are registered exactly in the
    // order written, which the tie between the two hooks of priority 0 depends on.
    std::vector<int> tokens = {
        engine::Loop::AddHook(FramePhase::PreUpdate, 5, "late", log("free 5")),
        engine::Loop::AddToSlot(EngineSlot::WorkerAnswers, log("answers")),
        engine::Loop::AddHook(FramePhase::PreUpdate, 0, "zero", log("free 0")),
        engine::Loop::AddToSlot(EngineSlot::WebPoll, log("web")),
        engine::Loop::AddHook(FramePhase::PreUpdate, -3, "early", log("free -3")),
        engine::Loop::AddHook(FramePhase::PreUpdate, 0, "zero again", log("free 0 again")),
        engine::Loop::AddHook(FramePhase::Input, 100, "input", log("input")),
    };
    Frames(1);
    for (int t : tokens) engine::Loop::RemoveHook(t);
    // Input comes first though registered last, as its phase runs earlier. Within PreUpdate, -3
    // precedes the slots, web precedes answers against their registration order, and 0, 0 and 5
    // follow, equal priorities in order of registration.
    EXPECT_EQ(calls, (std::vector<std::string>{"input", "free -3", "web", "answers", "free 0", "free 0 again",
                                               "free 5"}));
}

TEST_F(Loop, ResetRunsEngineSlotsBeforeGameHooksAndShutdownTheOtherWayRound) {
    // Reset and shutdown passes stay registered for the whole test binary: they only record while this is set.
    static std::vector<std::string>* calls = nullptr;
    std::vector<std::string> seen;
    calls = &seen;
    auto log = [](const char* name) { return [name] { if (calls) calls->push_back(name); }; };
    engine::Engine::AddResetHook(log("game reset"));
    engine::Engine::AddToResetSlot(engine::ResetSlot::Clock, log("clock"));
    engine::Engine::AddToResetSlot(engine::ResetSlot::Tweens, log("tweens"));
    engine::Engine::AddToShutdownSlot(engine::ShutdownSlot::Web, log("web closed"));
    engine::Engine::AddShutdownHook(log("game shutdown"));
    engine::Engine::Reset();
    engine::Engine::Shutdown();
    // Must happen before seen goes out of scope: the hooks stay registered, and a later reset
    // would otherwise append to a dead vector.
    calls = nullptr;
    // Tweens run before clock although clock was registered first, and the game's reset hook,
    // registered before both, runs after them.
    EXPECT_EQ(seen, (std::vector<std::string>{"tweens", "clock", "game reset", "game shutdown", "web closed"}));
}
