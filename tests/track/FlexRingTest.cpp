/*
 * Checks rings whose width swings between a widest and a narrowest angle, timed so that the
 * narrowest falls on the ring's own time. Width values are read from allAngle and startAngle after
 * a time step or a direct GetCorrectSize call, while judgements are read from the sink.
 */
#include "track/FlexRing.h"

#include <cmath>

#include "RingFixture.h"
#include "engine/render/MeshFilter.h"

namespace e = engine;
using trackfakes::Ring;

namespace {

class FlexRingTest : public trackfakes::RingTest {
protected:
    FlexRing* Flex() { return dynamic_cast<FlexRing*>(RingAt(0)); }
};

TEST_F(FlexRingTest, BreathesToItsNarrowestWidthAtItsTime) {
    chart = {Ring(ItemType::FlexRing, 10.0f, 90.0f, 360.0f)};
    chart[0].MinAngleArea = 80.0f;
    chart[0].FlexSpeed = 50.0f;
    Build();
    FlexRing* ring = Flex();
    ASSERT_NE(ring, nullptr);
    // (360 - 80) / 50 = 5.6 s for a full swing, so one way takes 2.8 s and the width changes by
    // 100 degrees a second. One second before the ring's time it is 80 + 100 = 180.
    EXPECT_FLOAT_EQ(ring->yoyoTime, 5.6f);
    At(9.0f);
    EXPECT_NEAR(ring->allAngle, 180.0f, 1e-3);  // 1.8 s from the widest point
    EXPECT_NEAR(ring->startAngle, 0.0f, 1e-3);
    // The target arc is drawn at that width (plus its extensions), not at the widest.
    EXPECT_EQ(ring->Obj()->GetComponent<e::MeshFilter>()->mesh()->vertexCount(),
              2 * static_cast<int>(ring->allAngle + 40.0f) + 2);
    // Setting passed directly and calling GetCorrectSize tests the width alone, without running a
    // frame.
    song->passed = 10.0f;
    ring->GetCorrectSize();
    EXPECT_NEAR(ring->allAngle, 80.0f, 1e-3);
    song->passed = 10.0f + 2.8f;
    ring->GetCorrectSize();
    EXPECT_NEAR(ring->allAngle, 360.0f, 1e-3);
}

TEST_F(FlexRingTest, IsJudgedOnItsNarrowestWidth) {
    struct Case {
        float offset;
        CollisionResult result;
    };
    // Half width 40 + 15: a runner 60 degrees out misses though the ring is drawn wider a frame later.
    for (const Case c : {Case{50.0f, CollisionResult::Normal}, Case{60.0f, CollisionResult::Miss}}) {
        chart = {Ring(ItemType::FlexRing, 10.0f, 90.0f, 360.0f)};
        chart[0].MinAngleArea = 80.0f;
        chart[0].FlexSpeed = 50.0f;
        Build();
        At(9.0f);
        song->angle = 90.0f + c.offset;
        At(10.1f);
        // Reading from the end skips results of the previous case; this needs at least two
        // entries.
        EXPECT_EQ(sink->results[sink->results.size() - 2].result, c.result) << c.offset;
    }
}

TEST_F(FlexRingTest, ZeroSpeedAndEqualWidths) {
    chart = {Ring(ItemType::FlexRing, 2.5f, 30.0f, 200.0f), Ring(ItemType::FlexRing, 3.0f, 45.0f, 60.0f)};
    chart[0].MinAngleArea = 100.0f;
    chart[1].MinAngleArea = 60.0f;
    chart[1].FlexSpeed = 20.0f;
    Build();
    // The time in the text is the ring's 2.5 s in milliseconds. Build then replaces the speed with
    // 1, which gives a swing of (200 - 100) / 1 = 100 s.
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "伸缩速度等于0 请检查配置表！！！ Time : 2500"));
    EXPECT_FLOAT_EQ(chart[0].FlexSpeed, 1.0f);
    EXPECT_FLOAT_EQ(chart[0].MidAngle, 90.0f);
    EXPECT_FLOAT_EQ(Flex()->yoyoTime, 100.0f);
    At(2.0f);
    auto* same = dynamic_cast<FlexRing*>(RingAt(1));
    // Equal widths leave nothing to swing, (60 - 60) / 20 = 0 s, yet the ring must keep 60
    // degrees, starting at 45 - 30 = 15. A NaN would fail these comparisons too.
    EXPECT_FLOAT_EQ(same->allAngle, 60.0f);
    EXPECT_FLOAT_EQ(same->startAngle, 15.0f);
    EXPECT_FALSE(std::isnan(Flex()->allAngle));
}

}  // namespace
