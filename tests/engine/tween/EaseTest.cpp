/*
 * Checks the easing curves, which turn an elapsed time and a duration into progress from 0 to 1.
 * Known points are compared first, then the two ends of the curves, then the extra settings of the
 * back and elastic curves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::EaseEvaluate;

TEST(EaseEvaluate, CurvesAtTheirKeyPoints) {
    struct Case {
        Ease ease;
        float t;  // of a duration of 2 s
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.25f},
        {Ease::InQuad, 1.0f, 0.25f},
        {Ease::OutQuad, 1.0f, 0.75f},
        {Ease::InOutQuad, 0.5f, 0.125f},
        {Ease::InOutQuad, 1.5f, 0.875f},
        {Ease::OutCubic, 1.0f, 0.875f},
        {Ease::InCubic, 1.0f, 0.125f},
        {Ease::InOutSine, 1.0f, 0.5f},
        {Ease::OutSine, 1.0f, std::sin(3.14159265f / 4)},
        {Ease::InExpo, 0.0f, 0.0f},
        {Ease::OutExpo, 2.0f, 1.0f},
        {Ease::OutBounce, 2.0f, 1.0f},
        {Ease::InBounce, 0.0f, 0.0f},
    };
    // With a duration of 2, t = 1 is half-way: InQuad gives 0.5^2 = 0.25 and OutQuad 1 - 0.25 =
    // 0.75. InOutQuad at t = 1.5 gives 1 - 2 x 0.25^2 = 0.875.
    for (const Case& c : cases)
        EXPECT_NEAR(EaseEvaluate(c.ease, c.t, 2.0f), c.expected, 1e-5f) << engine::EaseName(c.ease) << " at " << c.t;
}

TEST(EaseEvaluate, EveryCurveRunsFromZeroToOne) {
    // Relies on the enum values running without gaps from 0 to InOutBounce; a curve placed after
    // that one would not be visited.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Ease ease = static_cast<Ease>(i);
        EXPECT_NEAR(EaseEvaluate(ease, 0.0f, 1.5f), 0.0f, 1e-5f) << engine::EaseName(ease);
        EXPECT_NEAR(EaseEvaluate(ease, 1.5f, 1.5f), 1.0f, 1e-5f) << engine::EaseName(ease);
        Ease back;
        // ASSERT, not EXPECT: after a failed lookup `back` could still be uninitialised when it is
        // compared.
        ASSERT_TRUE(engine::EaseFromName(engine::EaseName(ease), back));
        EXPECT_EQ(back, ease);
    }
    EXPECT_EQ(EaseEvaluate(Ease::InQuad, 0.3f, 0.0f), 1.0f);  // no duration: done
}

TEST(EaseEvaluate, BackCurvesOvershootByTheirSetting) {
    // OutBack passes 1 on the way and settles; more overshoot, further past; none: never above 1.
    float peakDefault = 0, peakBig = 0, peakNone = 0;
    // Steps of 0.01 are fine enough to catch the peak: with the default setting it lies near t =
    // 0.58. At overshoot 0 the curve is (t - 1)^3 + 1, which stays at or below 1.
    for (int i = 0; i <= 100; ++i) {
        float t = static_cast<float>(i) / 100.0f;
        peakDefault = std::max(peakDefault, EaseEvaluate(Ease::OutBack, t, 1, 1.70158f));
        peakBig = std::max(peakBig, EaseEvaluate(Ease::OutBack, t, 1, 3.0f));
        peakNone = std::max(peakNone, EaseEvaluate(Ease::OutBack, t, 1, 0.0f));
    }
    EXPECT_NEAR(peakDefault, 1.1f, 0.01f);  // about 10 %
    EXPECT_GT(peakBig, peakDefault);
    EXPECT_LE(peakNone, 1.0f + 1e-6f);
    EXPECT_LT(EaseEvaluate(Ease::InBack, 0.3f, 1), 0.0f);  // pulls back first
    // (t - 1)^2 ((s + 1)(t - 1) + s) + 1 at t = 0.5, s = 1.1
    EXPECT_NEAR(EaseEvaluate(Ease::OutBack, 0.5f, 1, 1.1f), 0.25f * (2.1f * -0.5f + 1.1f) + 1.0f, 1e-6f);
}

TEST(EaseEvaluate, ElasticCurvesUseAmplitudeAndPeriod) {
    // Period 0 falls back to 0.3 of the duration; amplitude below 1 counts as 1.
    float a = EaseEvaluate(Ease::OutElastic, 0.25f, 1, 0, 0);
    // The duration is 1, so the fallback period is 0.3 and both calls must describe the same
    // curve.
    float b = EaseEvaluate(Ease::OutElastic, 0.25f, 1, 1, 0.3f);
    EXPECT_NEAR(a, b, 1e-6f);
    float c = EaseEvaluate(Ease::OutElastic, 0.25f, 1, 1, 0.6f);
    EXPECT_NE(b, c);
    float big = EaseEvaluate(Ease::OutElastic, 0.05f, 1, 2.0f, 0.3f);
    EXPECT_TRUE(std::isfinite(big));
}
