#include "track/CircleColorRange.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CircleColorRangeTest, SupplyColoursSkipUsedAndClashingOnes) {
    struct Case {
        int target;
        int extra;
        std::vector<int> colours;
    };
    const Case cases[] = {
        {0, 2, {2, 3}},           // 1 may not meet 0 on a ring of three colours
        {3, 2, {4, 0}},
        {2, 1, {3}},              // 4 would clash with 2, but 3 comes first anyway
        {4, 1, {0}},
        {1, 5, {2, 3, 4, 0, 0}},  // nothing free for the last: target + 4 again
        {0, 4, {1, 2, 3, 4}},     // five colours: no forbidden pairs
    };
    CircleColorRange range;
    for (const Case& c : cases) {
        range.SetColorCount(c.extra + 1, c.target);
        std::vector<int> got;
        for (int i = 0; i < c.extra; ++i) got.push_back(range.GenColor());
        EXPECT_EQ(got, c.colours) << c.target << " with " << c.extra;
    }
}

TEST(CircleColorRangeTest, ForbiddenPairsOnlyOnSmallRings) {
    CircleColorRange range;
    range.SetColorCount(2, 2);
    EXPECT_TRUE(range.Collision(4, 2));
    EXPECT_TRUE(range.Collision(1, 0));
    EXPECT_FALSE(range.Collision(3, 2));
    range.SetColorCount(4, 2);
    EXPECT_FALSE(range.Collision(4, 2));
    EXPECT_TRUE(range.Collision(2, 2));
    // Asking for more colours than the set was started with grows it.
    range.SetColorCount(1, 0);
    EXPECT_EQ(range.GenColor(), 1);
    EXPECT_EQ(range.GenColor(), 2);
    EXPECT_EQ(range.genIndex, 3);
}

}  // namespace
