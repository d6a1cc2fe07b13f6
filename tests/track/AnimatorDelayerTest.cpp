// AnimatorDelayer on a fixed 1/60 s step: the animation held back after each enabling, and the random offsets.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "support/TestSupport.h"
#include "track/AnimatorDelayer.h"
#include "track/SceneBehaviourComponents.h"

namespace e = engine;

namespace {

// The delayer sits on a parent and the animator on its child, so hiding the animation does not
// switch off the object that counts the wait.
class AnimatorDelayerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneBehaviourComponents::Register();
        e::GameObject* go = e::GameObject::CreateUI("twinkle");
        // Switched off before the component is added, so the first enabling happens in the test,
        // with all fields already set.
        go->SetActive(false);
        delayer = go->AddComponent<AnimatorDelayer>();
        e::GameObject* star = e::GameObject::CreateUI("star", go->transform());
        animator = star->AddComponent<e::Animator>();
        delayer->animator = animator;
        delayer->delay = 0.5f;
        delayer->speed = 0.8f;
    }
    void TearDown() override {
        // Done here and not at the end of the test that stops time, so a test that ends early also
        // puts the scale back.
        e::Time::SetTimeScale(1);
        EngineTest::TearDown();
    }
    // activeSelf is the child's own flag, so it does not depend on whether the parent is active.
    bool Playing() const { return animator->gameObject()->activeSelf(); }
    AnimatorDelayer* delayer = nullptr;
    e::Animator* animator = nullptr;
};

TEST_F(AnimatorDelayerTest, EachEnablingHidesTheAnimationUntilTheDelayHasPassed) {
    delayer->gameObject()->SetActive(true);
    EXPECT_FALSE(Playing());
    // 27 frames are 0.45 s, short of the 0.5 s delay. The 5 that follow make 32 frames, 0.53 s, so
    // the check does not hang on the exact frame.
    Frames(27);
    EXPECT_FALSE(Playing());
    Frames(5);
    EXPECT_TRUE(Playing());
    EXPECT_FLOAT_EQ(animator->speed(), 0.8f);

    delayer->gameObject()->SetActive(false);
    delayer->delay = 1.0f;
    delayer->gameObject()->SetActive(true);  // enabled again: the wait starts over with the new delay
    EXPECT_FALSE(Playing());
    // 40 frames are 0.67 s, past the old delay but short of the new one. 65 frames, 1.08 s, are
    // past both.
    Frames(40);
    EXPECT_FALSE(Playing());
    Frames(25);
    EXPECT_TRUE(Playing());
}

TEST_F(AnimatorDelayerTest, TheWaitStallsWhileTheTimeScaleIsZero) {
    e::Time::SetTimeScale(0);
    delayer->gameObject()->SetActive(true);
    // Two seconds' worth of frames, four times the delay. The 35 frames after time resumes are
    // 0.58 s, enough only for the full wait.
    Frames(120);
    EXPECT_FALSE(Playing());
    e::Time::SetTimeScale(1);
    Frames(35);
    EXPECT_TRUE(Playing());
}

TEST_F(AnimatorDelayerTest, StartShiftsTheListedRectanglesWithinTheirRanges) {
    // A fixed seed gives the same offsets on each run, so the check that the rectangle moved
    // cannot fail now and then by chance.
    e::Random::InitState(3);
    e::RectTransform* rect = e::GameObject::CreateUI("dot")->rectTransform();
    rect->SetAnchoredPosition({10, 20});
    delayer->randomTransforms = {rect};
    delayer->randomX = 4;
    delayer->randomY = 2;
    delayer->gameObject()->SetActive(true);
    Frames(1);
    const e::Vector2 moved = rect->anchoredPosition();
    EXPECT_NE(moved, e::Vector2(10, 20));
    EXPECT_LE(std::abs(moved.x - 10), 4.0f);
    EXPECT_LE(std::abs(moved.y - 20), 2.0f);
    Frames(1);
    // Compared exactly: an offset applied again in the second frame would move the rectangle
    // further.
    EXPECT_EQ(rect->anchoredPosition(), moved) << "once, on start";
}

}  // namespace
