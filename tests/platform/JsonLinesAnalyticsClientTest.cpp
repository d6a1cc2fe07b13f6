#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "platform/JsonLinesAnalyticsClient.h"
#include "support/TestSupport.h"

using engine::LogLevel;
using platform::JsonLinesAnalyticsClient;

class JsonLinesAnalyticsClientTest : public testsupport::EngineTest {};

TEST_F(JsonLinesAnalyticsClientTest, EachEventIsOneLineWithItsParametersInOrder) {
    JsonLinesAnalyticsClient client;
    const platform::AnalyticsParams params{{"z", std::string("t\"ext\n")}, {"a", int32_t{-3}}, {"big", int64_t{1} << 40},
                                           {"d", 0.5},   {"f", 1.5f},        {"b", true}};
    client.LogEvent("show_SongListWnd", &params, false);
    client.LogEvent("show_SongListWnd_first", nullptr, true);
    EXPECT_EQ(testsupport::ReadText(mData.path() + "/analytics_events.jsonl"),
              R"({"event":"show_SongListWnd","params":{"z":"t\"ext\n","a":-3,"big":1099511627776,"d":0.5,"f":1.5,"b":true},"attribution":false})"
              "\n"
              R"({"event":"show_SongListWnd_first","attribution":true})"
              "\n");
}

TEST_F(JsonLinesAnalyticsClientTest, AFileThatCannotBeWrittenDropsTheEventWithAnError) {
    // The data folder's place is taken by a file: nothing can be created below it.
    const std::string blocked = mData.path() + "/blocked";
    testsupport::WriteText(blocked, "x");
    engine::Application::SetPersistentDataPath(blocked);
    JsonLinesAnalyticsClient().LogEvent("lost", nullptr, false);
    EXPECT_TRUE(mLog.Contains(LogLevel::Error, "event 'lost' dropped"));
    // Text that is not UTF-8 is written, not refused.
    EXPECT_EQ(JsonLinesAnalyticsClient::FormatLine("x\xff", nullptr, false), "{\"event\":\"x\xEF\xBF\xBD\",\"attribution\":false}");
}
