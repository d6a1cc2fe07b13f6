/*
 * Checks the adjustment table's text format from both ends: the exact text written, how odd lines
 * are read, and a round trip under a comma-decimal locale. The fixture points the shared
 * AdjustData instance at a file under the test's own data path before each test body runs. Tests
 * fill that instance through Set, then compare its map, the file's text or the captured log.
 */
#include "devtools/scenes/AdjustData.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "CommaLocale.h"
#include "engine/core/Application.h"
#include "support/TestSupport.h"

namespace e = engine;

namespace {

class AdjustDataTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = AdjustData::Instance();
        file = mData.path() + "/Tables/adjustUI.txt";
        data->SetFilePath(file);
    }
    AdjustData* data = nullptr;
    std::string file;
};

TEST_F(AdjustDataTest, UsesTheProjectsTableFolderUnlessPointedElsewhere) {
    // A separate object shows the default path, because SetUp has already redirected the shared
    // instance.
    AdjustData fresh;
    EXPECT_EQ(std::filesystem::path(fresh.FilePath()),
              std::filesystem::path(e::Application::dataPath()) / "Resources" / "Tables" / "adjustUI.txt");
}

TEST_F(AdjustDataTest, WritesEachElementOnOneLineInTheFileFormat) {
    data->Set("btnPlay", {{{10, -20.5f}, 32, {5, 0}}});
    // A font size of 0 writes no s token, so the first entry goes from p straight to d; a bar
    // separates the two entries.
    data->Set("title", {{{0.1f, 2}, 0, {-1.25f, 3}}, {{1, 1}, 7, {0, 0}}});
    ASSERT_TRUE(data->WriteToText());
    EXPECT_EQ(testsupport::ReadText(file),
              "btnPlay |  p 10 -20.5 s 32 d 5 0 \n"
              "title |  p 0.1 2 d -1.25 3  |  p 1 1 s 7 d 0 0 \n");
}

TEST_F(AdjustDataTest, ReadsBackWhatItWrote) {
    data->Set("btnPlay", {{{10, -20.5f}, 32, {5, 0}}});
    // These values need more than a stream's default six digits: 123456.78 would come back as
    // 123457 and fail the exact comparison below.
    data->Set("noFont", {{{0.3f, -1e-7f}, 0, {123456.78f, 0.1f}}});
    data->Set("empty", {});
    data->Set("two", {{{1, 2}, 3, {4, 5}}, {{-6, 7.5f}, -8, {9, 0}}});
    const auto written = data->mData;
    {
        // Both directions run under the comma locale, so neither the writer nor the reader may
        // take its decimal sign from the global locale.
        scenestest::CommaLocale comma;
        ASSERT_TRUE(data->WriteToText());
        data->mData.clear();
        data->ReadFromText();
    }
    EXPECT_EQ(data->mData, written);
    EXPECT_EQ(data->Find("noFont")->front().fontSize, 0);
}

TEST_F(AdjustDataTest, ReadsTheFormatsOddLinesWithoutGuessing) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<AdjustData::Entry> expected;
        const char* warning;  // nullptr: none
    };
    // In the number case "1,5" reads as 0 as a whole, not as 1, and "d 2" gives (2, 0) because y
    // is missing. The blank last line adds no element.
    const Case cases[] = {
        {"no file", "", {}, "no adjustment file"},
        {"an entry token before the first bar",
         "a p 1 2 s 9 |  p 3 4 d 5 6 \n",
         {{"a", {{{3, 4}, 0, {5, 6}}}}},
         "before the first '|'"},
        {"a name on two lines keeps the later one",
         "a |  p 1 1 d 0 0 \nb |  p 2 2 d 0 0 \na |  p 3 3 s 4 d 0 0 \n",
         {{"a", {{{3, 3}, 4, {0, 0}}}}, {"b", {{{2, 2}, 0, {0, 0}}}}},
         "is on two lines"},
        {"numbers that do not parse read as 0, missing ones too",
         "a |  p x 1,5 s big d 2\r\n\n",
         {{"a", {{{0, 0}, 0, {2, 0}}}}},
         nullptr},
        {"tokens the format does not know are passed over", "a | q 1 p 1 2", {{"a", {{{1, 2}, 0, {0, 0}}}}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mLog.Clear();
        std::filesystem::remove(file);
        if (!c.text.empty()) testsupport::WriteText(file, c.text);
        // This entry must vanish in each case, even without a file: reading replaces the table and
        // does not merge into it.
        data->Set("stale", {});
        data->ReadFromText();
        EXPECT_EQ(data->mData, c.expected);
        if (c.warning) EXPECT_TRUE(mLog.Contains(e::LogLevel::Warning, c.warning));
        else EXPECT_TRUE(mLog.Lines(e::LogLevel::Warning).empty());
    }
}

TEST_F(AdjustDataTest, SkipsNamesTheFileCouldNotReadBack) {
    data->Set("ok", {{{1, 1}, 0, {0, 0}}});
    data->Set("two words", {{{2, 2}, 0, {0, 0}}});
    // The empty name gets the same warning as the one with a space, hence the count of 2 below.
    // Skipping a name does not make the write fail.
    data->Set("", {{{3, 3}, 0, {0, 0}}});
    ASSERT_TRUE(data->WriteToText());
    EXPECT_EQ(testsupport::ReadText(file), "ok |  p 1 1 d 0 0 \n");
    EXPECT_EQ(mLog.Count("holds a blank; it is not written"), 2);
}

TEST_F(AdjustDataTest, PrintMDataLogsEveryAdjustmentWithoutTheName) {
    // Unlike the file format, the log line prints "s 0" for an entry without a font size.
    data->Set("a", {{{10, -20.5f}, 32, {5, 0}}, {{1, 2}, 0, {3, 4}}});
    data->Set("b", {{{0.5f, 0}, 1, {0, 0}}});
    mLog.Clear();
    data->PrintMData();
    EXPECT_EQ(mLog.Lines(e::LogLevel::Info), (std::vector<std::string>{"p (10, -20.5) s 32 d (5, 0)",
                                                                        "p (1, 2) s 0 d (3, 4)",
                                                                        "p (0.5, 0) s 1 d (0, 0)"}));
}

}  // namespace
