#pragma once
// Component-wise comparison of vectors within a tolerance, naming what was compared on failure.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Math.h"

namespace testsupport {

inline void ExpectNear(engine::Vector3 a, engine::Vector3 b, const std::string& what, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

}  // namespace testsupport
