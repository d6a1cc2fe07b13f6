// The hand-written chart set of tests/fixtures/charts read through the game's own chart reader: what every
// chart holds, and what the reader makes of the malformed ones.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ChartSet.h"
#include "data/TableParser.h"
#include "rhythm/RingData.h"
#include "support/TestSupport.h"

namespace {

std::vector<RingData> Read(const std::string& name) {
    auto rows = TableParser::ParseValue<RingData>(chartset::Text(name), name);
    return rows ? *rows : std::vector<RingData>{};
}

}  // namespace

TEST(TableParser, TheChartSetCoversEveryNoteKindAndToken) {
    std::set<int> types;
    std::set<std::string> tokens;
    bool noteAtZero = false, widthZero = false, supplyArcs = false, fan = false, colourOffsets = false;
    for (const auto& chart : chartset::Charts()) {
        if (!chart.wellFormed) continue;
        const auto rows = Read(chart.name);
        ASSERT_FALSE(rows.empty()) << chart.name;
        EXPECT_LT(rows.back().Time, 40000.0f) << chart.name << " is meant to stay under 40 s";
        for (const auto& r : rows) {
            types.insert(r.Type);
            noteAtZero |= r.Time == 0;
            widthZero |= r.Type == 1 && r.AngleArea == 0;
            supplyArcs |= r.Type == 1 && r.SupplyNum > 0;
            fan |= r.Type == 11 && r.SupplyNum > 0;
            colourOffsets |= r.Type == 5 && r.Color != 0;
            size_t start = 0;
            while (start <= r.Action.size() && !r.Action.empty()) {
                const size_t bar = r.Action.find('|', start);
                tokens.insert(r.Action.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
                if (bar == std::string::npos) break;
                start = bar + 1;
            }
        }
    }
    // Every kind the game builds; blockers are not chart notes.
    for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) EXPECT_TRUE(types.contains(type)) << type;
    for (const char* token : {"s", "s_2003_net", "s_", "flicker", "flicker_start", "flicker_end", "uvMover_2", "hitA"})
        EXPECT_TRUE(tokens.contains(token)) << token;
    EXPECT_TRUE(noteAtZero);
    EXPECT_TRUE(widthZero);
    EXPECT_TRUE(supplyArcs);
    EXPECT_TRUE(fan);
    EXPECT_TRUE(colourOffsets);
}

TEST(TableParser, MalformedChartsReadAsTheReaderPromises) {
    // An unknown column is skipped, a missing Action column leaves every Action empty, CR/LF endings read
    // like LF ones.
    for (const char* name : {"bad_unknown_column", "bad_no_action_column", "crlf_endings"}) {
        const auto rows = Read(name);
        ASSERT_EQ(rows.size(), 3u) << name;
        EXPECT_EQ(rows[1].Time, 2000.0f) << name;
        EXPECT_EQ(rows[1].MidAngle, 250.0f) << name;
        EXPECT_TRUE(rows[2].Action.empty()) << name;
    }
    // An integral "1.0" in an integer cell is 1; "1.5" is refused with a parse error naming the row.
    testsupport::LogCapture log;
    const auto rows = Read("bad_integer_cell");
    bool integralRead = false, fractionKept = false;
    for (const auto& r : rows) {
        integralRead |= r.Time == 2000.0f && r.Type == 1;
        fractionKept |= r.Time == 3000.0f && r.Type != 0;
    }
    EXPECT_TRUE(integralRead);
    EXPECT_FALSE(fractionKept);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "1.5")) << "the refused cell is named";
    // Section ends without starts and starts without ends are well-formed text: the track build deals with them.
    EXPECT_EQ(Read("bad_black_hole_end_only").size(), 3u);
    EXPECT_EQ(Read("bad_hold_line_start_only").size(), 3u);
}
