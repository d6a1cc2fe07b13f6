// The desktop analytics legs: event tracking with user and super properties, attribution with its
// conversion data and the dependency check. Headless, fixed step.
#include "platform/DesktopAnalytics.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "support/JsonSupport.h"
#include "support/TestSupport.h"

namespace {

using platform::RecordingAnalyticsSink;

// The sink is shared by the clients a test creates, so their records land in one list in the order
// they were made. The aliases below give this one fixture three suite names.
class DesktopAnalyticsTest : public testsupport::EngineTest {
protected:
    std::shared_ptr<RecordingAnalyticsSink> sink = std::make_shared<RecordingAnalyticsSink>();
};

using DesktopEventTrackingClientTest = DesktopAnalyticsTest;
using DesktopAttributionClientTest = DesktopAnalyticsTest;
using DesktopAnalyticsPlatformTest = DesktopAnalyticsTest;

TEST_F(DesktopEventTrackingClientTest, PropertiesIdsAndTheTrackingSwitch) {
    platform::DesktopEventTrackingClient tracking(sink, nlohmann::json{{"distinctId", "fake-distinct"}});
    tracking.SetSuperProperties({{"level", 3}, {"channel", "desktop"}});
    tracking.Track("song_start", {{"song_id", 7}, {"level", 4}});
    tracking.TrackFirst("first_open", {}, "");
    // Sent again with the same name, this adds no record.
    tracking.TrackFirst("first_open", {}, "");
    tracking.UserSet({{"coins", 10}});
    // coins already has the value 10, so 99 is dropped and the record carries first_day alone.
    tracking.UserSetOnce({{"coins", 99}, {"first_day", "2026-01-01"}});
    tracking.EnableTracking(false);
    // Tracked while the switch is off: the event is dropped, not kept back until tracking is on
    // again, or the count below would be six.
    tracking.Track("unseen", {});
    tracking.EnableTracking(true);

    // One record comes before song_start at index 1; first_open and the coins follow, and
    // user_set_once closes the list at index 4. The count is asserted first because the lines
    // below index into the list.
    ASSERT_EQ(sink->records.size(), 5u);
    const auto& event = sink->records[1];
    EXPECT_EQ(event.service, "tracking");
    EXPECT_EQ(event.name, "song_start");
    EXPECT_EQ((*event.params)["level"], 4) << "the event's own property wins over the super property";
    EXPECT_EQ((*event.params)["channel"], "desktop");
    EXPECT_EQ((*event.params)["song_id"], 7);
    EXPECT_EQ(sink->Find("tracking", "first_open").size(), 1u);
    EXPECT_EQ(sink->records[4].kind, "user_set_once");
    EXPECT_EQ(*sink->records[4].params, nlohmann::ordered_json({{"first_day", "2026-01-01"}}));
    EXPECT_EQ(tracking.userProperties()["coins"], 10);
    EXPECT_EQ(tracking.DistinctId(), "fake-distinct");
    EXPECT_FALSE(tracking.DeviceId().empty());
    EXPECT_FALSE(mLog.Contains("fake-distinct")) << "ids reach no log";

    // The next run's client (same preferences) does not send a first-time event again.
    platform::DesktopEventTrackingClient nextRun(sink, nlohmann::json::object());
    // An empty check id falls back to the event's own name, which the first client has already
    // used up.
    nextRun.TrackFirst("first_open", {}, "");
    // The name is new, but the check id is the used one, so nothing is sent. The id decides and
    // not the name.
    nextRun.TrackFirst("first_install", {}, "first_open");
    EXPECT_EQ(sink->Find("tracking", "first_open").size(), 1u);
    EXPECT_TRUE(sink->Find("tracking", "first_install").empty()) << "the check id names the first-time event";
}

TEST_F(DesktopAttributionClientTest, StartHandsTheConversionDataOfTheSettingOverOnALaterFrame) {
    platform::DesktopAttributionClient attribution(sink, testsupport::ParseJson(R"({"conversionData": {"af_status": "Non-organic", "campaign": "fake"}})"));
    std::map<std::string, std::string> conversion;
    // The callback writes to a local by reference, so the frames that deliver it must run before
    // the test ends.
    attribution.SetConversionDataCallback([&](const std::map<std::string, std::string>& data) { conversion = data; });
    attribution.SetAdditionalData({{"customer", "x"}});
    attribution.Start();
    // A second start adds no record: the list holds one entry before the start, the start at index
    // 1 and the purchase at index 2.
    attribution.Start();
    attribution.SendEvent("af_purchase", {{"af_revenue", "0.99"}});
    // Start only schedules the conversion data. A caller cannot count on having it when the call
    // returns.
    EXPECT_TRUE(conversion.empty());
    Frames(2);
    EXPECT_EQ(conversion["af_status"], "Non-organic");
    EXPECT_EQ(conversion["campaign"], "fake");
    ASSERT_EQ(sink->records.size(), 3u) << "one start";
    EXPECT_EQ(sink->records[1].kind, "start");
    EXPECT_EQ((*sink->records[2].params)["af_revenue"], "0.99");
}

TEST_F(DesktopAnalyticsPlatformTest, TheDependencyCheckAnswersTheSettingOnTheMainThread) {
    // No setting means available, "missing" means missing, and an unknown text is reported as
    // UnavailableOther instead of passing for available.
    for (const auto& [setting, expected] : std::vector<std::pair<nlohmann::json, platform::DependencyStatus>>{
             {nlohmann::json::object(), platform::DependencyStatus::Available},
             {{{"dependencies", "missing"}}, platform::DependencyStatus::UnavailableMissing},
             {{{"dependencies", "nonsense"}}, platform::DependencyStatus::UnavailableOther}}) {
        platform::DesktopAnalyticsPlatform analytics(setting);
        std::optional<platform::DependencyStatus> got;
        analytics.CheckAndFixDependencies([&](platform::DependencyStatus s) { got = s; });
        // The answer must not come from inside the call, so the optional is still empty here and
        // is filled while frames run.
        EXPECT_FALSE(got);
        ASSERT_TRUE(FramesUntil([&] { return got.has_value(); }, 5));
        EXPECT_EQ(*got, expected);
    }
}

}  // namespace
