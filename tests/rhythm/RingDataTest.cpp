/*
 * Checks one ring record at a time: public fields are set by hand, one method is called, and the
 * fields or the returned text are compared. Action is the text form of a ring's options and
 * partObjNames the map parsed from it, so adding or deleting a piece has to keep both in step.
 * Init runs that parse and also turns Time from file milliseconds into seconds. RangeProblem
 * judges Time in milliseconds, so it belongs before Init.
 */
#include <gtest/gtest.h>

#include "rhythm/RingData.h"

#include <cmath>
#include <limits>

namespace {

// An empty Action gives an empty map, yet an empty piece between two bars gives an empty key. The
// lone piece "s" turns into RingStar, and a piece containing "s_" turns into a Scene entry;
// "flicker_start" has "_s" but no "s_", so it stays as it is.
TEST(RingData, ActionTokensBecomeKeys) {
    using Map = std::map<std::string, std::string>;
    struct Case {
        std::string action;
        Map keys;
    } cases[] = {
        {"", {}},
        {"s|uvMover_2", {{"RingStar", ""}, {"uvMover_2", "uvMover_2"}}},
        {"s_forest", {{"Scene", "forest"}}},
        {"as_bs_c", {{"Scene", "abc"}}},  // every "s_" goes
        {"flicker_start", {{"flicker_start", "flicker_start"}}},
        {"s|s", {{"RingStar", ""}}},  // a repeated token keeps the row loadable
        {"a||b", {{"a", "a"}, {"", ""}, {"b", "b"}}},
    };
    for (const Case& c : cases) {
        RingData r;
        r.Action = c.action;
        r.ProcessAction();
        EXPECT_EQ(r.partObjNames, c.keys) << c.action;
    }
}

TEST(RingData, AddAndDelAction) {
    RingData r;
    r.AddAction("uvMover_2");
    r.AddAction("s");
    EXPECT_EQ(r.Action, "uvMover_2|s");
    EXPECT_EQ(r.partObjNames.count("RingStar"), 1u);
    r.DelAction("s");
    EXPECT_EQ(r.Action, "uvMover_2");
    EXPECT_EQ(r.partObjNames.count("RingStar"), 0u);
    r.DelAction("s");
    EXPECT_EQ(r.Action, "uvMover_2") << "no such piece: unchanged";
    // Writing Action directly does not parse it, so only the text is compared from here on.
    r.Action = "a|b|a";
    r.DelAction("a");
    EXPECT_EQ(r.Action, "b|a") << "only the first piece goes";
}

// OldTime keeps whole milliseconds, taken before Time is divided: 12345.7 gives 12345 and 12.3457.
TEST(RingData, InitTurnsMillisecondsIntoSeconds) {
    RingData r;
    r.Time = 12345.7f;
    r.Action = "s";
    r.Init();
    EXPECT_EQ(r.OldTime, 12345);
    EXPECT_FLOAT_EQ(r.Time, 12.3457f);
    EXPECT_EQ(r.partObjNames.count("RingStar"), 1u);
    RingData negative;
    negative.Time = -2.5f;
    negative.Init();
    EXPECT_EQ(negative.OldTime, -2) << "truncated toward zero";
}

TEST(RingData, StarsOnlyOnPlainRotatingAndFlexRings) {
    for (int type = 0; type <= 15; ++type) {
        RingData r;
        r.Type = type;
        EXPECT_EQ(r.CanAsStar(), type >= 1 && type <= 3) << type;
    }
}

// The numbers that size loops and meshes are checked as read (file units): within bounds nothing is said; past
// one, the field is named. Bounds themselves are in range.
TEST(RingData, RangeProblemNamesTheFieldPastItsBound) {
    // NaN compares false with both bounds, so a check written only as "below or above" would let
    // it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* field;  // empty: in range
        float RingData::*member;
        float value;
    } cases[] = {
        {"", &RingData::SupplyNum, 36.0f},
        {"", &RingData::Time, 3600000.0f},
        {"", &RingData::AngleArea, 1080.0f},
        {"", &RingData::SupplySpace, -360.0f},
        {"SupplyNum", &RingData::SupplyNum, 1e8f},
        {"SupplyNum", &RingData::SupplyNum, -1.0f},
        {"SupplyNum", &RingData::SupplyNum, 3e9f},
        {"SupplySpace", &RingData::SupplySpace, 1e7f},
        {"AngleArea", &RingData::AngleArea, -5.0f},
        {"AngleArea", &RingData::AngleArea, 1e9f},
        {"MinAngleArea", &RingData::MinAngleArea, 5000.0f},
        {"Time", &RingData::Time, -1.0f},
        {"Time", &RingData::Time, 1e12f},
        {"Time", &RingData::Time, nan},
    };
    for (const Case& c : cases) {
        // Time and AngleArea get valid values first, so that the field under test is the only one
        // that can be reported.
        RingData r;
        r.Time = 1000.0f;
        r.AngleArea = 60.0f;
        r.*c.member = c.value;
        const std::string problem = r.RangeProblem();
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.value) + ": " + problem);
        if (*c.field == '\0')
            EXPECT_TRUE(problem.empty());
        else
            EXPECT_EQ(problem.rfind(std::string(c.field) + " ", 0), 0u);
    }
}

TEST(RingData, LogText) {
    RingData r;
    r.Type = 1;
    r.Color = 2;
    r.Index = 7;
    r.Time = 1.5f;
    r.MidAngle = 270;
    r.AngleArea = 62.5f;
    EXPECT_EQ(r.ToString(), "1 2 7 1.5 270 62.5");
}

}  // namespace
