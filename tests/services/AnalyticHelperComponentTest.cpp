// AnalyticHelper's instance: the user type across the boot's two Initialize calls and across runs, and the
// foreground sessions.
#include "services/AnalyticHelperComponent.h"

#include <gtest/gtest.h>

#include "AnalyticsFixture.h"
#include "core/CryptoPrefs.h"
#include "core/ServiceSlot.h"
#include "core/StartupServices.h"
#include "engine/core/World.h"

namespace {

// Checks the state AnalyticHelper's component carries across Initialize calls, runs and pauses.
// The tests move the injected clock, send pause and resume through the World, and read back both
// the preferences and the live instance. Time in the foreground adds to a session, while the
// length of a pause decides whether the resume opens a new one.
class AnalyticHelperComponentTest : public testsupport::AnalyticsTest {};

TEST_F(AnalyticHelperComponentTest, TheUserTypeTurnsReturningAtTheBootsSecondInitialize) {
    SetLocalTime(2026, 2, 3);
    MakeMain();
    EXPECT_EQ(AnalyticHelper::UseType(), 0) << "a fresh data folder";
    // The key holds a day number rather than the type itself: 3 February is 31 + 3 = 34.
    EXPECT_EQ(CryptoPrefs::GetInt("user_type", 0), 34) << "today's day of the year";
    StartupServices::Analytics().Get()->Initialize();
    EXPECT_EQ(AnalyticHelper::UseType(), 1);

    NextRun();
    MakeMain();
    EXPECT_EQ(AnalyticHelper::UseType(), 1) << "the next run is returning from creation on";
}

TEST_F(AnalyticHelperComponentTest, AResumeMoreThanThirtyMinutesAfterThePauseStartsASession) {
    SetLocalTime(2026, 3, 7);
    engine::GameObject* main = MakeMain();
    auto* helper = main->GetComponentInChildren<AnalyticHelperComponent>();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(AnalyticHelperComponent::instance.get(), helper);

    AdvanceSeconds(90);
    engine::World::SendApplicationPause(true);
    // The default of -1 tells a value that was never stored from a stored zero.
    EXPECT_FLOAT_EQ(CryptoPrefs::GetFloat("session_duration", -1), 90.0f);
    EXPECT_FLOAT_EQ(CryptoPrefs::GetFloat("session_play", -1), 0.0f);
    // The limit is exclusive: 1800 seconds keeps session 0, and the 1801 further down open session
    // 1.
    AdvanceSeconds(30 * 60);
    engine::World::SendApplicationPause(false);
    EXPECT_EQ(AnalyticHelperComponent::sessionID(), 0) << "exactly 30 minutes: the same session";

    AdvanceSeconds(10);
    engine::World::SendApplicationPause(true);
    // 90 + 10: the half hour spent paused is not counted.
    EXPECT_FLOAT_EQ(CryptoPrefs::GetFloat("session_duration", -1), 100.0f) << "the stretches add up";
    AdvanceSeconds(30 * 60 + 1);
    engine::World::SendApplicationPause(false);
    EXPECT_EQ(AnalyticHelperComponent::sessionID(), 1) << "30 minutes and a second: a new session";
    EXPECT_FLOAT_EQ(helper->sessionDuration, 0.0f);

    AdvanceSeconds(5);
    engine::World::SendApplicationPause(true);
    // 5 and not 105, because the new session began again from zero.
    EXPECT_FLOAT_EQ(CryptoPrefs::GetFloat("session_duration", -1), 5.0f);
}

TEST_F(AnalyticHelperComponentTest, ASecondInstanceRemovesItsOwnObject) {
    MakeMain();
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->AddComponent<AnalyticHelperComponent>();
    // The surplus object is looked up only after a frame, which gives its removal time to happen.
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("Other"), nullptr);
    EXPECT_TRUE(AnalyticHelperComponent::instance);
}

}  // namespace
