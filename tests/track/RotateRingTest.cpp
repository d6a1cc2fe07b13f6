/*
 * Checks two kinds of turning rings: one that winds into place by its time and one that swings
 * back and forth on the song clock. Both draw their arcs turned by GetRotateAngle, and a hit must
 * count where the arc is drawn at that moment.
 */
#include "track/RotateRing.h"

#include "RingFixture.h"

namespace e = engine;
using trackfakes::Ring;

namespace {

// Euler angles come back as 0 to 360, so a turn of -30 is read as 330 and mapped back.
float TurnOf(e::GameObject* arc) {
    float z = arc->transform()->localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

class RotateRingTest : public trackfakes::RingTest {};

// The turn shrinks evenly, 7.5 degrees for each second left: 4 seconds before its time it is -30,
// half a second before it is -3.75. From its time on it stays at 0.
TEST_F(RotateRingTest, TurnsIntoPlaceByItsTime) {
    ASSERT_FLOAT_EQ(setting->rotateLIneSpeed, 10.0f);
    chart = {Ring(ItemType::RotateRing, 10.0f, 90.0f, 40.0f, 1.0f, 20.0f)};
    chart[0].RotateSpeed = 3.0f;
    Build();
    auto* ring = dynamic_cast<RotateRing*>(RingAt(0));
    ASSERT_NE(ring, nullptr);
    struct Step {
        float time, turn;
    };
    for (const Step s : {Step{6.0f, -30.0f}, Step{8.0f, -15.0f}, Step{9.5f, -3.75f}}) {
        At(s.time);
        EXPECT_NEAR(ring->GetRotateAngle(), s.turn, 1e-4) << s.time;
        for (auto& arc : ring->m_GoLst) EXPECT_NEAR(TurnOf(arc.get()), s.turn, 1e-3) << s.time;
    }
    song->angle = 90.0f;  // judged where it is drawn at its time: unturned
    At(10.0f);
    EXPECT_NEAR(ring->GetRotateAngle(), 0.0f, 1e-6);
    EXPECT_EQ(sink->results[0].result, CollisionResult::Perfect);
    At(11.0f);
    EXPECT_NEAR(ring->GetRotateAngle(), 0.0f, 1e-6);
}

TEST_F(RotateRingTest, WithoutSpeedItNeverTurns) {
    chart = {Ring(ItemType::RotateRing, 10.0f, 90.0f, 40.0f)};
    Build();
    At(6.0f);
    EXPECT_NEAR(dynamic_cast<RotateRing*>(RingAt(0))->GetRotateAngle(), 0.0f, 1e-6);
}

class RangeRotateRingTest : public trackfakes::RingTest {
protected:
    RangeRotateRing* Range(int i) { return dynamic_cast<RangeRotateRing*>(RingAt(i)); }
};

// One swing lasts yoyoTime, here 1 second, and peaks at 60 degrees half way. The ring's time is
// that peak, so its arc is hit at 90 + 60 = 150, not at 90.
TEST_F(RangeRotateRingTest, SwingsOnTheSongClockAndIsHitWhereDrawn) {
    chart = {Ring(ItemType::RangeRotateRing, 0.5f, 90.0f, 20.0f)};
    chart[0].RangeStart = 30.0f;
    chart[0].RotateSpeed = 60.0f;
    Build();
    RangeRotateRing* ring = Range(0);
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->yoyoTime, 1.0f);
    struct Step {
        float time, turn;
    };
    for (const Step s : {Step{0.25f, 30.0f}, Step{0.5f, 60.0f}, Step{0.75f, 30.0f}, Step{1.0f, 0.0f}}) {
        song->passed = s.time;
        EXPECT_NEAR(ring->GetRotateAngle(), s.turn, 1e-4) << s.time;
    }
    // The loop above left the clock at 1 second, so it is taken back first.
    At(0.0f);
    At(0.25f);
    EXPECT_NEAR(TurnOf(ring->Obj()), 30.0f, 1e-3);
    song->angle = 150.0f;
    At(0.5f);
    EXPECT_EQ(sink->results[0].result, CollisionResult::Perfect);
}

TEST_F(RangeRotateRingTest, NoSpeedOrNoRangeNeverSwings) {
    chart = {Ring(ItemType::RangeRotateRing, 3.0f, 90.0f, 20.0f), Ring(ItemType::RangeRotateRing, 3.0f, 90.0f, 20.0f)};
    chart[0].RangeStart = 30.0f;
    chart[1].RotateSpeed = 60.0f;
    Build();
    for (float t : {0.3f, 1.7f}) {
        At(t);
        for (int i : {0, 1}) {
            EXPECT_EQ(Range(i)->GetRotateAngle(), 0.0f) << i << " at " << t;
            EXPECT_NEAR(TurnOf(Range(i)->Obj()), 0.0f, 1e-4);
        }
    }
}

}  // namespace
