/*
 * Checks that Slerp turns the direction by a share of the angle while the length runs linearly,
 * including the inputs where the angle or its plane is not defined.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"

using engine::Vector3;

namespace {

TEST(Vector3, SlerpTurnsTheDirectionByTheShareOfTheAngle) {
    struct Case {
        Vector3 from, to;
        float t;
        Vector3 expected;
    };
    const float h = std::sqrt(0.5f);
    // In the second row the length halfway from 2 to 4 is 3 and the direction is at 45 degrees, so
    // x and y are both 3 * 0.7071 = 2.1213. The last row has an angle of zero, where a formula
    // that divides by its sine would fail.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, 0.5f, {h, h, 0}},         // half of a right angle
        {{2, 0, 0}, {0, 4, 0}, 0.5f, {3 * h, 3 * h, 0}},  // the length runs from 2 to 4
        {{1, 0, 0}, {0, 0, 1}, 1.0f, {0, 0, 1}},
        {{1, 0, 0}, {0, 0, 1}, 2.0f, {0, 0, 1}},  // t is clamped
        {{1, 0, 0}, {0, 0, 1}, -1.0f, {1, 0, 0}},
        {{0, 0, 0}, {0, 2, 0}, 0.5f, {0, 1, 0}},  // a zero vector falls back to Lerp
        {{0, 3, 0}, {0, 3, 0}, 0.3f, {0, 3, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 got = Vector3::Slerp(c.from, c.to, c.t);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.t;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.t;
        EXPECT_NEAR(got.z, c.expected.z, 1e-5f) << c.t;
    }
}

// Opposite vectors do not fix a plane to turn in, so the test asks for the length and the angle
// and not for one particular vector. A quarter of 180 degrees is 45.
TEST(Vector3, SlerpBetweenOppositeDirectionsStaysOnTheCircle) {
    const Vector3 half = Vector3::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
    EXPECT_NEAR(half.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(half, {1, 0, 0}), 0.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(Vector3::Slerp({0, 1, 0}, {0, -1, 0}, 0.25f), {0, 1, 0}), 45.0f, 1e-3f);
}

}  // namespace
