/*
 * Drives tweens and sequences with a fixed frame step and checks the values they write, the order
 * of their callbacks and the moment they die. Most tests tween a local float through the fixture's
 * helper and log callback names in a shared list, which is then compared as a whole. Time, links,
 * targets and ids are varied around that pattern. The last test starts new processes, because it
 * depends on which module registers with the frame loop first.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Messages.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "support/TestSupport.h"

namespace e = engine;
using engine::Ease;
using engine::GameObject;
using engine::LogLevel;
using engine::LoopType;
using engine::Sequence;

// Frames run at 1/60 s; a tween advances by each frame's delta from the first frame after it was made.
class Tween : public testsupport::EngineTest {
protected:
    // Tweens `x` from its current value to `end`. Getter and setter hold a reference, so `x` must
    // outlive the running tween. The handle may be dropped: the tween runs on without it. Inside
    // the tests plain Tween means this fixture, hence e::Tween.
    e::Tween Float(float& x, float end, float duration) {
        return e::Tween::To([&x] { return x; }, [&x](float v) { x = v; }, end, duration);
    }
    // Names in the order in which the callbacks ran.
    std::vector<std::string> calls;
    // Makes a callback that appends `what` to the list. The text is copied into the callback, but
    // the list is reached through `this`, so the callback must not run after the fixture is gone.
    auto Record(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
};

TEST_F(Tween, ReachesTheEndCompletesOnceAndDies) {
    float x = 0;
    int completed = 0;
    e::Tween t = Float(x, 10, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    EXPECT_EQ(x, 0);  // nothing before the first frame
    Frames(30);
    EXPECT_NEAR(x, 5.0f, 1e-3f);
    EXPECT_TRUE(t.IsPlaying());
    Frames(30);
    // An exact comparison: the last update must write the end value itself, not a sum of frame
    // steps that is nearly there.
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    Frames(10);
    EXPECT_EQ(completed, 1);
    // A finished tween is killed by default and no longer counted.
    EXPECT_EQ(e::Tween::ActiveCount(), 0);
}

TEST_F(Tween, TheDefaultEaseIsOutQuad) {
    float x = 0;
    Float(x, 1, 1.0f);
    Frames(30);
    EXPECT_NEAR(x, 0.75f, 1e-3f);  // -t(t-2) at t = 0.5
    EXPECT_EQ(e::Tween::defaultEase(), Ease::OutQuad);
}

TEST_F(Tween, TheStartIsReadWhenTheTweenStartsAfterItsDelay) {
    float x = 0;
    std::vector<std::string> order;
    // OnStart records x at the moment the tween starts, so "start 4" shows both that the delay was
    // waited out and that the value was read after it. Half-way from 4 to 10 is then 7.
    Float(x, 10, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { order.push_back("start " + std::to_string(int(x))); });
    Frames(15);
    x = 4;  // changed during the delay
    Frames(15);
    EXPECT_EQ(order, (std::vector<std::string>{"start 4"}));
    Frames(30);
    EXPECT_NEAR(x, 7.0f, 1e-3f);
    Frames(30);
    EXPECT_EQ(x, 10.0f);
}

TEST_F(Tween, LoopTypes) {
    struct Case {
        LoopType type;
        int loops;
        float at1_5;  // value after 1.5 loops
        float end;
    };
    const Case cases[] = {
        {LoopType::Restart, 2, 5.0f, 10.0f},
        {LoopType::Yoyo, 2, 5.0f, 0.0f},
        {LoopType::Incremental, 3, 15.0f, 30.0f},
        {LoopType::Yoyo, 3, 5.0f, 10.0f},
    };
    for (const Case& c : cases) {
        Relaunch();
        float x = 0;
        int steps = 0;
        e::Tween t = Float(x, 10, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        // 90 frames are one and a half loops of one second. Restart is at 5 again, Yoyo at 5 on
        // its way back, and Incremental runs its second loop from 10 to 20, so it is at 15. Over
        // whole loops, Yoyo ends at its start after an even count and at its end after an odd one.
        Frames(90);
        EXPECT_NEAR(x, c.at1_5, 1e-3f) << int(c.type) << " x" << c.loops;
        EXPECT_EQ(t.CompletedLoops(), 1);
        // More frames than remain, so the checks below also show that nothing moves or steps after
        // the last loop.
        Frames(60 * c.loops);
        EXPECT_NEAR(x, c.end, 1e-4f) << int(c.type) << " x" << c.loops;
        EXPECT_EQ(steps, c.loops);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(Tween, YoyoMirrorsTheEaseInTime) {
    float x = 0;
    Float(x, 1, 1.0f).SetEase(Ease::InQuad).SetLoops(-1, LoopType::Yoyo);
    Frames(15);  // forward, 0.25 s in: InQuad(0.25)
    float forward = x;
    Frames(90);  // backward, 0.75 s into the second loop: the curve at 0.25 again
    EXPECT_NEAR(forward, 0.0625f, 1e-3f);
    // A backward loop replays the curve in reverse: 0.75 s into it the value is InQuad(0.25) =
    // 0.0625. Easing afresh from 1 down to 0 would give 1 - 0.75^2 = 0.4375 instead.
    EXPECT_NEAR(x, forward, 1e-3f);
    Frames(30);  // 0.25 s into the third (forward) loop
    EXPECT_NEAR(x, 0.0625f, 1e-3f);
}

TEST_F(Tween, EndlessTweensNeverCompleteUntilCompletedByHand) {
    float x = 0;
    int completed = 0;
    e::Tween t = Float(x, 10, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    Frames(60 * 7 + 30);  // half-way through the eighth loop, which plays backwards
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_NEAR(x, 5.0f, 1e-2f);
    // An endless tween has no last loop, so completing means finishing the loop it is in. That one
    // runs backwards and ends at 0, not at 10.
    t.Kill(true);  // completes the current (backward) loop
    EXPECT_NEAR(x, 0.0f, 1e-3f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Tween, KillWithAndWithoutCompleting) {
    float a = 0, b = 0;
    e::Tween ta = Float(a, 10, 1.0f).SetEase(Ease::Linear).OnComplete(Record("a complete")).OnKill(Record("a kill"));
    e::Tween tb = Float(b, 10, 1.0f).SetEase(Ease::Linear).OnComplete(Record("b complete")).OnKill(Record("b kill"));
    Frames(30);
    // The two tweens are alike and both half-way, so the calls show the difference: a plain kill
    // runs OnKill alone, a completing one writes the end value and runs OnComplete before OnKill.
    ta.Kill();
    tb.Kill(true);
    EXPECT_NEAR(a, 5.0f, 1e-3f);  // stays where it was
    EXPECT_EQ(b, 10.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
    // A handle to a killed tween tests as false.
    EXPECT_FALSE(ta);
    ta.SetDelay(3).SetLoops(4);  // calls on a dead tween are ignored
    Frames(60);
    EXPECT_NEAR(a, 5.0f, 1e-3f);
}

TEST_F(Tween, ScaledTweensStopAtTimeScaleZeroUnscaledOnesGoOn) {
    float scaled = 0, unscaled = 0;
    Float(scaled, 1, 1.0f).SetEase(Ease::Linear);
    Float(unscaled, 1, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    e::Time::SetTimeScale(0);
    Frames(30);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-3f);
    // At scale 2, 15 frames are 0.5 s of scaled time but 0.25 s of real time, which takes the
    // unscaled tween from 0.5 to 0.75.
    e::Time::SetTimeScale(2);
    Frames(15);
    EXPECT_NEAR(scaled, 0.5f, 1e-3f);
    EXPECT_NEAR(unscaled, 0.75f, 1e-3f);
    // The tweens' own scale applies to unscaled ones too: 6 frames are 0.1 s, halved to 0.05, so
    // 0.75 becomes 0.8.
    e::Tween::SetGlobalTimeScale(0.5f);
    Frames(6);
    EXPECT_NEAR(unscaled, 0.8f, 1e-3f);
}

TEST_F(Tween, ALinkedObjectsDestructionKillsTheTween) {
    GameObject* owner = GameObject::Create("owner");
    float x = 0;
    e::Tween t = Float(x, 10, 1.0f).SetEase(Ease::Linear).SetLink(owner).OnComplete(Record("complete")).OnKill(Record("kill"));
    Frames(30);
    e::Object::Destroy(owner);
    Frames(1);  // destroyed at the end of this frame
    // Read after the frame in which the owner goes, since the tween may still have moved during
    // it. From here on the value must stand still.
    float at = x;
    Frames(30);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(x, at);
    // A link ends the tween as a plain kill does: OnKill runs and OnComplete doesn't.
    EXPECT_EQ(calls, (std::vector<std::string>{"kill"}));
    EXPECT_FALSE(mLog.Contains(LogLevel::Warning, "target was destroyed"));
}

TEST_F(Tween, LinkBehavioursOnDeactivation) {
    GameObject* paused = GameObject::Create("paused");
    GameObject* killed = GameObject::Create("killed");
    float a = 0, b = 0;
    e::Tween ta = Float(a, 1, 1.0f).SetEase(Ease::Linear).SetLink(paused, e::LinkBehaviour::PauseOnDisable);
    e::Tween tb = Float(b, 1, 1.0f).SetEase(Ease::Linear).SetLink(killed, e::LinkBehaviour::KillOnDisable);
    Frames(15);
    // Both are a quarter through. The paused tween must keep its 0.25 and carry on from there once
    // its object is active again; the other is dead for good.
    paused->SetActive(false);
    killed->SetActive(false);
    Frames(15);
    EXPECT_NEAR(a, 0.25f, 1e-3f);
    EXPECT_TRUE(ta.IsActive());
    EXPECT_FALSE(tb.IsActive());
    paused->SetActive(true);
    Frames(15);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
}

TEST_F(Tween, ADestroyedTargetKillsAnUnlinkedTweenWithAWarning) {
    GameObject* go = GameObject::Create("go");
    e::Transform* tr = go->transform();
    int writes = 0;
    // The lambdas hold a bare pointer to the transform, which says nothing about its lifetime.
    // SetTarget is what lets the tween notice that the object is gone before calling them.
    e::Tween t = e::Tween::To([tr] { return tr->localPosition().x; },
                              [tr, &writes](float v) {
                                  ++writes;
                                  tr->SetLocalPosition({v, 0, 0});
                              },
                              5.0f, 1.0f)
                     .SetTarget(tr);
    Frames(10);
    int before = writes;
    // Frees the object at once instead of at the end of the frame, so the very next update meets a
    // target that no longer exists.
    e::Object::DestroyImmediate(go);
    Frames(10);
    EXPECT_EQ(writes, before);  // never touches the freed object
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(mLog.Contains(LogLevel::Warning, "target was destroyed"));
}

TEST_F(Tween, KillByTargetIdAndAll) {
    GameObject* go = GameObject::Create("go");
    float a = 0, b = 0, c = 0;
    Float(a, 1, 1).SetTarget(go->transform()).OnComplete(Record("a complete"));
    Float(b, 1, 1).SetTarget(go->transform());
    Float(c, 1, 1).SetId("fade");
    Frames(10);
    EXPECT_TRUE(e::Tween::IsTweening(go->transform()));
    // Two tweens share the target and both are completed and counted, though just one has a
    // callback to record.
    EXPECT_EQ(e::Tween::KillTarget(go->transform(), true), 2);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a complete"}));
    EXPECT_FALSE(e::Tween::IsTweening(go->transform()));
    EXPECT_EQ(e::Tween::KillId("other"), 0);
    EXPECT_EQ(e::Tween::KillId("fade"), 1);
    Float(a, 0, 1);
    Float(b, 0, 1);
    // A count of 2 also shows that the tweens killed above by target and by id are really gone.
    EXPECT_EQ(e::Tween::KillAll(), 2);
}

// Kill and complete by target find a tween by the target it has now, and call back in the order the tweens
// were made, whatever order their targets were given in.
TEST_F(Tween, ByTargetFollowsRetargetsAndCreationOrder) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    float x = 0, y = 0, z = 0;
    e::Tween first = Float(x, 1, 1).OnComplete(Record("first"));
    e::Tween second = Float(y, 1, 1).SetTarget(a->transform()).OnComplete(Record("second"));
    Float(z, 1, 1).SetTarget(b->transform()).OnComplete(Record("third"));
    // The transform of `b` gets its tweens in the order third, first, second. The expected order
    // is that of creation, so a list kept in order of assignment would fail here. The handle
    // `second` also leaves its old target, which must find nothing afterwards.
    first.SetTarget(b->transform());
    second.SetTarget(b->transform());
    Frames(5);
    EXPECT_FALSE(e::Tween::IsTweening(a->transform()));
    EXPECT_EQ(e::Tween::KillTarget(a->transform()), 0);
    EXPECT_EQ(e::Tween::CompleteTarget(b->transform()), 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_FALSE(e::Tween::IsTweening(b->transform()));  // completed tweens are killed and no longer found
    EXPECT_EQ(e::Tween::KillTarget(b->transform()), 0);
}

TEST_F(Tween, FromStartsAtTheGivenValueAndEndsAtTheCurrentOne) {
    float x = 3, y = 3, z = 3;
    // Without an argument the given end becomes the start and the current value the end, so x runs
    // from 10 back to 3. With a value, as for z, the start is replaced and the end of 10 stays.
    Float(x, 10, 1.0f).SetEase(Ease::Linear).From();
    Float(y, 1, 1.0f).SetEase(Ease::Linear).From(true);  // from 3 + 1
    Float(z, 10, 1.0f).SetEase(Ease::Linear).From(0.0f);
    EXPECT_EQ(x, 10.0f);  // set at once
    EXPECT_EQ(y, 4.0f);
    EXPECT_EQ(z, 0.0f);
    Frames(30);
    // Half-way between 10 and 3.
    EXPECT_NEAR(x, 6.5f, 1e-3f);
    EXPECT_NEAR(z, 5.0f, 1e-3f);
    Frames(30);
    EXPECT_EQ(x, 3.0f);
    EXPECT_EQ(y, 3.0f);
    EXPECT_EQ(z, 10.0f);
}

TEST_F(Tween, RelativeEndsAreAddedToTheStart) {
    float x = 2;
    // The end counts as an offset: 2 + 3 = 5.
    Float(x, 3, 1.0f).SetRelative();
    Frames(60);
    EXPECT_EQ(x, 5.0f);
}

TEST_F(Tween, IntTweensShowRisingWholeNumbers) {
    int shown = 0;
    std::vector<int> seen;
    e::Tween::To([&] { return shown; }, [&](int v) { shown = v; }, 100, 1.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { seen.push_back(shown); });
    Frames(61);
    ASSERT_FALSE(seen.empty());
    // Rounding to whole numbers must not make a counter on screen step back.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i - 1], seen[i]);
    EXPECT_EQ(seen.back(), 100);
    // The 30th update is at 0.5 s, half of 100.
    EXPECT_EQ(seen[29], 50);
}

TEST_F(Tween, SequencesPlaceTweensAndCallbacksOnOneTimeline) {
    float x = 0;
    float y = 0;
    Sequence s = Sequence::Create();
    // Append places a tween at the current end, Join at the start of the one appended before. So x
    // runs from 0 to 0.5 and y from 0 to 0.25, the callback sits at 0.5, the interval reaches to
    // 0.75 and the second x tween fills 0.75 to 1.25. InsertCallback takes an absolute time and
    // adds no length.
    s.Append(Float(x, 1, 0.5f).SetEase(Ease::Linear).OnStart(Record("x start")))
        .Join(Float(y, 1, 0.25f).SetEase(Ease::Linear).OnStart(Record("y start")))
        .AppendCallback(Record("callback"))
        .AppendInterval(0.25f)
        .Append(Float(x, 3, 0.5f).SetEase(Ease::Linear).OnStart(Record("x again")))  // starts from 1
        .InsertCallback(0.1f, Record("at 0.1"))
        .OnComplete(Record("done"));
    EXPECT_NEAR(s.Duration(), 1.25f, 1e-6f);
    Frames(15);  // 0.25
    EXPECT_NEAR(x, 0.5f, 1e-3f);
    EXPECT_NEAR(y, 1.0f, 1e-3f);
    Frames(15);  // 0.5: the first move ended
    EXPECT_EQ(x, 1.0f);
    Frames(30);  // 1.0: half-way through the second move, which started from where the first ended
    EXPECT_NEAR(x, 2.0f, 1e-2f);
    Frames(16);  // 1.25 (and one frame for rounding)
    EXPECT_EQ(x, 3.0f);
    // In order of time, not of adding: "at 0.1" was added after the other steps but comes before
    // "callback".
    EXPECT_EQ(calls, (std::vector<std::string>{"x start", "y start", "at 0.1", "callback", "x again", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Tween, SequenceLoopsReplayTheirTweensAndCallbacks) {
    float x = 0;
    Sequence s = Sequence::Create();
    // The callback sits at the very end of the timeline, where it must run once per loop, the last
    // loop included. Each new loop puts x back to its start.
    s.Append(Float(x, 1, 0.5f).SetEase(Ease::Linear)).AppendCallback(Record("end of loop")).SetLoops(3);
    Frames(45);  // 0.75: second loop half-way
    EXPECT_NEAR(x, 0.5f, 1e-3f);
    Frames(60);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"end of loop", "end of loop", "end of loop"}));

    float y = 0;
    Sequence yoyo = Sequence::Create();
    // The sequence as a whole runs backwards in its second loop, taking the tween inside from 2
    // back to 0. After 0.75 s it is half-way back, at 1.
    yoyo.Append(Float(y, 2, 0.5f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
    Frames(45);
    EXPECT_NEAR(y, 1.0f, 1e-3f);
    Frames(20);
    EXPECT_EQ(y, 0.0f);
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(Tween, SequencesNestAndTweensInThemKeepTheirDelays) {
    float x = 0, y = 0;
    Sequence inner = Sequence::Create();
    inner.Append(Float(x, 1, 0.5f).SetEase(Ease::Linear)).AppendCallback(Record("inner done"));
    Sequence outer = Sequence::Create();
    // The delay becomes part of the timeline: 0.5 for the inner sequence, 0.25 of waiting and 0.5
    // of movement make 1.25. So y starts at 0.75 and is half-way at 1.0.
    outer.Append(inner).Append(Float(y, 1, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f)).OnComplete(Record("outer done"));
    EXPECT_NEAR(outer.Duration(), 1.25f, 1e-6f);
    EXPECT_EQ(e::Tween::ActiveCount(), 1);  // only the outer sequence is top-level
    Frames(30);
    EXPECT_NEAR(x, 1.0f, 1e-3f);
    Frames(14);  // 0.73: y still waits its delay
    EXPECT_EQ(y, 0.0f);
    Frames(1);
    Frames(15);  // 1.0
    EXPECT_NEAR(y, 0.5f, 1e-3f);
    Frames(16);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"inner done", "outer done"}));
    // A nested sequence lives as long as the outer one and ends with it.
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(Tween, KillingANestedTweenByTargetLeavesTheRestOfTheSequence) {
    GameObject* go = GameObject::Create("go");
    float x = 0, y = 0;
    Sequence s = Sequence::Create();
    s.Append(Float(x, 1, 1).SetEase(Ease::Linear).SetTarget(go->transform()))
        .Join(Float(y, 1, 1).SetEase(Ease::Linear))
        .OnKill(Record("sequence killed"));
    Frames(30);
    // The lookup by target reaches into sequences, but removes just the tween it finds: x stays at
    // 0.5 while y and the timeline run to their end.
    EXPECT_EQ(e::Tween::KillTarget(go->transform()), 1);
    Frames(30);
    EXPECT_NEAR(x, 0.5f, 1e-3f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"sequence killed"}));  // completed, then auto-killed
}

TEST_F(Tween, WaitForCompletionInARoutine) {
    float x = 0;
    e::Tween t = Float(x, 1, 0.5f);
    // Frame numbers are not negative, so -1 means "not resumed yet".
    long long resumed = -1;
    // The coroutine uses the captures stored in this lambda object, so it must stay alive in a
    // named variable until the routine has finished. Calling a temporary lambda would leave them
    // dangling.
    auto run = [&]() -> e::Routine {
        co_await t.WaitForCompletion();
        resumed = e::Time::frameCount();
    };
    e::Routines::Start(run());
    Frames(29);
    EXPECT_EQ(resumed, -1);
    Frames(2);
    EXPECT_EQ(resumed, 31);  // the tween completes in frame 30; the routine sees it in the next frame's pass
}

TEST_F(Tween, PausePlayRestartAndGoto) {
    float x = 0;
    // Without auto-kill the tween stays usable after its end, which the Restart below needs.
    e::Tween t = Float(x, 1, 1).SetEase(Ease::Linear).SetAutoKill(false);
    Frames(15);
    t.Pause();
    Frames(30);
    EXPECT_NEAR(x, 0.25f, 1e-3f);
    t.Play();
    Frames(15);
    EXPECT_NEAR(x, 0.5f, 1e-3f);
    // Writes the value at once, without waiting for a frame, and the tween plays on from there:
    // 0.1 s is left, and 10 frames are enough for it.
    t.Goto(0.9f);
    EXPECT_NEAR(x, 0.9f, 1e-4f);
    Frames(10);
    EXPECT_EQ(x, 1.0f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());  // kept: no auto-kill
    // Also takes effect at once: x is back at 0 before the next frame.
    t.Restart();
    EXPECT_EQ(x, 0.0f);
    Frames(30);
    EXPECT_NEAR(x, 0.5f, 1e-3f);
}

TEST_F(Tween, TweensMadeInATweenCallbackStartNextFrame) {
    float x = 0, y = 0;
    // The first tween lasts one frame, so its callback creates the second one in the middle of an
    // update. That one must not be advanced in the same pass; a frame later it is half-way through
    // its two frames.
    Float(x, 1, 1.0f / 60.0f).OnComplete([&] { Float(y, 1, 2.0f / 60.0f).SetEase(Ease::Linear); });
    Frames(1);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 0.0f);
    Frames(1);
    EXPECT_NEAR(y, 0.5f, 1e-3f);
}

TEST_F(Tween, DelayedCallsAndFailingCallbacks) {
    e::Time::SetTimeScale(0);
    // The last argument makes the call use real time. With the time scale at 0 it is the one that
    // comes due, while the other waits until the scale is back at 1.
    e::Tween::DelayedCall(0.5f, Record("real"), true);
    e::Tween::DelayedCall(0.5f, Record("scaled"));
    Frames(31);
    EXPECT_EQ(calls, (std::vector<std::string>{"real"}));
    e::Time::SetTimeScale(1);
    float x = 0;
    // An exception from a callback must not escape the update: it is logged, its tween is killed,
    // and the delayed call still waiting runs as usual.
    e::Tween bad = Float(x, 1, 1).OnUpdate([] { throw std::runtime_error("boom"); });
    Frames(31);
    EXPECT_EQ(calls, (std::vector<std::string>{"real", "scaled"}));
    EXPECT_FALSE(bad.IsActive());
    EXPECT_TRUE(mLog.Contains(LogLevel::Error, "A tween's callback failed: boom"));
}

TEST_F(Tween, EngineResetDropsTweensWithoutCallbacks) {
    float x = 0;
    e::Tween t = Float(x, 1, 1).OnKill(Record("kill")).OnComplete(Record("complete"));
    // Unlike a kill, a reset drops the tweens silently: neither OnKill nor OnComplete may run.
    e::Engine::Reset();
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(e::Tween::ActiveCount(), 0);
}

TEST_F(Tween, ControlsOnATweenWhoseTargetWasDestroyedKillItWithoutTouchingTheTarget) {
    struct Case {
        const char* name;
        // Gets the handle to act on; the KillAll case ignores it and reaches the tween through the
        // global list.
        std::function<void(e::Tween&)> act;
    };
    const std::vector<Case> cases = {
        {"Complete", [](e::Tween& t) { t.Complete(); }},
        {"Goto", [](e::Tween& t) { t.Goto(0.9f, true); }},
        {"Restart", [](e::Tween& t) { t.Restart(); }},
        {"Kill(true)", [](e::Tween& t) { t.Kill(true); }},
        {"KillAll(true)", [](e::Tween&) { e::Tween::KillAll(true); }},
    };
    // Two ways for a tween to outlive its target: no frame has run since the destruction, or
    // frames have run while its link kept it paused.
    for (bool pausedByLink : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (pausedByLink ? ", paused by its link" : ""));
            GameObject* go = GameObject::Create("go");
            GameObject* holder = GameObject::Create("holder");
            e::Transform* tr = go->transform();
            int writes = 0;
            e::Tween t = e::Tween::To([tr] { return tr->localPosition().x; },
                                      [tr, &writes](float v) {
                                          ++writes;
                                          tr->SetLocalPosition({v, 0, 0});
                                      },
                                      5.0f, 1.0f)
                             .SetTarget(tr);
            if (pausedByLink) t.SetLink(holder, e::LinkBehaviour::PauseOnDisable);
            Frames(10);
            if (pausedByLink) holder->SetActive(false);
            e::Object::DestroyImmediate(go);
            // With 0 frames the control called below is the first to meet the missing target. In
            // the paused case the tween must still be active after 3 frames, which the ASSERT
            // checks.
            Frames(pausedByLink ? 3 : 0);
            ASSERT_TRUE(t.IsActive());
            const int before = writes;
            // Cleared so that the warning check below sees just what the control itself logs: a
            // warning in the unpaused case, none in the paused one.
            mLog.Clear();
            c.act(t);
            EXPECT_EQ(writes, before);  // never touches the freed object
            EXPECT_FALSE(t.IsActive());
            EXPECT_EQ(mLog.Contains(LogLevel::Warning, "target was destroyed"), !pausedByLink);
            e::Object::DestroyImmediate(holder);
        }
    }
}

// A delayed message and a tween callback due in the same frame run in the order of the engine's slot table
// (tweens, then delayed messages), whichever module the process used first. Each case runs in a fresh process
// (the test binary started anew), where nothing has registered a frame hook yet.
namespace {
// Schedules a message and a tween for the same frame, in either order, and tells whether the tween
// ran first. The result is meaningful only where neither module was used before, so it is called
// in a new process.
bool SameFrameOrderIsTweensThenMessages(bool messengerFirst) {
    std::vector<std::string> calls;
    auto message = [&] {
        e::Messenger::AddListener("due", [&](const std::any&) { calls.push_back("message"); });
        // 0.01 s is less than a frame of 1/60 s, so both fall due in the same step.
        e::Messenger::Send("due", {}, 0.01f);
    };
    auto tween = [&] { e::Tween::DelayedCall(0.01f, [&] { calls.push_back("tween"); }); };
    if (messengerFirst) {
        message();
        tween();
    } else {
        tween();
        message();
    }
    // One step should do; the extra ones also catch a callback that runs twice, since the whole
    // list is compared.
    for (int i = 0; i < 3; ++i) e::Loop::Step();
    return calls == std::vector<std::string>{"tween", "message"};
}
}  // namespace

TEST(FrameSlots, DelayedMessageAndTweenDueTogetherRunInTheDocumentedOrderInAFreshProcess) {
    // In this style the child process starts the test binary anew instead of going on from a fork,
    // so it inherits no frame hooks from tests that ran earlier here.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (bool messengerFirst : {true, false}) {
        // The child reports through its exit code, 0 for the right order. _Exit ends it at once,
        // without running static destructors or exit handlers.
        EXPECT_EXIT(
            {
                e::Loop::UseFixedStep(1.0 / 60.0);
                std::_Exit(SameFrameOrderIsTweensThenMessages(messengerFirst) ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << (messengerFirst ? "messenger used first" : "tween used first");
    }
}
