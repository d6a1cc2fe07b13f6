/*
 * Tests the client that appends analytics records to analytics.jsonl, one JSON object per line.
 * The cases compare the exact text, read lines back with ParseLine, push the file over its
 * rotation limit and take the folder away. A fixed clock makes the times predictable. The client
 * looks up the data path when it writes, which lets the last case switch folders under a living
 * client.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "platform/JsonLinesAnalyticsClient.h"
#include "support/TestSupport.h"

using engine::LogLevel;
using platform::AnalyticsRecord;
using platform::JsonLinesAnalyticsClient;

class JsonLinesAnalyticsClientTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // 2026-01-01 00:00:00.250 UTC
        engine::DateTime::SetClock([] {
            // The clock counts in ticks from its own origin, so the milliseconds are scaled and
            // added to the Unix epoch; the lines then carry 1767225600250 again, with the quarter
            // second kept.
            return engine::DateTime::UnixEpochTicks + 1767225600250LL * engine::DateTime::TicksPerMillisecond;
        });
    }
    static std::vector<AnalyticsRecord> ReadBack(const std::string& path) {
        std::vector<AnalyticsRecord> records;
        std::istringstream in(testsupport::ReadText(path));
        for (std::string line; std::getline(in, line);) {
            auto record = JsonLinesAnalyticsClient::ParseLine(line);
            // An unreadable line fails the test here but is left out of the result, so the lines
            // after it are still read.
            EXPECT_TRUE(record) << line;
            if (record) records.push_back(*record);
        }
        return records;
    }
};

TEST_F(JsonLinesAnalyticsClientTest, EachEventIsOneLineWithItsParametersInOrder) {
    JsonLinesAnalyticsClient client;
    // The names are out of alphabetical order, so a sorted map would show up in the text. 1 << 40
    // needs more than 32 bits, and 0.5 and 1.5 have exact binary forms and print short.
    const platform::AnalyticsParams params{{"z", std::string("t\"ext\n")}, {"a", int32_t{-3}}, {"big", int64_t{1} << 40},
                                           {"d", 0.5},   {"f", 1.5f},        {"b", true}};
    client.LogEvent("show_SongListWnd", &params, false);
    // The last argument sends the event to the attribution service too, as a second line. Without
    // parameters the platform line leaves "params" out, while the attribution line has an empty
    // object.
    client.LogEvent("show_SongListWnd_first", nullptr, true);
    EXPECT_EQ(testsupport::ReadText(mData.path() + "/analytics.jsonl"),
              R"({"time":1767225600250,"service":"platform","kind":"event","name":"show_SongListWnd","params":{"z":"t\"ext\n","a":-3,"big":1099511627776,"d":0.5,"f":1.5,"b":true}})"
              "\n"
              R"({"time":1767225600250,"service":"platform","kind":"event","name":"show_SongListWnd_first"})"
              "\n"
              R"({"time":1767225600250,"service":"attribution","kind":"event","name":"show_SongListWnd_first","params":{}})"
              "\n");
}

TEST_F(JsonLinesAnalyticsClientTest, LinesReadBackTypedAndTheFileRotates) {
    JsonLinesAnalyticsClient client;
    const platform::AnalyticsParams params{{"level", int32_t{4}}, {"ratio", 0.25}, {"won", false}, {"song", std::string("a")}};
    client.LogEvent("level_end", &params, true);
    // A record handed to Write keeps its own time, 17, and does not take the clock's.
    client.Write({17, "tracking", "user_set", "", nlohmann::ordered_json{{"coins", 30}}});
    const auto records = ReadBack(JsonLinesAnalyticsClient::FilePath());
    // The event makes two lines, platform and attribution, and the direct write makes the third.
    ASSERT_EQ(records.size(), 3u);
    const auto& p = *records[0].params;
    EXPECT_TRUE(p["level"].is_number_integer());
    EXPECT_TRUE(p["ratio"].is_number_float());
    EXPECT_TRUE(p["won"].is_boolean());
    EXPECT_EQ(p["song"], "a");
    EXPECT_EQ(records[1].service, "attribution");
    EXPECT_EQ((*records[1].params)["level"], "4") << "the attribution service takes texts";
    EXPECT_EQ((*records[1].params)["won"], "false");
    EXPECT_EQ(records[2].timeMs, 17);
    EXPECT_EQ(records[2].kind, "user_set");
    EXPECT_EQ((*records[2].params)["coins"], 30);
    // Valid JSON is not enough: a line lacking the other fields of a record gives nothing.
    EXPECT_FALSE(JsonLinesAnalyticsClient::ParseLine("{\"service\":\"x\"}"));

    // Over the limit the file moves aside once and starts again.
    client.SetRotateBytes(400);
    // Such a line takes 128 bytes with its newline, so three of them (384) fit into 400 and four
    // (512) do not. At least one move must therefore happen in this loop.
    for (int i = 0; i < 4; ++i) client.LogEvent("e" + std::to_string(i), &params, false);
    const auto kept = ReadBack(JsonLinesAnalyticsClient::FilePath());
    const auto rotated = ReadBack(JsonLinesAnalyticsClient::RotatedFilePath());
    ASSERT_FALSE(kept.empty());
    ASSERT_FALSE(rotated.empty());
    // The newest record is in the current file, never in the one moved aside.
    EXPECT_EQ(kept.back().name, "e3");
    EXPECT_LE(testsupport::ReadText(JsonLinesAnalyticsClient::FilePath()).size(), 400u);
}

TEST_F(JsonLinesAnalyticsClientTest, AnUnwritableFolderIsLoggedOnce) {
    // The data folder's place is taken by a file: nothing can be created below it.
    const std::string blocked = mData.path() + "/blocked";
    testsupport::WriteText(blocked, "x");
    engine::Application::SetPersistentDataPath(blocked);
    JsonLinesAnalyticsClient client;
    client.LogEvent("lost", nullptr, false);
    client.LogEvent("lost too", nullptr, false);
    // Two events are lost but one error is logged, naming the first of them.
    EXPECT_EQ(mLog.Count("cannot write"), 1);
    EXPECT_TRUE(mLog.Contains(LogLevel::Error, "platform 'lost' dropped"));
    // Once writing works again, a later failure is logged again.
    engine::Application::SetPersistentDataPath(mData.path());
    // A write that succeeds ends the silence, which is why the next failure is logged and the
    // count reaches 2.
    client.LogEvent("kept", nullptr, false);
    engine::Application::SetPersistentDataPath(blocked);
    client.LogEvent("lost again", nullptr, false);
    EXPECT_EQ(mLog.Count("cannot write"), 2);
    // Text that is not UTF-8 is written, not refused.
    EXPECT_EQ(JsonLinesAnalyticsClient::FormatLine({1, "social", "event", "x\xff", std::nullopt}),
              "{\"time\":1,\"service\":\"social\",\"kind\":\"event\",\"name\":\"x\xEF\xBF\xBD\"}");
}
