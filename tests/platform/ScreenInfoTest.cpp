#include "platform/ScreenInfo.h"

#include "engine/core/Loop.h"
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

    engine::Engine::Reset();
    EXPECT_EQ(platform::ScreenInfo::width(), 1080);
}
