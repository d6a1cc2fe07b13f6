#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/render/Debug.h"
#include "support/TestSupport.h"

namespace e = engine;
using engine::Color;
using engine::Vector3;

class Debug : public testsupport::EngineTest {};

TEST_F(Debug, LinesLastTheirFrameOrTheirDurationInUnscaledTime) {
    Frames(1);
    e::Debug::DrawLine({0, 0, 0}, {1, 0, 0}, Color::red());             // this frame only
    e::Debug::DrawLine({0, 0, 0}, {0, 1, 0}, Color::green(), 0.5f);     // half a second
    e::Debug::DrawRay({0, 0, 0}, {0, 0, 2}, Color::blue(), 2.0f, false);  // two seconds
    ASSERT_EQ(e::Debug::lines().size(), 3u);
    EXPECT_EQ(e::Debug::lines()[2].end, Vector3(0, 0, 2));
    EXPECT_FALSE(e::Debug::lines()[2].depthTest);

    Frames(1);
    ASSERT_EQ(e::Debug::lines().size(), 2u);
    EXPECT_EQ(e::Debug::lines()[0].color, Color::green());

    // A paused game still runs the lines out.
    e::Time::SetTimeScale(0);
    Frames(30);  // 31 frames since they were drawn: past half a second
    ASSERT_EQ(e::Debug::lines().size(), 1u);
    EXPECT_EQ(e::Debug::lines()[0].color, Color::blue());
    Frames(88);  // 2 s since it was drawn
    EXPECT_EQ(e::Debug::lines().size(), 1u);
    Frames(2);
    EXPECT_TRUE(e::Debug::lines().empty());
}

TEST_F(Debug, ManyLinesNeverGrowWithoutBound) {
    for (size_t i = 0; i < e::Debug::kMaxLines + 10; ++i) e::Debug::DrawLine({}, {1, 1, 1}, Color::white(), 60);
    EXPECT_LE(e::Debug::lines().size(), e::Debug::kMaxLines);
    EXPECT_GT(e::Debug::lines().size(), e::Debug::kMaxLines / 2);
    e::Engine::Reset();
    EXPECT_TRUE(e::Debug::lines().empty());
}
