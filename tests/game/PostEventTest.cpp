/*
 * Steps the idle timer behind the native ads through frames of 1/60 s and counts the ads by their
 * log lines. Nothing is counted before StartCheck; an ad, a tap or DisableCheck starts the idle
 * time afresh.
 */
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/input/Input.h"
#include "game/PostEvent.h"
#include "support/PointerInput.h"
#include "support/TestSupport.h"

using engine::LogLevel;

class PostEventTest : public testsupport::EngineTest {
protected:
    int Ads() const { return mLog.Count("ShowNativeAd ui"); }
};

TEST_F(PostEventTest, AnIdlePeriodOfGameLowerCDAsksForANativeAdEachTime) {
    DataManager::SetGameLowerCD(1.0f);
    PostEvent* timer = PostEvent::Instance();
    Frames(120);
    EXPECT_EQ(Ads(), 0);  // not checking yet

    timer->StartCheck();
    Frames(60);  // exactly 1 s idle: not more than the limit
    EXPECT_EQ(timer->progress(), PostEvent::CheckProgress::Checking);
    EXPECT_EQ(Ads(), 0);
    Frames(1);
    EXPECT_EQ(Ads(), 1);
    EXPECT_TRUE(mLog.Contains(LogLevel::Info, "ShowNativeAd ui"));
    Frames(61);
    EXPECT_EQ(Ads(), 2);

    // A tap starts the count again.
    Frames(40);
    testsupport::PointerTap({100, 100});
    // Without the tap, 40 + 40 frames would pass the limit of 60. With it the count stands at
    // about 40, and the next 30 frames carry it over.
    Frames(40);
    EXPECT_EQ(Ads(), 2);
    Frames(30);
    EXPECT_EQ(Ads(), 3);

    timer->DisableCheck();
    EXPECT_EQ(timer->idleTime(), 0.0f);
    Frames(200);
    EXPECT_EQ(Ads(), 3);
}

TEST_F(PostEventTest, AGameLowerCDOfZeroSwitchesTheTimerOff) {
    DataManager::SetGameLowerCD(0.0f);
    PostEvent::Instance()->StartCheck();
    Frames(300);
    EXPECT_EQ(Ads(), 0);
    EXPECT_EQ(PostEvent::Instance()->progress(), PostEvent::CheckProgress::StartCheck);
}
