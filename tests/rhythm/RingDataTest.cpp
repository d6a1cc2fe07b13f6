#include <gtest/gtest.h>

#include "rhythm/RingData.h"

namespace {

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
    r.Action = "a|b|a";
    r.DelAction("a");
    EXPECT_EQ(r.Action, "b|a") << "only the first piece goes";
}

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
