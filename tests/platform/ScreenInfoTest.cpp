/*
 * Checks that platform::ScreenInfo and engine::Screen answer from the same size and density,
 * whichever of them was used to set it. Until a value is set the answer is an upright 1080 by 1920
 * screen, and engine::Engine::Reset brings that back.
 */
#include "platform/ScreenInfo.h"

#include "engine/core/Loop.h"
#include "engine/render/Screen.h"
#include "support/TestSupport.h"

namespace {
class ScreenInfo : public testsupport::EngineTest {};
}  // namespace

TEST_F(ScreenInfo, StandsInForAnUprightPhoneUntilTold) {
    EXPECT_EQ(platform::ScreenInfo::width(), 1080);
    EXPECT_EQ(platform::ScreenInfo::height(), 1920);
    EXPECT_FLOAT_EQ(platform::ScreenInfo::dpi(), 420.0f);

    platform::ScreenInfo::SetScreen(2048, 1536, 264.0f);
    EXPECT_EQ(platform::ScreenInfo::width(), 2048);
    EXPECT_EQ(platform::ScreenInfo::height(), 1536);
    EXPECT_FLOAT_EQ(platform::ScreenInfo::dpi(), 264.0f);

    // The size is state outside the fixture's own members, so it lasts until the engine is reset.
    engine::Engine::Reset();
    EXPECT_EQ(platform::ScreenInfo::width(), 1080);
}

TEST_F(ScreenInfo, AnswersTheEngineScreensSizeWhicheverWasSet) {
    platform::ScreenInfo::SetScreen(720, 1280, 320.0f);
    EXPECT_EQ(engine::Screen::width(), 720);
    EXPECT_EQ(engine::Screen::height(), 1280);
    EXPECT_FLOAT_EQ(engine::Screen::dpi(), 320.0f);

    ASSERT_TRUE(engine::Screen::SetResolution(1440, 3120));
    engine::Screen::SetDpi(560.0f);
    EXPECT_EQ(platform::ScreenInfo::width(), 1440);
    EXPECT_EQ(platform::ScreenInfo::height(), 3120);
    EXPECT_FLOAT_EQ(platform::ScreenInfo::dpi(), 560.0f);

    // A size that cannot be a screen leaves both as they were.
    EXPECT_FALSE(engine::Screen::SetResolution(-1, 100));
    // The width would do, but a height of 20000 is refused, and the pair is refused as a whole:
    // the width stays 1440.
    EXPECT_FALSE(engine::Screen::SetResolution(100, 20000));
    EXPECT_EQ(platform::ScreenInfo::width(), 1440);
}
