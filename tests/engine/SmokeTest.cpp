/*
 * Passes whenever the engine headers and the test program build.
 */
#include "support/TestSupport.h"
#include "engine/Object.h"
TEST(Smoke, Builds) { EXPECT_TRUE(true); }
