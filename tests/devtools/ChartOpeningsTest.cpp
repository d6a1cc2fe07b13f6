#include "devtools/ChartOpenings.h"

#include <gtest/gtest.h>

#include <string>

namespace {
const std::string kHeader = "类型\t时间\n" "Type\tTime\tMidAngle\tAngleArea\tRotateSpeed\tMinAngleArea\tFlexSpeed\tSupplyNum\tSupplySpace\tRangeStart\tAction\n";

std::string Row(int type, int ms, const std::string& action = {}) {
    return std::to_string(type) + "\t" + std::to_string(ms) + "\t200\t60\t0\t0\t0\t0\t0\t0\t" + action + "\n";
}
}  // namespace

// Plain rings sooner than the clear time after a section's start go; rings later, rings outside sections and
// notes of other kinds stay; a dropped ring's action moves to the section's next note.
TEST(ChartOpenings, PlainRingsInASectionsOpeningAreDroppedAndTheirActionsKept) {
    const std::string chart = kHeader + Row(1, 9000) + Row(9, 10000) + Row(1, 10400, "s") + Row(11, 10500) +
                              Row(1, 10999) + Row(1, 11000) + Row(10, 17000) + Row(1, 17200);
    const ClearedChart c = ClearBlackHoleOpenings(chart, 1.0);
    EXPECT_EQ(c.removed, 2);
    EXPECT_EQ(c.chart, kHeader + Row(1, 9000) + Row(9, 10000) + Row(11, 10500, "s") + Row(1, 11000) +
                           Row(10, 17000) + Row(1, 17200));

    // Two dropped actions join; a section ending inside its own opening takes them on its end note.
    const std::string shortSection = kHeader + Row(9, 1000) + Row(1, 1100, "s") + Row(1, 1200, "uvMover_2") +
                                     Row(10, 1500) + Row(1, 1600);
    EXPECT_EQ(ClearBlackHoleOpenings(shortSection, 1.0).chart,
              kHeader + Row(9, 1000) + Row(10, 1500, "s|uvMover_2") + Row(1, 1600));

    // Nothing to clear: the text comes back as it was, line ends included.
    std::string crlf;
    for (char ch : kHeader + Row(1, 500) + Row(9, 1000) + Row(1, 3000)) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    const ClearedChart same = ClearBlackHoleOpenings(crlf, 1.0);
    EXPECT_EQ(same.removed, 0);
    EXPECT_EQ(same.chart, crlf);
}

TEST(ChartOpenings, TheClearTimeIsTheOpeningAndATurn) {
    // The shipped tuning opens a section in 0.5 + 0.1 s.
    EXPECT_NEAR(ChartOpenings::ClearSeconds(), 0.6 + ChartOpenings::kTurnSeconds, 1e-6);
}
