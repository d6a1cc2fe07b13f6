/*
 * Meets the same colour ring at three runner angles and checks that each one counts as Perfect,
 * sends the colour message and returns the ring's object to its idle list. The chart is rebuilt
 * for each angle while sounds and results add up, so the newest results are read from the back and
 * the sound is counted as three at the end.
 */
#include "track/ColorRing.h"

#include "RingFixture.h"

namespace e = engine;
using trackfakes::Ring;

namespace {

class ColorRingTest : public trackfakes::RingTest {};

TEST_F(ColorRingTest, AnyAngleIsPerfectAndGivesTheRunnerItsColour) {
    const std::string name = items()->TemplateName(ItemType::ColorRing);
    // Only 270 lies on the note's own angle; 0 and 123 are far outside its 30 degrees.
    for (float angle : {0.0f, 123.0f, 270.0f}) {
        messages.clear();
        chart = {Ring(ItemType::ColorRing, 3.0f, 270.0f, 30.0f, 0.0f, 0.0f, 4)};
        chart[0].Index = 8;
        Build();
        At(2.0f);
        ColorRing* ring = dynamic_cast<ColorRing*>(RingAt(0));
        ASSERT_NE(ring, nullptr);
        ASSERT_NE(ring->Obj(), nullptr);
        EXPECT_TRUE(ring->m_GoLst.empty()) << "a whole template, no arcs";
        song->angle = angle;
        At(3.0f);
        EXPECT_EQ(sink->results.back().kind, "Diamond");
        // The hit's result is recorded just before the Diamond entry, so it is second from the
        // end.
        EXPECT_EQ(sink->results[sink->results.size() - 2].result, CollisionResult::Perfect) << angle;
        EXPECT_EQ(messages.back(), "PlayerModifyColor 7");
        EXPECT_EQ(ring->Obj(), nullptr);
        EXPECT_EQ(items()->IdleList(name)->size(), 1u);
    }
    EXPECT_EQ(Sounds("hit_color"), 3);
    EXPECT_EQ(Sounds("hit_normal"), 0);
}

}  // namespace
