/*
 * Writes note charts and onset lists into a temporary folder, then compares the text exactly or
 * reads it back through TableParser. A chart is tab-separated: a title line, a line of field
 * names, then one row of eleven columns per note. The writer reports through its return value and
 * through static members such as isWriting, which outlive a single call, so the tests check that
 * the flag is cleared after success and after failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/TableParser.h"
#include "rhythm/DIYNotesWriter.h"
#include "support/TestSupport.h"

namespace {

using testsupport::ReadText;

// Covers the columns most tests need; RotateSpeed, FlexSpeed and RangeStart are set on the
// returned note where a test uses them.
RingData Note(int type, float ms, float mid, float area, float supplyNum = 0, float supplySpace = 0,
              std::string action = {}) {
    RingData r;
    r.Type = type;
    r.Time = ms;
    r.MidAngle = mid;
    r.AngleArea = area;
    r.SupplyNum = supplyNum;
    r.SupplySpace = supplySpace;
    r.Action = std::move(action);
    return r;
}

TEST(DIYNotesWriter, WritesHeadersAndIntegralNumbersWithoutDecimals) {
    testsupport::TempDir dir;
    const std::string folder = dir.path() + "/DIYNotes";  // created by the write
    ASSERT_TRUE(DIYNotesWriter::write(
        "song.txt", {Note(1, 1520, 275, 65, 2, 60), Note(3, 2000.5f, 262.5f, 90, 0, 0, "s")}, folder));
    EXPECT_FALSE(DIYNotesWriter::isWriting);
    EXPECT_EQ(DIYNotesWriter::noteNum, 2);
    const std::string text = ReadText(folder + "/song.txt");
    // An empty Action still leaves its tab before the line end, so both rows have the same number
    // of columns.
    EXPECT_EQ(text, std::string(DIYNotesWriter::kTitleLine) + "\n" + DIYNotesWriter::kFieldLine + "\n" +
                        "1\t1520\t275\t65\t0\t0\t0\t2\t60\t0\t\n" + "3\t2000.5\t262.5\t90\t0\t0\t0\t0\t0\t0\ts\n");
    EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF") << "no byte-order mark";
}

TEST(DIYNotesWriter, WrittenChartReadsBackThroughTheTableParser) {
    testsupport::TempDir dir;
    std::vector<RingData> notes{Note(1, 1520, 275, 65, 2, 60), Note(5, 3000, 270, 360, 0, 0, "s|uvMover_2"),
                                Note(14, 4000.5f, 300, 40), Note(15, 5500, 310, 40)};
    // Distinct non-zero values in the columns Note() does not fill make a swapped or dropped
    // column show up after reading back.
    notes[2].RotateSpeed = -45;
    notes[2].FlexSpeed = 12.5f;
    notes[3].RangeStart = 30;
    ASSERT_TRUE(DIYNotesWriter::write("round.txt", notes, dir.path()));
    auto rows = TableParser::ParseValue<RingData>(ReadText(dir.path() + "/round.txt"), "round");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), notes.size());
    for (size_t i = 0; i < notes.size(); ++i) {
        const RingData& a = notes[i];
        const RingData& b = (*rows)[i];
        EXPECT_EQ(b.Type, a.Type);
        // Exact comparison of floats is fine here, since the text holds enough digits to give back
        // the same value.
        EXPECT_EQ(b.Time, a.Time);
        EXPECT_EQ(b.MidAngle, a.MidAngle);
        EXPECT_EQ(b.AngleArea, a.AngleArea);
        EXPECT_EQ(b.RotateSpeed, a.RotateSpeed);
        EXPECT_EQ(b.MinAngleArea, a.MinAngleArea);
        EXPECT_EQ(b.FlexSpeed, a.FlexSpeed);
        EXPECT_EQ(b.SupplyNum, a.SupplyNum);
        EXPECT_EQ(b.SupplySpace, a.SupplySpace);
        EXPECT_EQ(b.RangeStart, a.RangeStart);
        EXPECT_EQ(b.Action, a.Action) << "an empty Action stays empty";
        EXPECT_EQ(b.Color, 0) << "Color is not written";
    }
}

TEST(DIYNotesWriter, ChartsWithoutActionOrWithUnknownColumnsLoad) {
    // The first line is a title and the second names the columns, so fields are matched by name
    // and not by position. The text also mixes both kinds of line end, a blank line that must not
    // become a row, and an empty Color cell.
    const std::string text =
        "a\tb\tc\td\n"
        "Type\tTime\tUnknown\tColor\n"
        "1\t1000\tzzz\t3\r\n"
        "\r\n"
        "2\t1500\t\t\n";
    auto rows = TableParser::ParseValue<RingData>(text, "chart");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].Color, 3);
    EXPECT_EQ((*rows)[0].Action, "");
    EXPECT_EQ((*rows)[1].Time, 1500.0f);
    (*rows)[1].Init();
    EXPECT_TRUE((*rows)[1].partObjNames.empty());
}

TEST(DIYNotesWriter, OnsetList) {
    testsupport::TempDir dir;
    // Strengths follow the same number format as charts: 12.5 keeps its fraction, 4 gets none.
    ASSERT_TRUE(DIYNotesWriter::writeOneSet("song_oneset.txt", {{1000, 12.5f, 3}, {1033, 4, 0}}, dir.path()));
    EXPECT_EQ(ReadText(dir.path() + "/song_oneset.txt"), "time\tStrength\tRank\n1000\t12.5\t3\n1033\t4\t0\n");
    EXPECT_FALSE(DIYNotesWriter::isWriting);
}

TEST(DIYNotesWriter, FailedWriteIsReportedAndClearsTheBusyFlag) {
    testsupport::TempDir dir;
    // The capture has to exist before the writes, or their messages would be missed.
    testsupport::LogCapture log;
    struct Case {
        std::string name, folder;
    } cases[] = {
        {"../outside.txt", dir.path()},
        {"sub/dir.txt", dir.path()},
        {"", dir.path()},
        {"song.txt", dir.path() + "/file/below"},  // a file stands where the folder should be
    };
    { std::ofstream(dir.path() + "/file") << "x"; }
    for (const Case& c : cases) {
        // Raised by hand so that a write which returns early without clearing the flag is noticed;
        // otherwise it would already be false.
        DIYNotesWriter::isWriting = true;
        EXPECT_FALSE(DIYNotesWriter::write(c.name, {Note(1, 1000, 270, 60)}, c.folder)) << c.name;
        EXPECT_FALSE(DIYNotesWriter::isWriting) << c.name;
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "DIYNotesWriter: cannot write"));
    // The first case would have landed one level above the temporary folder, so that place is
    // checked too.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.path()).parent_path() / "outside.txt"));
}

TEST(DIYNotesWriter, NumbersAreLocaleFreeShortestDecimals) {
    // Each value tests one formatting rule: 0.1f must not show its binary rounding error, negative
    // zero loses its sign, and 1e7 is written without an exponent.
    RingData r = Note(1, 0.1f, -0.0f, 1e7f, 0.25f, 33.333f);
    std::string line = DIYNotesWriter::ChartText({r});
    // Keeps only the last row. The search starts at size - 2 to step over the final line break,
    // which would otherwise be the one found.
    line = line.substr(line.rfind('\n', line.size() - 2) + 1);
    EXPECT_EQ(line, "1\t0.1\t0\t10000000\t0\t0\t0\t0.25\t33.333\t0\t\n");
}

}  // namespace
