/*
 * Checks how gradients and animation curves are evaluated between, on and outside their keys. Keys
 * are handed over out of order on purpose, since both types sort them by time.
 */
#include "engine/Gradient.h"

#include <gtest/gtest.h>

#include "engine/AnimationCurve.h"

using engine::Color;
using engine::Gradient;

TEST(Gradient, BlendsBetweenKeysAndHoldsOutside) {
    Gradient g;
    EXPECT_EQ(g.Evaluate(0.3f), Color::white());
    g.SetKeys({{Color::blue(), 1.0f}, {Color::red(), 0.0f}, {Color::green(), 0.5f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    ASSERT_EQ(g.colorKeys().size(), 3u);
    EXPECT_EQ(g.colorKeys()[0].color, Color::red());  // sorted by time
    EXPECT_EQ(g.Evaluate(0.0f), Color::red());
    // Halfway from red at 0 to green at 0.5. Alpha has its own keys, 1 at time 0 and 0 at time 1,
    // which gives 0.75.
    EXPECT_EQ(g.Evaluate(0.25f), (Color{0.5f, 0.5f, 0, 0.75f}));
    EXPECT_EQ(g.Evaluate(0.75f), (Color{0, 0.5f, 0.5f, 0.25f}));
    EXPECT_EQ(g.Evaluate(2.0f), (Color{0, 0, 1, 0}));
    EXPECT_EQ(g.Evaluate(-1.0f), (Color{1, 0, 0, 1}));

    g.SetMode(engine::GradientMode::Fixed);
    // Fixed mode takes the next key at or after the time: 0.25 and 0.5 give green, 0.51 gives
    // blue.
    EXPECT_EQ(g.Evaluate(0.25f), (Color{0, 1, 0, 0}));
    EXPECT_EQ(g.Evaluate(0.5f), (Color{0, 1, 0, 0}));
    EXPECT_EQ(g.Evaluate(0.51f), (Color{0, 0, 1, 0}));
}

TEST(Gradient, KeepsAtMostEightKeysAndNeverNone) {
    Gradient g;
    std::vector<engine::GradientColorKey> many;
    for (int i = 0; i < 10; ++i) many.push_back({Color::black(), i / 10.0f});
    g.SetKeys(many, {});
    EXPECT_EQ(g.colorKeys().size(), 8u);
    // An empty alpha list is replaced by one opaque key.
    EXPECT_EQ(g.alphaKeys().size(), 1u);
    EXPECT_FLOAT_EQ(g.Evaluate(0.5f).a, 1.0f);
}

TEST(AnimationCurve, HermiteBetweenKeysClampedOutside) {
    engine::AnimationCurve empty;
    EXPECT_FLOAT_EQ(empty.Evaluate(0.5f), 0.0f);
    auto line = engine::AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 4.0f);
    // Flat tangents: an ease in and out that passes the middle at half.
    engine::AnimationCurve ease({{1, 1, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(ease.keys().front().time, 0.0f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // With flat tangents the curve is 3t² - 2t³: 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);
}
