/*
 * Checks when suspended routines go on and what ends them, by counting frames. A routine runs its
 * first step inside StartRoutine and goes on from the frame loop, which the tests drive with
 * Frames. The sample routines report through pointers to a test's locals or through gSteps, a list
 * they share with the Host behaviour's Update and LateUpdate, so the order of routine steps and
 * behaviour callbacks can be read from one place. SetUp empties that list and makes a new host for
 * each test.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {
std::vector<std::string> gSteps;

// The count is one more than the number of frames gone by, as the first step needs no frame.
Routine Counter(int* n) {
    while (true) {
        ++*n;
        co_await NextFrame{};
    }
}

Routine WaitScaled(float s, bool* done) {
    co_await Seconds{s};
    *done = true;
}

Routine WaitReal(float s, bool* done) {
    co_await RealSeconds{s};
    *done = true;
}

// With 0 frames it does not suspend at all, which gives the case of a child that ends at once.
Routine Child(int frames) {
    gSteps.push_back("child.begin");
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    gSteps.push_back("child.end");
}

Routine Parent(int childFrames) {
    gSteps.push_back("parent.begin");
    co_await Child(childFrames);
    gSteps.push_back("parent.after");
}

// The frame each step ends in; a grandparent's step is logged negated.
Routine FrameChild(int frames, std::vector<long long>* log) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    log->push_back(Time::frameCount());
}

// The second child starts in the frame the first one ends, so its two waits lead from frame 1 to
// frame 3.
Routine FrameParent(std::vector<long long>* log) {
    co_await FrameChild(1, log);
    log->push_back(Time::frameCount());
    co_await FrameChild(2, log);
    log->push_back(Time::frameCount());
}

Routine FrameGrandparent(std::vector<long long>* log) {
    co_await FrameParent(log);
    log->push_back(-Time::frameCount());
}

Routine EndOfFrameRecorder() {
    gSteps.push_back("eof.start");
    co_await EndOfFrame{};
    gSteps.push_back("eof.resumed");
}

// The wait puts the throw into a later frame, so the error comes out of a resumed routine and not
// out of the call that starts it.
Routine Thrower() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

struct Host : Behaviour {
    void Update() override { gSteps.push_back("update"); }
    void LateUpdate() override { gSteps.push_back("late"); }
};

// The tests use it as Routines_, since Routines is the engine's own class and some of them call
// that too.
class RoutineFixture : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gSteps.clear();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    Host* host = nullptr;
};
using Routines_ = RoutineFixture;
}  // namespace

TEST_F(Routines_, FirstStepRunsInTheFrameItStarts) {
    int n = 0;
    host->StartRoutine(Counter(&n));
    EXPECT_EQ(n, 1);
    Frames(3);
    EXPECT_EQ(n, 4);
}

// The frame counts close in on the end of the wait. At time scale 0.5 a scaled wait of 0.5 s lasts
// one real second, so it is still open after 59 frames and done after 60. At time scale 0 it is
// not done after 60 frames either, while a real wait is.
struct WaitCase {
    const char* name;
    float timeScale;
    bool real;
    float seconds;
    int framesBefore;  // frames after which it must not be done yet
    bool doneAfter60;
};

class RoutineWaits : public RoutineFixture, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, SecondsFollowTimeScaleRealSecondsDoNot) {
    const auto& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    bool done = false;
    host->StartRoutine(c.real ? WaitReal(c.seconds, &done) : WaitScaled(c.seconds, &done));
    Frames(c.framesBefore);
    EXPECT_FALSE(done);
    Frames(60 - c.framesBefore);
    EXPECT_EQ(done, c.doneAfter60);
}

// The case names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Routines_, RoutineWaits,
                         ::testing::Values(WaitCase{"scaled_1", 1.0f, false, 0.5f, 29, true},
                                           WaitCase{"scaled_0_frozen", 0.0f, false, 0.5f, 30, false},
                                           WaitCase{"scaled_half", 0.5f, false, 0.5f, 59, true},
                                           WaitCase{"real_at_0", 0.0f, true, 0.5f, 29, true},
                                           WaitCase{"real_at_1", 1.0f, true, 0.5f, 29, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// Frames at time scale 0 must not count towards the wait: after 100 of them the whole 0.25 s is
// still to go, and the next 16 frames cover it.
TEST_F(Routines_, ScaledWaitResumesWhenTimeScaleReturns) {
    Time::SetTimeScale(0);
    bool done = false;
    host->StartRoutine(WaitScaled(0.25f, &done));
    Frames(100);
    EXPECT_FALSE(done);
    Time::SetTimeScale(1);
    Frames(16);
    EXPECT_TRUE(done);
}

TEST_F(Routines_, AwaitingAChildResumesParentAfterChildEnds) {
    host->StartRoutine(Parent(2));
    EXPECT_EQ(gSteps, (std::vector<std::string>{"parent.begin", "child.begin"}));
    gSteps.clear();
    Frames(2);
    // The host's own "update" and "late" entries stand between those of the routine, so the test
    // looks for single entries instead of comparing the whole list.
    EXPECT_NE(std::find(gSteps.begin(), gSteps.end(), "child.end"), gSteps.end());
    // The parent goes on in the frame its child ends, not a frame later.
    EXPECT_NE(std::find(gSteps.begin(), gSteps.end(), "parent.after"), gSteps.end());
    Frames(1);
    EXPECT_NE(std::find(gSteps.begin(), gSteps.end(), "parent.after"), gSteps.end());
}

TEST_F(Routines_, StoppingEverythingWhileAParentAwaitsItsChildEndsBoth) {
    host->StartRoutine(Parent(100));
    host->StartRoutine(Parent(100));
    Frames(1);
    engine::Routines::StopAll();  // each parent takes its child with it; the child is not stopped twice
    Frames(2);
    EXPECT_EQ(std::count(gSteps.begin(), gSteps.end(), "child.end"), 0);
    EXPECT_EQ(std::count(gSteps.begin(), gSteps.end(), "parent.after"), 0);
}

TEST_F(Routines_, ParentResumesInTheFrameItsChildEnds) {
    std::vector<long long> log;
    host->StartRoutine(FrameGrandparent(&log));
    Frames(5);
    // child ends in frame 1, parent goes on at once; the second child ends in frame 3, and so do both parents.
    EXPECT_EQ(log, std::vector<long long>({1, 1, 3, 3, -3}));
}

TEST_F(Routines_, ChildThatEndsAtOnceLetsParentContinueSynchronously) {
    host->StartRoutine(Parent(0));
    EXPECT_EQ(gSteps, (std::vector<std::string>{"parent.begin", "child.begin", "child.end", "parent.after"}));
}

TEST_F(Routines_, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    Frames(1);  // host started
    gSteps.clear();
    struct Starter : Behaviour {
        // Disabling itself in its first Update makes the behaviour start one recorder only; a
        // second one would add entries to the compared tail.
        void Update() override { StartRoutine(EndOfFrameRecorder()); SetEnabled(false); }
    };
    GameObject::Create("s")->AddComponent<Starter>();
    Frames(1);
    // The starter's Start and Update run in this frame after the host's Update.
    auto it = std::find(gSteps.begin(), gSteps.end(), "eof.start");
    ASSERT_NE(it, gSteps.end());
    std::vector<std::string> tail(it, gSteps.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"eof.start", "late", "eof.resumed"}));
}

TEST_F(Routines_, StopWithHostDestroyOrDeactivationAndByName) {
    // Each counter stands at 1 once started. The named one gets one frame and is stopped at 2. The
    // one on the other object gets four frames, two of them after its behaviour is disabled, and
    // so reaches 5.
    int a = 0, b = 0, c = 0;
    host->StartRoutine(Counter(&a));
    auto* other = GameObject::Create("other")->AddComponent<Host>();
    other->StartRoutine(Counter(&b));
    host->StartRoutine("named", Counter(&c));
    Frames(1);
    host->StopRoutine("named");
    Frames(1);
    EXPECT_EQ(c, 2);

    host->gameObject()->SetActive(false);
    other->SetEnabled(false);  // disabling a behaviour does not stop its routines
    int a0 = a;
    Frames(2);
    EXPECT_EQ(a, a0);
    EXPECT_EQ(b, 5);

    Object::DestroyImmediate(other->gameObject());
    Frames(2);
    EXPECT_EQ(b, 5);
    // The three routines ended in three ways, by name, with the deactivated object and with the
    // destroyed one, and none of them may stay in the count.
    EXPECT_EQ(Routines::RunningCount(), 0);
}

TEST_F(Routines_, CannotStartOnInactiveObject) {
    host->gameObject()->SetActive(false);
    int n = 0;
    EXPECT_FALSE(host->StartRoutine(Counter(&n)));
    // Not even the first step may run, so the refusal has to come before the routine's body is
    // entered.
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(mLog.Contains(LogLevel::Error, "inactive"));
}

TEST_F(Routines_, ExceptionEndsRoutineWithLoggedError) {
    auto h = host->StartRoutine("thrower", Thrower());
    Frames(2);
    EXPECT_FALSE(host->IsRoutineRunning(h));
    EXPECT_TRUE(mLog.Contains(LogLevel::Error, "boom"));
}

TEST_F(Routines_, InvokeByNameCanBeCancelled) {
    int fired = 0;
    host->Invoke("ping", [&] { ++fired; }, 0.1f);
    EXPECT_TRUE(host->IsInvoking("ping"));
    Frames(7);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(host->IsInvoking("ping"));
    host->InvokeRepeating("tick", [&] { ++fired; }, 0.0f, 0.5f);
    Frames(61);
    // With no delay and a period of 0.5 s the calls fall at about 0, 0.5 and 1 s, which makes
    // three within 61 frames on top of the one ping.
    EXPECT_EQ(fired, 1 + 3);
    host->CancelInvoke("tick");
    Frames(60);
    EXPECT_EQ(fired, 4);
}

TEST_F(Routines_, StoppingItselfFromInsideIsSafe) {
    struct SelfStopper : Behaviour {
        int steps = 0;
        static Routine Run(SelfStopper* s) {
            while (true) {
                ++s->steps;
                // Destroying a coroutine that is not suspended is undefined, so a stop from inside
                // can take effect only at the await below. The count is 1 at the start and 3 after
                // two frames, and the remaining three frames must not raise it.
                if (s->steps == 3) s->StopAllRoutines();
                co_await NextFrame{};
            }
        }
    };
    auto* s = GameObject::Create("s")->AddComponent<SelfStopper>();
    s->StartRoutine(SelfStopper::Run(s));
    Frames(5);
    EXPECT_EQ(s->steps, 3);
}

namespace {
// Counts the destruction of the routine's frame: the local lives until the frame goes.
struct FrameAlive {
    int* destroyed;
    ~FrameAlive() { ++*destroyed; }
};

Routine HoldFrame(int* destroyed) {
    // Comes into being with the routine's first step; a frame destroyed before that step would not
    // be counted.
    FrameAlive alive{destroyed};
    while (true) co_await Seconds{1000};
}

// This frame and the awaited child's each hold a counter, so ending the pair adds 2.
Routine HoldFrameUnderChild(int* destroyed) {
    FrameAlive alive{destroyed};
    co_await HoldFrame(destroyed);
}

// Starts a routine of no host as it is destroyed, as a window's close starts one on the way out.
struct StartsOnDestroy : Behaviour {
    int* destroyed = nullptr;
    void OnDestroy() override { Routines::Start(HoldFrame(destroyed)); }
};
}  // namespace

// The world's teardown ends every routine still suspended, whatever waits it or hosts it: its frame and the
// locals it holds are destroyed then, not left to the process's exit.
TEST_F(Routines_, TheEngineTeardownDestroysEverySuspendedRoutinesFrame) {
    struct Case {
        const char* what;
        std::function<void(int*)> start;
        int frames;  // frames destroyed by the teardown
    } cases[] = {
        {"hosted by a behaviour", [this](int* d) { host->StartRoutine(HoldFrame(d)); }, 1},
        {"a named routine", [this](int* d) { host->StartRoutine("held", HoldFrame(d)); }, 1},
        {"with no host", [](int* d) { Routines::Start(HoldFrame(d)); }, 1},
        {"a parent and the child it awaits", [this](int* d) { host->StartRoutine(HoldFrameUnderChild(d)); }, 2},
        {"started by an object's destruction during the teardown",
         [](int* d) {
             auto* s = GameObject::Create("starter")->AddComponent<StartsOnDestroy>();
             s->destroyed = d;
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The routines keep this address, so their frames must be gone before the iteration ends,
        // which the Reset below sees to.
        int destroyed = 0;
        c.start(&destroyed);
        Frames(2);
        EXPECT_EQ(destroyed, 0) << "suspended, not ended";
        Engine::Reset();
        EXPECT_EQ(destroyed, c.frames);
        EXPECT_EQ(Routines::RunningCount(), 0);
        // Reset took the old host with the rest of the world, and the next case's lambda reads
        // this member when it starts its routine.
        host = GameObject::Create("host")->AddComponent<Host>();
    }
}
