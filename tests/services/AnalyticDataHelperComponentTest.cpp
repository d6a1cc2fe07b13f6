// The event-tracking service's start: the stored switch, the start's events and properties, the cache's
// flush, the foreground clock, the device class, the dates, attribution and the remote switch.
#include "services/AnalyticDataHelperComponent.h"

#include <gtest/gtest.h>

#include "AnalyticsFixture.h"
#include "core/CryptoPrefs.h"
#include "core/ServiceSlot.h"
#include "core/StartupServices.h"
#include "engine/core/World.h"
#include "engine/web/Web.h"
#include "platform/DeviceInfo.h"
#include "platform/ScreenInfo.h"
#include "support/LoopbackServer.h"

namespace {

class AnalyticDataHelperComponentTest : public testsupport::AnalyticsTest {
protected:
    // "kind name" of every tracking record after the super properties.
    std::vector<std::string> Tracked() const {
        std::vector<std::string> seen;
        for (const auto& r : sink->records)
            if (r.service == "tracking" && r.kind != "super_properties") seen.push_back(r.kind + " " + r.name);
        return seen;
    }
    nlohmann::ordered_json Params(const std::string& kind, const std::string& name, size_t index = 0) const {
        size_t n = 0;
        for (const auto& r : sink->records)
            if (r.service == "tracking" && r.kind == kind && r.name == name && n++ == index) return *r.params;
        ADD_FAILURE() << "no " << kind << " " << name << " #" << index;
        return {};
    }
    void InitTableTrack() { StartupServices::Analytics().Get()->InitTableTrack(); }
};

TEST_F(AnalyticDataHelperComponentTest, TheFirstRunStoresTheSwitchAndStartsTheService) {
    MakeReadyMain();
    EXPECT_EQ(AnalyticDataHelperComponent::IsOpenState(), 1);
    EXPECT_TRUE(AnalyticDataHelper::IsStart());
    const std::vector<std::string> start{"first_event device_active", "user_set_once ", "user_set ",
                                         "event game_start", "event kestra_open"};
    EXPECT_EQ(Tracked(), start);
    EXPECT_EQ(Params("event", "kestra_open")["kestra_resume_from_background"], false);
    EXPECT_TRUE(Params("event", "game_start")["is_first"].is_boolean());
    EXPECT_TRUE(mLog.Contains("device id set True"));
    EXPECT_FALSE(mLog.Contains("fake-device"));
    EXPECT_FALSE(mLog.Contains("fake-distinct"));

    NextRun();
    MakeReadyMain();
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"user_set_once ", "user_set ", "event game_start",
                                                   "event kestra_open"}))
        << "no first-time event on a later run";
}

TEST_F(AnalyticDataHelperComponentTest, SwitchedOffNothingIsSentAndTheCacheIsKept) {
    AnalyticDataHelperComponent::SetIsOpenState(0);
    MakeReadyMain();
    AnalyticDataHelper::Track("dropped");
    AnalyticDataHelper::TrackOrCache("kept", {{"n", int64_t{1}}});
    AnalyticDataHelper::ClearCache();
    InitTableTrack();
    Frames(3);
    EXPECT_FALSE(AnalyticDataHelper::IsStart());
    EXPECT_TRUE(Tracked().empty());
    EXPECT_TRUE(Names("attribution", "start").empty());
    ASSERT_EQ(AnalyticDataHelper::CachedEvents().size(), 1u);
    EXPECT_EQ(AnalyticDataHelper::CachedEvents()[0].name, "kept");
}

TEST_F(AnalyticDataHelperComponentTest, EventsCachedBeforeTheStartGoOutInOrderAtTheTableTracking) {
    engine::GameObject* main = MakeMain();
    TrackingChild(main)->SetActive(true);  // created: tracking on, not started
    AnalyticDataHelper::TrackOrCache("first", {{"n", int64_t{1}}});
    AnalyticDataHelper::TrackOrCache("second");
    EXPECT_EQ(AnalyticDataHelper::CachedEvents().size(), 2u);
    Frames(1);
    sink->records.clear();
    InitTableTrack();
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"event first", "event second"}));
    EXPECT_EQ(Params("event", "first")["n"], 1);
    EXPECT_TRUE(AnalyticDataHelper::CachedEvents().empty());
    AnalyticDataHelper::TrackOrCache("third");
    EXPECT_EQ(Tracked().back(), "event third") << "after the start it sends at once";
}

TEST_F(AnalyticDataHelperComponentTest, EachForegroundStretchIsTrackedAtItsPause) {
    SetLocalTime(2026, 3, 7);
    MakeReadyMain();
    sink->records.clear();
    const double stretches[] = {10, 20};
    for (double seconds : stretches) {
        AdvanceSeconds(seconds);
        engine::World::SendApplicationPause(true);
        AdvanceSeconds(3600);
        engine::World::SendApplicationPause(false);
    }
    AdvanceSeconds(7);
    engine::World::SendApplicationQuit();
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"event kestra_end", "event kestra_open", "event kestra_end",
                                                   "event kestra_open", "event kestra_end"}));
    EXPECT_DOUBLE_EQ(Params("event", "kestra_end", 0)["kestra_duration"].get<double>(), 10.0);
    EXPECT_DOUBLE_EQ(Params("event", "kestra_end", 1)["kestra_duration"].get<double>(), 20.0);
    EXPECT_DOUBLE_EQ(Params("event", "kestra_end", 2)["kestra_duration"].get<double>(), 7.0);
    EXPECT_EQ(Params("event", "kestra_open", 0)["kestra_resume_from_background"], true);
    EXPECT_EQ(Params("event", "kestra_open", 1)["kestra_resume_from_background"], true);
}

TEST_F(AnalyticDataHelperComponentTest, TheDeviceClassFollowsTheScreensShapeAndSize) {
    struct Case {
        int width, height;
        float dpi;
        ENUM_Device_Type type;
    };
    const Case cases[] = {{1080, 1920, 420, ENUM_Device_Type::Phone}, {1600, 2560, 320, ENUM_Device_Type::Pad},
                          {2560, 1600, 320, ENUM_Device_Type::Pad},   {1440, 3040, 100, ENUM_Device_Type::Phone},
                          {1600, 2560, 0, ENUM_Device_Type::Phone},   {0, 2560, 320, ENUM_Device_Type::Phone}};
    for (const Case& c : cases)
        EXPECT_EQ(AnalyticDataHelperComponent::DeviceType(c.width, c.height, c.dpi), c.type)
            << c.width << "x" << c.height << " at " << c.dpi;

    platform::ScreenInfo::SetScreen(1600, 2560, 320);
    platform::DeviceInfo::SetSystemMemorySizeOverride(3072);
    MakeReadyMain();
    const auto super = tracking->SuperProperties();
    EXPECT_EQ(super["is_phone"], "Pad");
    EXPECT_EQ(super["ram"], 3072);
    EXPECT_EQ(super["#country"], "test_country");
    EXPECT_TRUE(super["is_firstStart"].is_boolean());
    EXPECT_TRUE(super["brand"].is_string());
}

TEST_F(AnalyticDataHelperComponentTest, TheInstallAndStartTimes) {
    struct Case {
        const char* stored;  // null: absent
        const char* property;
        const char* keptText;
    };
    const Case cases[] = {{"3/7/2024", "2024-03-07 00:00:00", "3/7/2024"},
                          {nullptr, "2026-03-07 00:00:00", "3/7/2026"},
                          {"13/40/2024", "2026-03-07 00:00:00", "13/40/2024"},
                          {"garbage", "2026-03-07 00:00:00", "garbage"}};
    for (const Case& c : cases) {
        NextRun();
        CryptoPrefs::DeleteAll();
        SetUtcTicks(engine::DateTime(2026, 3, 7, 9, 5, 1, 42).Ticks());
        if (c.stored) CryptoPrefs::SetString(AnalyticDataHelperComponent::kFirstPlayTimeKey, c.stored);
        engine::GameObject* main = MakeReadyMain();
        EXPECT_EQ(tracking->userProperties()["first_install_time_3"], c.property) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(CryptoPrefs::GetString(AnalyticDataHelperComponent::kFirstPlayTimeKey), c.keptText);
        engine::Object::DestroyImmediate(main);
    }
    const engine::DateTime local(2026, 3, 7, 9, 5, 1, 42);
    EXPECT_EQ(AnalyticDataHelperComponent::LastStartText(local), "2026-03-07 09\uFF1A05\uFF1A01\uFF1A0420");
    EXPECT_EQ(tracking->userProperties()["last_game_start_time"],
              AnalyticDataHelperComponent::LastStartText(engine::DateTime::Now()));
}

TEST_F(AnalyticDataHelperComponentTest, AttributionStartsWithTheIdsAndSetsTheConversionOnce) {
    MakeReadyMain();
    sink->records.clear();
    InitTableTrack();
    std::vector<std::string> seen;
    for (const auto& r : sink->records)
        if (r.service == "attribution") seen.push_back(r.kind + " " + r.name);
    EXPECT_EQ(seen, (std::vector<std::string>{"additional_data ", "start ", "event af_install"}));
    EXPECT_EQ(sink->records[0].params, (nlohmann::ordered_json{{"ta_account_id", "fake-device"},
                                                               {"ta_distinct_id", "fake-distinct"}}));
    EXPECT_FALSE(tracking->userProperties().contains("af_ad_status")) << "the conversion data comes later";
    Frames(3);
    const auto user = tracking->userProperties();
    EXPECT_EQ(user["af_ad_status"], "Non-organic");
    EXPECT_EQ(user["af_ad_channel"], "ch");
    EXPECT_EQ(user["af_media_source"], "src");
    EXPECT_EQ(Names("tracking", "user_set_once").size(), 1u);
}

TEST_F(AnalyticDataHelperComponentTest, TheRemoteSwitchChangesOnlyForAPlainZeroOrOne) {
    testsupport::LoopbackServer server;
    engine::Web::SetContentServer(server.url());
    settings["trackingSwitchHost"] = server.url();
    settings["trackingSwitchBucket"] = "bucket";
    Install();
    auto* helper = MakeReadyMain()->GetComponentInChildren<AnalyticDataHelperComponent>(true);
    ASSERT_NE(helper, nullptr);
    const std::string path = "/bucket/data_open_android.txt";
    struct Case {
        const char* what;
        std::string body;
        int status;
        int before, after;
    };
    const Case cases[] = {{"0 switches off", "0", 200, 1, 0},         {"1 with spaces switches on", " 1\n", 200, 0, 1},
                          {"an error page is ignored", "<html>oops</html>", 200, 1, 1},
                          {"another number is ignored", "2", 200, 0, 0}, {"a failed request changes nothing", "0", 503, 1, 1}};
    for (const Case& c : cases) {
        AnalyticDataHelperComponent::SetIsOpenState(c.before);
        server.Put(path, c.body);
        server.SetFault(path, c.status == 200 ? testsupport::ServerFault::None() : testsupport::ServerFault::Status(c.status));
        const int requests = server.RequestCount(path);
        helper->FetchRemoteSetting();
        ASSERT_TRUE(FramesUntil([&] { return server.RequestCount(path) > requests; }, 10)) << c.what;
        Frames(5);
        FramesUntil([&] { return AnalyticDataHelperComponent::IsOpenState() == c.after; }, 2);
        EXPECT_EQ(AnalyticDataHelperComponent::IsOpenState(), c.after) << c.what;
    }
    EXPECT_EQ(server.Requests(path)[0].target, path + "?alt=media");

    settings.erase("trackingSwitchHost");
    Install();
    const int requests = server.RequestCount(path);
    helper->FetchRemoteSetting();
    Frames(5);
    EXPECT_EQ(server.RequestCount(path), requests) << "no host: no request";
}

}  // namespace
