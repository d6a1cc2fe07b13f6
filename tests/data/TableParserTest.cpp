/*
 * Feeds short tab-separated tables to the parser and compares the rows, grids and log messages
 * that come back. Most row tests build their text with Table, pass it to ParseValue and read the
 * result as Row, whose fields are tied to column names by RegisterFields. Others ask for a table
 * by name through Parse or ParseTable, with the text shipped as a file or served from a map.
 * Messages gather in mLog during a test, so some steps clear it before the next parse.
 */
#include "data/TableParser.h"

#include <map>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "core/log/GameLog.h"
#include "data/ITableItem.h"
#include "data/TableUtil.h"

namespace {

// The values leave a gap before 4, so a cell holding "4" can give Ring only if it is read as the
// enumerator's value and not as a position in the name list.
enum class Shape { Single = 0, Cross = 1, Ring = 4 };
inline constexpr EnumName<Shape> kShapeNames[] = {
    {"Single", Shape::Single}, {"Cross", Shape::Cross}, {"Ring", Shape::Ring}};
// The parameter has no name because just its type matters, to select this overload. The text
// "Shape" is what a refused cell shows after "Want=" in the log.
constexpr TableEnum<Shape> DescribeTableEnum(Shape) { return {"Shape", kShapeNames}; }

// Registration is a template over the final row type, so that a derived row can pass its own field
// list and still register Id, which belongs to the base.
struct BaseRow : ITableItem {
    int Id = 0;
    template <typename R>
    static void RegisterFields(TableFields<R>& f) {
        f.Add("Id", &BaseRow::Id);
    }
    int Key() const override { return Id; }
};

// The defaults of Name, Count, Level, Speed and Rate are unlike what a zeroed field would hold, so
// a test can tell a cell that was skipped from one that was read as 0 or as empty text.
struct Row : BaseRow {
    std::string Name = "unset";
    int Count = -1;
    std::uint8_t Level = 9;
    float Speed = -1.0f;
    double Rate = -1.0;
    bool Flag = false;
    Shape Type = Shape::Single;
    static void RegisterFields(TableFields<Row>& f) {
        // Without this call the column "Id" would match no field of Row, and Key would return 0
        // for every parsed row.
        BaseRow::RegisterFields(f);
        f.Add("Name", &Row::Name);
        f.Add("Count", &Row::Count);
        f.Add("Level", &Row::Level);
        f.Add("Speed", &Row::Speed);
        f.Add("Rate", &Row::Rate);
        f.Add("Flag", &Row::Flag);
        f.Add("Type", &Row::Type);
    }
};

std::string Table(const std::string& header, const std::vector<std::string>& rows, const std::string& nl = "\n") {
    std::string text = "display\t\t\t" + nl + header + nl;
    for (auto& r : rows) text += r + nl;
    return text;
}

class TableParserTest : public datatest::ShippedTest {
protected:
    void SetUp() override {
        datatest::ShippedTest::SetUp();
        GameLog::SetDebugLevel(static_cast<EDebugLevel>(0));
    }
    void TearDown() override {
        // One test serves tables from a local map. Resetting the loader after every test keeps
        // such a source from reaching the next one.
        TableParser::ResetTextLoader();
        datatest::ShippedTest::TearDown();
    }
};

}  // namespace

TEST_F(TableParserTest, LineEndingsAndBlankLinesDoNotMatter) {
    const std::string lf = "names\nId\tName\n1\ta\n2\tb\n";
    // In order: LF, CRLF, bare CR with no line end after the last row, and a mix with blank lines
    // before, between and after the content. Each must give the same two rows.
    const std::vector<std::string> variants = {
        lf,
        "names\r\nId\tName\r\n1\ta\r\n2\tb\r\n",
        "names\rId\tName\r1\ta\r2\tb",
        "\n\nnames\n\nId\tName\n\n\n1\ta\r\n\r\n2\tb\n\n",
    };
    for (const auto& text : variants) {
        SCOPED_TRACE(text);
        auto rows = TableParser::ParseValue<Row>(text);
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->size(), 2u);
        EXPECT_EQ((*rows)[0].Id, 1);
        EXPECT_EQ((*rows)[0].Name, "a");
        EXPECT_EQ((*rows)[1].Id, 2);
        EXPECT_EQ((*rows)[1].Name, "b");
    }
}

TEST_F(TableParserTest, RowNumbersInErrorsSkipBlankLines) {
    // The bad cell sits on file line 7, but on the 4th non-empty line.
    const std::string text = "names\n\nId\tCount\n1\t1\n\n\n2\tx\n";
    auto rows = TableParser::ParseValue<Row>(text, "Blanks");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    // Columns count from 1, so Count, the second name, is Column=2. The skip message gives both
    // counts, since the file line is what an editor shows and the row is what the first message
    // uses.
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "ParseError: Row=4 Column=2 Name=Count Want=Int32 Get=x"));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "Table Blanks: line 7 (row 4) skipped: field Count"));
}

// No data line at all gives an empty optional. That differs from a table whose data rows were all
// refused, which gives a present but empty vector, so callers have two cases to handle.
TEST_F(TableParserTest, HeadersOnlyYieldNothing) {
    auto rows = TableParser::ParseValue<Row>("names\nId\tName\n\n");
    EXPECT_FALSE(rows);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, std::string(TableParser::kLineCountError)));
    mLog.Clear();
    EXPECT_FALSE(TableParser::ParseValue<Row>(""));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, std::string(TableParser::kEmptyData)));
}

TEST_F(TableParserTest, ShortLinesAndEmptyCellsKeepDefaults) {
    // The first row splits into "1", "" and "5" for Id, Name and Count, with nothing for Speed.
    // The third has six cells for four names, so its last two have no column.
    auto rows = TableParser::ParseValue<Row>(Table("Id\tName\tCount\tSpeed", {"1\t\t5", "2", "3\tc\t\t2.5\textra\tcells"}));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    // An empty middle cell leaves its field and does not shift the cells after it.
    EXPECT_EQ((*rows)[0].Name, "unset");
    EXPECT_EQ((*rows)[0].Count, 5);
    EXPECT_EQ((*rows)[0].Speed, -1.0f);
    // A short line leaves every missing field at its default.
    EXPECT_EQ((*rows)[1].Id, 2);
    EXPECT_EQ((*rows)[1].Name, "unset");
    EXPECT_EQ((*rows)[1].Count, -1);
    // Cells past the last name are ignored.
    EXPECT_EQ((*rows)[2].Name, "c");
    EXPECT_EQ((*rows)[2].Count, -1);
    EXPECT_EQ((*rows)[2].Speed, 2.5f);
}

// Header names are compacted but data cells are not: an empty data cell keeps its place. A column
// without a name therefore must have no cell in the data rows, or the cells after it land one
// field too far right.
TEST_F(TableParserTest, HeaderNamesMatchExactlyAndEmptyNamesShiftLeft) {
    // The empty name after Id is dropped, so Name takes column 1 and Count column 2.
    auto rows = TableParser::ParseValue<Row>(Table("Id\t\tName\tCount", {"1\tn\t3"}));
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[0].Name, "n");
    EXPECT_EQ((*rows)[0].Count, 3);

    // "Name " (trailing blank) and "count" (case) match no field; their columns are ignored silently.
    mLog.Clear();
    // The "x" stands under "count". Had that name matched Count, the row would have failed as a
    // bad integer, so its survival shows that the column was passed over.
    rows = TableParser::ParseValue<Row>(Table("Id\tName \tcount\tSpeed", {"1\tn\tx\t1.5"}));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0].Name, "unset");
    EXPECT_EQ((*rows)[0].Count, -1);
    EXPECT_EQ((*rows)[0].Speed, 1.5f);
    EXPECT_FALSE(mLog.Contains(engine::LogLevel::Error, "ParseError"));
}

TEST_F(TableParserTest, IntegerCells) {
    // The value is compared just when ok is true; the 0 of the refused cells is filler.
    struct Case {
        const char* cell;
        bool ok;
        int value;
    };
    // Integer cells may be written as decimals if they lie close enough to a whole number:
    // 3.0000001 gives 3, while 3.001 is refused. 2147483647 is the largest 32-bit int, and one
    // more fails its row instead of wrapping round.
    const Case cases[] = {
        {"7", true, 7},          {"7.0", true, 7},         {"3.0000001", true, 3}, {"-2.0", true, -2},
        {" 8 ", true, 8},        {"+9", true, 9},          {"1e3", true, 1000},    {"2147483647", true, 2147483647},
        {"7.5", false, 0},       {"x", false, 0},          {"2147483648", false, 0}, {"1,000", false, 0},
        {"0x10", false, 0},      {"3.001", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        mLog.Clear();
        auto rows = TableParser::ParseValue<Row>(Table("Id\tCount", {std::string("1\t") + c.cell, "2\t4"}));
        ASSERT_TRUE(rows);
        if (c.ok) {
            ASSERT_EQ(rows->size(), 2u);
            EXPECT_EQ((*rows)[0].Count, c.value);
        } else {
            // Only the bad row goes.
            ASSERT_EQ(rows->size(), 1u);
            EXPECT_EQ((*rows)[0].Id, 2);
            EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error,
                                      std::string("ParseError: Row=3 Column=2 Name=Count Want=Int32 Get=") + c.cell));
        }
    }
}

TEST_F(TableParserTest, OtherNumberCells) {
    struct Case {
        const char* column;
        const char* cell;
        bool ok;
        const char* want;
    };
    // Byte cells are stricter than int cells: "1.0" is refused for Level although "7.0" is fine
    // for Count. A decimal comma is refused too, not read as a separator.
    const Case cases[] = {
        {"Level", "255", true, "Byte"},  {"Level", "256", false, "Byte"},  {"Level", "-1", false, "Byte"},
        {"Level", "1.0", false, "Byte"}, {"Speed", "-.5", true, "Single"}, {"Speed", "1e2", true, "Single"},
        {"Speed", "1,5", false, "Single"}, {"Speed", "nan", false, "Single"}, {"Rate", "0.125", true, "Double"},
        {"Rate", "abc", false, "Double"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + "=" + c.cell);
        mLog.Clear();
        auto rows = TableParser::ParseValue<Row>(Table(std::string("Id\t") + c.column, {std::string("1\t") + c.cell}));
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->size(), c.ok ? 1u : 0u);
        if (!c.ok) {
            EXPECT_TRUE(mLog.Contains(std::string("Want=") + c.want + " Get=" + c.cell));
        }
    }
    // The loop compares row counts and messages, so the stored values are checked here. -0.5 and
    // 0.125 are exact in binary, which lets them be compared without a tolerance.
    auto rows = TableParser::ParseValue<Row>(Table("Id\tLevel\tSpeed\tRate", {"1\t255\t-.5\t0.125"}));
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[0].Level, 255);
    EXPECT_EQ((*rows)[0].Speed, -0.5f);
    EXPECT_EQ((*rows)[0].Rate, 0.125);
}

TEST_F(TableParserTest, BoolCells) {
    struct Case {
        const char* cell;
        bool ok;
        bool value;
    };
    const Case cases[] = {{"true", true, true}, {"True", true, true},   {"FALSE", true, false}, {"1", true, true},
                          {"0", true, false},   {"yes", false, false},  {"2", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        auto rows = TableParser::ParseValue<Row>(Table("Id\tFlag", {std::string("1\t") + c.cell}));
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->size(), c.ok ? 1u : 0u);
        if (c.ok) {
            EXPECT_EQ((*rows)[0].Flag, c.value);
        }
    }
    // Empty is false (the row's default).
    auto rows = TableParser::ParseValue<Row>(Table("Id\tFlag\tName", {"1\t\tn"}));
    ASSERT_TRUE(rows);
    EXPECT_FALSE((*rows)[0].Flag);
}

TEST_F(TableParserTest, EnumCellsByNameOrNumber) {
    // Rows 4 and 5 are dropped for "cross" and "Hex", so index 3 of the result is the row with Id
    // 6.
    auto rows = TableParser::ParseValue<Row>(Table("Id\tType", {"1\tCross", "2\t4", "3\t1", "4\tcross", "5\tHex", "6\t9"}));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 4u);
    EXPECT_EQ((*rows)[0].Type, Shape::Cross);
    EXPECT_EQ((*rows)[1].Type, Shape::Ring);
    EXPECT_EQ((*rows)[2].Type, Shape::Cross);
    // A number that names no enumerator is still taken as that value.
    EXPECT_EQ((*rows)[3].Id, 6);
    EXPECT_EQ(static_cast<int>((*rows)[3].Type), 9);
    // Names are case-sensitive; unknown names fail their row.
    EXPECT_TRUE(mLog.Contains("Name=Type Want=Shape Get=cross"));
    EXPECT_TRUE(mLog.Contains("Name=Type Want=Shape Get=Hex"));
}

TEST_F(TableParserTest, QuoteRulesOfTextCells) {
    struct Case {
        std::string cell;
        std::string text;
    };
    // The results fit two steps in this order: doubled quotes collapse to one, then enclosing
    // quotes go if something stands between them. So "a""b" first becomes "a"b" and then a"b,
    // while four quotes collapse to two and stay, having nothing inside. A quote without a partner
    // is kept as it is.
    const std::vector<Case> cases = {
        {"plain", "plain"},     {"\"x\"", "x"},           {"\"\"", "\""},        {"\"a\"\"b\"", "a\"b"},
        {"say \"\"hi\"\"", "say \"hi\""}, {"\"\"\"", "\"\""}, {"\"\"\"\"", "\"\""}, {"\"open", "\"open"},
        {"a\"b", "a\"b"},       {"\"é\"", "é"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        auto rows = TableParser::ParseValue<Row>(Table("Id\tName", {"1\t" + c.cell}));
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->size(), 1u);
        EXPECT_EQ((*rows)[0].Name, c.text);
    }
}

TEST_F(TableParserTest, BadCellSkipsOnlyItsRowAndNamesTableLineAndField) {
    std::map<std::string, std::string> tables = {
        {"Songs", Table("Id\tName\tCount", {"1\ta\t1", "2\tb\t2.5", "3\tc\t3"})}};
    datatest::ReadTablesFrom(tables);
    auto rows = TableParser::Parse<Row>("Songs");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].Id, 1);
    EXPECT_EQ((*rows)[1].Id, 3);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Info, "Text Asset Songs"));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "ParseError: Row=4 Column=3 Name=Count Want=Int32 Get=2.5"));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "Table Songs: line 4 (row 4) skipped: field Count"));

    mLog.Clear();
    EXPECT_FALSE(TableParser::Parse<Row>("Missing"));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "Missing"));
}

TEST_F(TableParserTest, ParseReadsShippedTablesWhateverTheCase) {
    Ship("Tables/SongData.txt", Table("Id\tName", {"1\tone"}));
    for (const char* name : {"SongData", "songdata", "SONGDATA"}) {
        SCOPED_TRACE(name);
        auto rows = TableParser::Parse<Row>(name);
        ASSERT_TRUE(rows);
        EXPECT_EQ((*rows)[0].Name, "one");
    }
    // A name cannot reach outside the tables folder.
    Ship("Secret.txt", Table("Id\tName", {"1\tsecret"}));
    EXPECT_FALSE(TableParser::Parse<Row>("../Secret"));
}

TEST_F(TableParserTest, ParseObjectAndColumnMap) {
    // The empty name disappears, but the unknown "Nope" keeps a null entry. Dropping it as well
    // would move Name from column 2 to column 1 and give it the wrong cell.
    auto columns = TableParser::GetPropertyInfos<Row>("Id\tNope\t\tName");
    ASSERT_EQ(columns.size(), 3u);
    ASSERT_NE(columns[0], nullptr);
    EXPECT_EQ(columns[0]->name, "Id");
    EXPECT_EQ(columns[1], nullptr);
    EXPECT_EQ(columns[2]->name, "Name");
    std::vector<std::string_view> lines = {"x", "Id\tNope\t\tName", "5\tz\tq"};
    // The 2 is a zero-based index into lines. Of the cells "5", "z" and "q", the middle one meets
    // the null column and is ignored.
    auto row = TableParser::ParseObject<Row>(lines, 2, columns);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Id, 5);
    EXPECT_EQ(row->Name, "q");
    // ParseLine drops empty cells, as for a header. The brackets around the expected vector are
    // needed because the macro would otherwise split its arguments at the comma inside the braces.
    EXPECT_EQ(TableParser::ParseLine("a\t\tb\t"), (std::vector<std::string>{"a", "b"}));
}

TEST(TableUtil, IntArray) {
    struct Case {
        const char* text;
        std::vector<int> values;
    };
    // Every bar separates two elements, even at the ends, so "5|" has two. A part that is no whole
    // number becomes 0 and keeps its place, and empty text still yields one element.
    const Case cases[] = {
        {"1|x|3", {1, 0, 3}}, {"", {0}}, {"5|", {5, 0}}, {"|2", {0, 2}}, {"-4|+6", {-4, 6}}, {"1.5|2", {0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TableUtil::IntArray(c.text), c.values);
    }
}

TEST(TableUtil, StringArray) {
    EXPECT_EQ(TableUtil::StringArray("a||b|"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(TableUtil::StringArray(""), (std::vector<std::string>{""}));
}

TEST_F(TableParserTest, ParseTableGrid) {
    // Header with 3 names; a data line with an empty cell moves its later text left; quotes pair up but
    // enclosing quotes stay; a line with too many cells is left out; the last grid row stays empty.
    Ship("Tables/Grid.txt",
         "show\tshow\tshow\n"
         "Key\tEnglish\tFrench\n"
         "k1\t\"a\"\"b\"\tc\n"
         "k2\t\tlater\n"
         "k3\tx\ty\tz\tw\tv\n"
         "k4\n");
    auto grid = TableParser::ParseTable("Grid");
    ASSERT_TRUE(grid);
    // The grid is one column wider than the three header names. It has a row for each of the six
    // lines, but the first line is not stored: the header takes row 0 and "k4" row 4, which leaves
    // row 5 empty.
    EXPECT_EQ(grid->columns(), 4);
    EXPECT_EQ(grid->rows(), 6);
    EXPECT_EQ(*grid->Get(0, 0), "Key");
    EXPECT_EQ(*grid->Get(2, 0), "French");
    // Get takes the column first, then the row. Unlike a text field of a row, a grid cell keeps
    // its enclosing quotes.
    EXPECT_EQ(*grid->Get(1, 1), "\"a\"b\"");
    EXPECT_EQ(*grid->Get(1, 2), "later");
    EXPECT_EQ(grid->Get(2, 2), nullptr);
    // The refused line still uses up its row, so "k4" is found at row 4 and not at row 3.
    EXPECT_EQ(grid->Get(0, 3), nullptr);  // the line with too many cells
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, std::string(TableParser::kTableError) + "Grid"));
    EXPECT_TRUE(mLog.Contains("Table Grid: line 5 has 6 cells for 4 columns"));
    EXPECT_EQ(*grid->Get(0, 4), "k4");
    EXPECT_EQ(grid->Get(1, 4), nullptr);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(grid->Get(c, 5), nullptr);

    // The grid reads from "tables/" whatever the folder's case.
    EXPECT_TRUE(TableParser::ParseTable("grid"));
}

TEST_F(TableParserTest, ParseTableRejectsMissingAndShortTables) {
    EXPECT_FALSE(TableParser::ParseTable("Nope"));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, std::string(TableParser::kNoTable) + "Nope"));
    Ship("tables/Short.txt", "show\nKey\tEnglish\n");
    EXPECT_FALSE(TableParser::ParseTable("Short"));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, std::string(TableParser::kLineCountError) + "Short"));
}

TEST_F(TableParserTest, NonFiniteAndDoubleSignedNumbersFailTheirRow) {
    // The en-US reader knows "Infinity" and "NaN"; a table cell must still be a finite number.
    struct Case {
        const char* column;
        const char* cell;
    };
    // "1e999" is well formed but too large for a double. The others that are not names of special
    // values have two signs, or a sign with no digits.
    const Case cases[] = {{"Speed", "Infinity"}, {"Speed", "-Infinity"}, {"Rate", "NaN"},  {"Rate", "1e999"},
                          {"Count", "Infinity"}, {"Count", "+-1"},       {"Count", "--1"}, {"Level", "+"},
                          {"Type", "-+1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + "=" + c.cell);
        auto rows = TableParser::ParseValue<Row>(Table(std::string("Id\t") + c.column, {std::string("1\t") + c.cell}));
        ASSERT_TRUE(rows);
        EXPECT_TRUE(rows->empty());
    }
    // A single leading sign is accepted in each number column, including an enum cell given as a
    // number.
    auto rows = TableParser::ParseValue<Row>(Table("Id\tCount\tSpeed\tType", {"1\t-0\t+2.5\t+2"}));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0].Count, 0);
    EXPECT_EQ((*rows)[0].Speed, 2.5f);
    EXPECT_EQ(static_cast<int>((*rows)[0].Type), 2);
}
