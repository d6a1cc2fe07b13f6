/*
 * Checks the evaluation of colour gradients and animation curves and the reading of both from
 * JSON. Keys may be given in any order and are sorted by time; outside the keys the nearest end
 * value holds. The JSON tests go through FromJson, which fills the object passed in or answers
 * false with an error text naming the field at fault.
 */
#include "engine/assets/Gradient.h"

#include <gtest/gtest.h>

#include "engine/assets/AnimationCurve.h"

using engine::Color;
using engine::Gradient;

TEST(Gradient, BlendsBetweenKeysAndHoldsOutside) {
    Gradient g;
    EXPECT_EQ(g.Evaluate(0.3f), Color::white());
    // Colour and alpha have separate key lists. At 0.25 the colour is halfway from red to green,
    // (0.5, 0.5, 0), while alpha has gone a quarter of the way from 1 to 0, which is 0.75.
    g.SetKeys({{Color::blue(), 1.0f}, {Color::red(), 0.0f}, {Color::green(), 0.5f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    ASSERT_EQ(g.colorKeys().size(), 3u);
    EXPECT_EQ(g.colorKeys()[0].color, Color::red());  // sorted by time
    EXPECT_EQ(g.Evaluate(0.0f), Color::red());
    EXPECT_EQ(g.Evaluate(0.25f), (Color{0.5f, 0.5f, 0, 0.75f}));
    EXPECT_EQ(g.Evaluate(0.75f), (Color{0, 0.5f, 0.5f, 0.25f}));
    EXPECT_EQ(g.Evaluate(2.0f), (Color{0, 0, 1, 0}));
    EXPECT_EQ(g.Evaluate(-1.0f), (Color{1, 0, 0, 1}));

    g.SetMode(engine::GradientMode::Fixed);
    // Fixed mode takes the next key at or after the time, without blending: 0.25 and exactly 0.5
    // give the green key at 0.5, and 0.51 already gives blue. Alpha comes from its key at time 1,
    // hence 0.
    EXPECT_EQ(g.Evaluate(0.25f), (Color{0, 1, 0, 0}));
    EXPECT_EQ(g.Evaluate(0.5f), (Color{0, 1, 0, 0}));
    EXPECT_EQ(g.Evaluate(0.51f), (Color{0, 0, 1, 0}));
}

TEST(Gradient, KeepsAtMostEightKeysAndNeverNone) {
    Gradient g;
    std::vector<engine::GradientColorKey> many;
    for (int i = 0; i < 10; ++i) many.push_back({Color::black(), static_cast<float>(i) / 10.0f});
    // Ten keys are cut to eight, and the empty alpha list is replaced by a single opaque key, so
    // evaluation always has a key to use.
    g.SetKeys(many, {});
    EXPECT_EQ(g.colorKeys().size(), 8u);
    EXPECT_EQ(g.alphaKeys().size(), 1u);
    EXPECT_FLOAT_EQ(g.Evaluate(0.5f).a, 1.0f);
}

TEST(AnimationCurve, HermiteBetweenKeysClampedOutside) {
    engine::AnimationCurve empty;
    EXPECT_FLOAT_EQ(empty.Evaluate(0.5f), 0.0f);
    // The line from (0, 0) to (2, 4) rises by 2 per unit of time.
    auto line = engine::AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 4.0f);
    // Flat tangents: an ease in and out that passes the middle at half.
    engine::AnimationCurve ease({{1, 1, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(ease.keys().front().time, 0.0f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // With flat tangents the curve is 3t² - 2t³; at 0.25 that is 0.1875 - 0.03125 = 0.15625, where
    // a straight line would give 0.25.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);
}

#include <nlohmann/json.hpp>

TEST(Gradient, ReadsItsJsonFormAndNamesTheBadField) {
    using nlohmann::json;
    Gradient g;
    std::string error;
    ASSERT_TRUE(engine::FromJson(json::parse(R"({"mode": "Fixed", "colorKeys": [{"color": "#FF0000", "time": 1},
        {"color": [0, 1, 0], "time": 0}], "alphaKeys": [{"alpha": 0.5, "time": 0}]})"), g, error))
        << error;
    EXPECT_EQ(g.mode(), engine::GradientMode::Fixed);
    ASSERT_EQ(g.colorKeys().size(), 2u);
    EXPECT_EQ(g.colorKeys()[0].color, Color::green());
    EXPECT_FLOAT_EQ(g.Evaluate(1.0f).a, 0.5f);

    // The same gradient is read again: the Fixed mode and the half alpha from before must give way
    // to the defaults when their keys are left out.
    ASSERT_TRUE(engine::FromJson(json::parse(R"({"colorKeys": [{"color": "#000000", "time": 0}]})"), g, error));
    EXPECT_EQ(g.mode(), engine::GradientMode::Blend);
    EXPECT_FLOAT_EQ(g.Evaluate(0.5f).a, 1.0f);

    struct Bad {
        const char* text;
        const char* fragment;
    };
    // Each fragment has to appear in the error, so a refusal for the wrong reason fails as well.
    for (auto b : {Bad{R"({"alphaKeys": []})", "colorKeys"}, Bad{R"({"colorKeys": [{"color": "#00"}]})", "color"},
                   Bad{R"({"colorKeys": [{"color": "#000000"}]})", "'time': missing"},
                   Bad{R"({"colorKeys": [{"color": "#000000", "time": "x"}]})", "'time'"},
                   Bad{R"({"colorKeys": [], "mode": "Smooth"})", "mode"},
                   Bad{R"({"colorKeys": [], "colourKeys": []})", "colourKeys"}, Bad{R"([1, 2])", "object"}}) {
        Gradient before;
        error.clear();
        EXPECT_FALSE(engine::FromJson(json::parse(b.text), before, error)) << b.text;
        EXPECT_NE(error.find(b.fragment), std::string::npos) << b.text << " -> " << error;
    }
}

TEST(AnimationCurve, ReadsKeysWithOptionalTangents) {
    using nlohmann::json;
    engine::AnimationCurve c;
    std::string error;
    ASSERT_TRUE(engine::FromJson(json::parse(R"({"keys": [{"time": 0, "value": 0, "outTangent": 2},
        {"time": 1, "value": 2, "inTangent": 2}]})"), c, error)) << error;
    // Both tangents equal the slope between the keys, 2, so the curve is straight and passes 1 at
    // the middle.
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 1.0f);
    // A bare array of keys is accepted too, and a single key holds its value at all times.
    ASSERT_TRUE(engine::FromJson(json::parse(R"([{"time": 0, "value": 3}])"), c, error));
    EXPECT_FLOAT_EQ(c.Evaluate(9.0f), 3.0f);
    EXPECT_FALSE(engine::FromJson(json::parse(R"({"keys": [{"time": 0}]})"), c, error));
    EXPECT_NE(error.find("keys[0].field 'value': missing"), std::string::npos) << error;
    EXPECT_FALSE(engine::FromJson(json::parse(R"({"frames": []})"), c, error));
}
