/*
 * Tests trails, whose points age out with time, and lines, whose points are set by hand. The trail
 * tests move the object and then step the loop by 0.1 s, so each point's position and age can be
 * worked out from the step count. Trails fade by the age of a point, lines by the distance along
 * them.
 */
#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "support/TestSupport.h"

namespace e = engine;
using engine::GameObject;
using engine::Vector3;

class TrailRenderer : public testsupport::EngineTest {
protected:
    // One frame of 0.1 s with the object moved 1 unit along x first.
    void MoveAndStep() {
        // The move comes before the step, so the point recorded in that frame is at the new place.
        trail->transform()->Translate({1, 0, 0});
        e::Loop::StepWithDelta(0.1);
    }
    void SetUp() override {
        EngineTest::SetUp();
        trail = GameObject::Create("tail")->AddComponent<e::TrailRenderer>();
        // Lies between two multiples of the 0.1 s step, so no point's age falls on the limit: 0.3
        // s stays and 0.4 s goes.
        trail->SetTime(0.35f);
        trail->SetStartWidth(1.0f);
        trail->SetEndWidth(0.0f);
        trail->SetStartColor({1, 0, 0, 1});
        trail->SetEndColor({1, 0, 0, 0});
    }
    e::TrailRenderer* trail = nullptr;
};

TEST_F(TrailRenderer, DropsPointsOlderThanItsTime) {
    for (int i = 0; i < 10; ++i) MoveAndStep();
    // Points of the last 0.35 s: recorded at 0.7, 0.8, 0.9 and 1.0 s.
    ASSERT_EQ(trail->positionCount(), 4);
    // Index 0 is the oldest point.
    EXPECT_EQ(trail->GetPosition(0), (Vector3{7, 0, 0}));
    EXPECT_EQ(trail->GetPosition(3), (Vector3{10, 0, 0}));
    // Width and colour by age: the newest point is at the start values.
    EXPECT_NEAR(trail->WidthAt(3), 1.0f, 1e-4);
    // The oldest point is 0.3 s old out of 0.35 s, which leaves a width and alpha of about 0.143.
    EXPECT_NEAR(trail->WidthAt(0), 1.0f - 0.3f / 0.35f, 1e-3);
    EXPECT_NEAR(trail->ColorAt(0).a, 1.0f - 0.3f / 0.35f, 1e-3);
}

TEST_F(TrailRenderer, NotEmittingRecordsNothingAndOldPointsStillAgeOut) {
    MoveAndStep();
    MoveAndStep();
    trail->SetEmitting(false);
    MoveAndStep();
    // At 0.3 s the points of 0.1 and 0.2 s are both young enough, and the third move added none.
    EXPECT_EQ(trail->positionCount(), 2);
    for (int i = 0; i < 4; ++i) MoveAndStep();
    // At 0.7 s the two points are 0.6 and 0.5 s old.
    EXPECT_EQ(trail->positionCount(), 0);
    trail->SetEmitting(true);
    MoveAndStep();
    MoveAndStep();
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    // A still object adds no point closer than the minimum vertex distance.
    e::Loop::StepWithDelta(0.1);
    e::Loop::StepWithDelta(0.1);
    // The first still frame adds a point because the trail is empty; the second finds that point
    // at distance zero.
    EXPECT_EQ(trail->positionCount(), 1);
}

class LineRenderer : public testsupport::EngineTest {};

TEST_F(LineRenderer, WidthAndColourRunByDistanceAndBadIndicesAreRefused) {
    auto* line = GameObject::Create("line")->AddComponent<e::LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}});
    line->SetStartWidth(2);
    line->SetEndWidth(0);
    line->SetStartColor({0, 0, 0, 1});
    line->SetEndColor({1, 1, 1, 1});
    // The line is 1 + 3 = 4 long and this point lies at 1, a quarter along: width 2 - 0.5 = 1.5
    // and red 0.25. Going by index would give 1.0 and 0.5.
    EXPECT_NEAR(line->WidthAt(1), 1.5f, 1e-5);
    EXPECT_NEAR(line->ColorAt(1).r, 0.25f, 1e-5);
    EXPECT_NEAR(line->WidthAt(2), 0.0f, 1e-5);

    // Three points make 2 the last valid index. The call changes nothing but leaves a warning in
    // the log.
    line->SetPosition(3, {9, 9, 9});
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Warning, "no point 3"));
    line->SetPositionCount(5);
    // Points added by a larger count repeat the last one.
    EXPECT_EQ(line->GetPosition(4), (Vector3{4, 0, 0}));

    line->SetUseWorldSpace(false);
    line->transform()->SetPosition({0, 10, 0});
    // Out of world space the points are relative to the object, so its y of 10 is added.
    EXPECT_EQ(line->WorldPosition(1), (Vector3{1, 10, 0}));
}
