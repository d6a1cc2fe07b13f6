/*
 * Drives the update scheduler frame by frame and checks when its actions ran and what progress
 * they were given. Tests register actions in frame, period or duration mode, step the loop by
 * whole frames or by fixed time deltas, and compare the recorded lists. Finished or orphaned
 * entries are dropped by a pass, so a test has to step again before it can expect a key to be
 * gone.
 */
#include "core/UpdateManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "support/TestSupport.h"

namespace {

// Inside this namespace the bare name means the fixture, while ::UpdateManager finds the class
// under test, so the qualified form is needed wherever that class is meant.
class UpdateManager : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        um = ::UpdateManager::Instance();
    }
    // Frame numbers (passes) at which an action ran, and the progress it was given.
    struct Recorder {
        std::vector<long long> frames;
        std::vector<float> progress;
        ::UpdateManager::Action action() {
            // The action holds a pointer to its Recorder, so the Recorder must stay alive and in
            // place while frames run.
            return [this](float p) {
                frames.push_back(engine::Time::frameCount());
                progress.push_back(p);
            };
        }
    };
    ::UpdateManager* um = nullptr;
};

using Frames_ = std::vector<long long>;

TEST_F(UpdateManager, FrameModeOneShot) {
    Recorder r;
    std::string key = um->AddFrameUpdate(r.action(), 1, 0, 1);
    Frames(1);
    EXPECT_EQ(r.frames, Frames_({1}));
    EXPECT_EQ(r.progress, std::vector<float>({1.0f}));
    EXPECT_TRUE(um->HasUpdate(key));  // finished, removed by the next pass
    Frames(1);
    EXPECT_FALSE(um->HasUpdate(key));
    EXPECT_EQ(um->UpdateCount(), 0);
    Frames(3);
    EXPECT_EQ(r.frames.size(), 1u);
}

TEST_F(UpdateManager, FrameModeDelayCountsFrames) {
    Recorder r;
    // The delay comes on top of the first interval: 2 + 3 = 5, then every third frame. The next
    // run, 14, lies past the twelve steps.
    um->AddFrameUpdate(r.action(), 3, 2);
    Frames(12);
    EXPECT_EQ(r.frames, Frames_({5, 8, 11}));
}

TEST_F(UpdateManager, ProgressIsTheShareOfRunsLeft) {
    Recorder counted, endless;
    um->AddFrameUpdate(counted.action(), 1, 0, 3);
    um->AddFrameUpdate(endless.action(), 1);
    Frames(5);
    // Progress is the runs left, counting the current one, over the total: 3/3, 2/3, 1/3. An
    // endless entry has no total and gets 1 each time.
    EXPECT_EQ(counted.progress, std::vector<float>({1.0f, 2.0f / 3.0f, 1.0f / 3.0f}));
    EXPECT_EQ(endless.progress, std::vector<float>(5, 1.0f));
}

TEST_F(UpdateManager, PeriodModeDelayedOneShot) {
    Recorder r;
    um->AddPeriodUpdate(r.action(), 0.0f, 0.5f, 1);
    // Steps of 0.25 are exact in binary, so the second one lands on the 0.5 delay without
    // rounding.
    engine::Loop::StepWithDelta(0.25);
    EXPECT_TRUE(r.frames.empty());
    engine::Loop::StepWithDelta(0.25);  // game time 0.5
    EXPECT_EQ(r.frames, Frames_({2}));
    for (int i = 0; i < 4; ++i) engine::Loop::StepWithDelta(0.25);
    EXPECT_EQ(r.frames.size(), 1u);
}

// Both entries have the same period, one on scaled game time and one on real time. They agree
// until the time scale drops to 0.
TEST_F(UpdateManager, PeriodScheduleIsFixedAndFollowsItsClock) {
    Recorder scaled, real;
    um->AddPeriodUpdate(scaled.action(), 0.5f, 0.0f, -1, true);
    um->AddPeriodUpdate(real.action(), 0.5f, 0.0f, -1, false);
    for (int i = 0; i < 4; ++i) engine::Loop::StepWithDelta(0.25);  // time 1.0
    EXPECT_EQ(scaled.frames, Frames_({2, 4}));
    EXPECT_EQ(real.frames, Frames_({2, 4}));
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 4; ++i) engine::Loop::StepWithDelta(0.25);
    EXPECT_EQ(scaled.frames.size(), 2u);  // game time stands
    EXPECT_EQ(real.frames, Frames_({2, 4, 6, 8}));
    // A period shorter than a frame runs once per frame and falls behind.
    Recorder fast;
    engine::Time::SetTimeScale(1.0f);
    um->AddPeriodUpdate(fast.action(), 0.01f, 0.0f, -1, true);
    for (int i = 0; i < 3; ++i) engine::Loop::StepWithDelta(0.25);
    EXPECT_EQ(fast.frames.size(), 3u);
}

TEST_F(UpdateManager, ZeroRepeatsNeverRuns) {
    Recorder r;
    // A repeat count of 0 is dropped by the first pass without a run, whereas -1 repeats without
    // end.
    std::string key = um->AddFrameUpdate(r.action(), 1, 0, 0);
    Frames(1);
    EXPECT_TRUE(r.frames.empty());
    EXPECT_FALSE(um->HasUpdate(key));
}

TEST_F(UpdateManager, BoundEntryEndsWithItsObject) {
    Recorder bound, later;
    auto* go = engine::GameObject::Create("Owner");
    std::string key = um->AddFrameUpdate(bound.action(), 1, 0, -1, go);
    std::string other = um->AddFrameUpdate(later.action(), 1);
    Frames(2);
    EXPECT_EQ(bound.frames.size(), 2u);
    // Binding after registration must end the entry just as passing the object to AddFrameUpdate
    // does.
    um->TryBindTarget(other, go);
    engine::Object::Destroy(go);
    Frames(1);  // destroyed at the end of this frame: both still ran
    EXPECT_EQ(bound.frames.size(), 3u);
    Frames(1);
    EXPECT_EQ(bound.frames.size(), 3u);
    EXPECT_EQ(later.frames.size(), 3u);
    EXPECT_FALSE(um->HasUpdate(key));
    EXPECT_FALSE(um->HasUpdate(other));
}

TEST_F(UpdateManager, DurationModeRunsAcrossItsWindow) {
    Recorder r;
    std::string key = um->AddDurationUpdate(r.action(), 1.0f, 2, 0.5f);
    for (int i = 0; i < 10; ++i) engine::Loop::StepWithDelta(0.25);
    // Window 0.5 .. 1.5 covers frames 2..6 (times 0.5 .. 1.5); every 2nd frame of it, starting with the first.
    EXPECT_EQ(r.frames, Frames_({2, 4, 6}));
    // Progress here is the share of the window gone by: (1.0 - 0.5) / 1.0 = 0.5 at frame 4.
    EXPECT_EQ(r.progress, std::vector<float>({0.0f, 0.5f, 1.0f}));
    EXPECT_FALSE(um->HasUpdate(key));
}

// Automatic keys count up from 0 and step over keys in use. A duplicate chosen key yields an empty
// string and an error line, and the first entry keeps running, so six calls leave five entries.
TEST_F(UpdateManager, KeysAreNumberedAndDuplicatesRefused) {
    Recorder a, b, dup;
    EXPECT_EQ(um->AddFrameUpdate(a.action(), 1), "0");
    EXPECT_EQ(um->AddFrameUpdate(a.action(), 1, 0, -1, nullptr, "2"), "2");
    EXPECT_EQ(um->AddFrameUpdate(a.action(), 1), "1");
    EXPECT_EQ(um->AddFrameUpdate(a.action(), 1), "3");  // "2" is taken by a chosen key
    EXPECT_EQ(um->AddFrameUpdate(b.action(), 1, 0, -1, nullptr, "hud"), "hud");
    EXPECT_EQ(um->AddFrameUpdate(dup.action(), 1, 0, -1, nullptr, "hud"), "");
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "an update with the key \"hud\" already exists"));
    Frames(1);
    EXPECT_EQ(b.frames.size(), 1u);
    EXPECT_TRUE(dup.frames.empty());
    EXPECT_EQ(um->UpdateCount(), 5);
}

// A removal stops an entry that comes later in the same pass, while an added entry waits for the
// next pass.
TEST_F(UpdateManager, ChangesMadeDuringThePass) {
    std::vector<std::string> ran;
    std::string victim;
    um->AddFrameUpdate([&](float) {
        ran.push_back("first");
        um->TryRemoveUpdate(victim);
        um->AddFrameUpdate([&](float) { ran.push_back("added"); }, 1, 0, -1, nullptr, "added");
    }, 1, 0, 1);
    // The first action captured victim by reference, so it sees this key although it was
    // registered earlier.
    victim = um->AddFrameUpdate([&](float) { ran.push_back("victim"); }, 1);
    um->AddFrameUpdate([&](float) {
        ran.push_back("self");
        um->TryRemoveUpdate("self");
    }, 1, 0, -1, nullptr, "self");
    Frames(1);
    EXPECT_EQ(ran, std::vector<std::string>({"first", "self"}));
    Frames(1);
    EXPECT_EQ(ran, std::vector<std::string>({"first", "self", "added"}));
    // Just the entry keyed "added" is left: the first used up its single run and the other two
    // were removed.
    EXPECT_EQ(um->UpdateCount(), 1);
}

TEST_F(UpdateManager, LateActionsRunOnceAfterTheFramesUpdates) {
    std::vector<std::string> order;
    um->AddFrameUpdate([&](float) {
        // The entry is endless, so without this guard it would queue the late actions again on
        // each frame.
        if (engine::Time::frameCount() != 1) return;
        order.push_back("update");
        um->ExecuteInLateUpdate([&] {
            order.push_back("late 1");
            um->ExecuteInLateUpdate([&] { order.push_back("queued while draining"); });
        });
        um->ExecuteInLateUpdate([&] { order.push_back("late 2"); });
    }, 1);
    Frames(1);
    EXPECT_EQ(order, std::vector<std::string>({"update", "late 1", "late 2"}));
    Frames(2);
    EXPECT_EQ(order, std::vector<std::string>({"update", "late 1", "late 2", "queued while draining"}));
}

}  // namespace
