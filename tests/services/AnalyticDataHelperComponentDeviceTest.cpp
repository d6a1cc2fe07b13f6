// The event-tracking service's device class, install and start dates, attribution and the remote switch.
#include "services/AnalyticDataHelperComponent.h"

#include <gtest/gtest.h>

#include "AnalyticDataHelperComponentFixture.h"
#include "core/CryptoPrefs.h"
#include "core/ServiceSlot.h"
#include "engine/web/Web.h"
#include "platform/DeviceInfo.h"
#include "platform/ScreenInfo.h"
#include "engine/web/WebRequest.h"
#include "support/LoopbackServer.h"

namespace {

using helpertest::AnalyticDataHelperComponentTest;

// Checks what the tracking service reports about the device, the install and the start, and how
// attribution and a remote answer feed into it. The tests put the screen, clock, stored text or
// server answer in place first, let MakeReadyMain run the start, then read the tracking client's
// properties or the shared sink. Attribution needs InitTableTrack as a further step, and its
// conversion data needs frames after that. The last test keeps one helper alive and takes it
// through a table of server answers.
TEST_F(AnalyticDataHelperComponentTest, TheDeviceClassFollowsTheScreensShapeAndSize) {
    struct Case {
        int width, height;
        float dpi;
        ENUM_Device_Type type;
    };
    // Shape and size both count. 1600x2560 has a diagonal of about 3019 pixels, 9.4 inches at 320
    // dpi, and is a Pad either way round; 1440x3040 at 100 dpi is over 33 inches but too
    // elongated, so it stays a Phone. A zero density or side also gives Phone.
    const Case cases[] = {{1080, 1920, 420, ENUM_Device_Type::Phone}, {1600, 2560, 320, ENUM_Device_Type::Pad},
                          {2560, 1600, 320, ENUM_Device_Type::Pad},   {1440, 3040, 100, ENUM_Device_Type::Phone},
                          {1600, 2560, 0, ENUM_Device_Type::Phone},   {0, 2560, 320, ENUM_Device_Type::Phone}};
    for (const Case& c : cases)
        EXPECT_EQ(AnalyticDataHelperComponent::DeviceType(c.width, c.height, c.dpi), c.type)
            << c.width << "x" << c.height << " at " << c.dpi;

    // Set before MakeReadyMain, so the start already sees this screen and memory size.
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
    // The stored text is read month first: 3/7/2024 is 7 March. When it is absent, today's date is
    // used and stored; when it does not parse, as with month 13, today's date is used but the
    // stored text stays as it was.
    const Case cases[] = {{"3/7/2024", "2024-03-07 00:00:00", "3/7/2024"},
                          {nullptr, "2026-03-07 00:00:00", "3/7/2026"},
                          {"13/40/2024", "2026-03-07 00:00:00", "13/40/2024"},
                          {"garbage", "2026-03-07 00:00:00", "garbage"}};
    for (const Case& c : cases) {
        NextRun();
        // NextRun saves the preferences, so the wipe has to come after it; otherwise the absent
        // case would find the text left by the case before.
        CryptoPrefs::DeleteAll();
        SetUtcTicks(engine::DateTime(2026, 3, 7, 9, 5, 1, 42).Ticks());
        if (c.stored) CryptoPrefs::SetString(AnalyticDataHelperComponent::kFirstPlayTimeKey, c.stored);
        engine::GameObject* main = MakeReadyMain();
        EXPECT_EQ(tracking->userProperties()["first_install_time_3"], c.property) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(CryptoPrefs::GetString(AnalyticDataHelperComponent::kFirstPlayTimeKey), c.keptText);
        engine::Object::DestroyImmediate(main);
    }
    const engine::DateTime local(2026, 3, 7, 9, 5, 1, 42);
    // The separators are full-width colons, and the last group counts ten-thousandths of a second,
    // so 42 ms becomes 0420.
    EXPECT_EQ(AnalyticDataHelperComponent::LastStartText(local), "2026-03-07 09\uFF1A05\uFF1A01\uFF1A0420");
    // The injected clock stands still, so Now still gives the moment at which the last case
    // started.
    EXPECT_EQ(tracking->userProperties()["last_game_start_time"],
              AnalyticDataHelperComponent::LastStartText(engine::DateTime::Now()));
}

TEST_F(AnalyticDataHelperComponentTest, AttributionStartsWithTheIdsAndSetsTheConversionOnce) {
    MakeReadyMain();
    // Drops the start's own records, so that records[0] and the single user_set_once counted at
    // the end belong to the attribution step.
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
    // The services receive the settings through Install, so the host and bucket must be in place
    // before it runs.
    settings["trackingSwitchHost"] = server.url();
    settings["trackingSwitchBucket"] = "bucket";
    Install();
    auto* helper = MakeReadyMain()->GetComponentInChildren<AnalyticDataHelperComponent>(true);
    ASSERT_NE(helper, nullptr);
    const std::string path = "/bucket/data_open_android.txt";
    testsupport::LoopbackServer other;
    other.Put(path, "0");
    struct Case {
        const char* what;
        std::string body;
        int status;  // 302: redirected to another origin that answers "0"
        int before, after;
    };
    // Several refused answers would flip the switch if their body were used: the 503 carries a
    // "0", and the padded body is a "0" plus spaces, one byte over the cap.
    const Case cases[] = {{"0 switches off", "0", 200, 1, 0},         {"1 with spaces switches on", " 1\n", 200, 0, 1},
                          {"an error page is ignored", "<html>oops</html>", 200, 1, 1},
                          {"another number is ignored", "2", 200, 0, 0}, {"a failed request changes nothing", "0", 503, 1, 1},
                          {"a 0 padded past the cap is refused", "0" + std::string(engine::WebRequest::kDefaultMaxBytes, ' '), 200, 1, 1},
                          {"a 0 from another origin is refused", "", 302, 1, 1}};
    for (const Case& c : cases) {
        AnalyticDataHelperComponent::SetIsOpenState(c.before);
        server.Put(path, c.body);
        server.SetFault(path, c.status == 200   ? testsupport::ServerFault::None()
                              : c.status == 302 ? testsupport::ServerFault::Redirect(other.url(path))
                                                : testsupport::ServerFault::Status(c.status));
        // Counted before the fetch, so the wait below ends on this call's request and not on an
        // earlier case's.
        const int requests = server.RequestCount(path);
        helper->FetchRemoteSetting();
        ASSERT_TRUE(FramesUntil([&] { return server.RequestCount(path) > requests; }, 10)) << c.what;
        // Where before equals after, the next wait is satisfied at once; these frames give a wrong
        // change time to show.
        Frames(5);
        FramesUntil([&] { return AnalyticDataHelperComponent::IsOpenState() == c.after; }, 2);
        EXPECT_EQ(AnalyticDataHelperComponent::IsOpenState(), c.after) << c.what;
    }
    EXPECT_EQ(server.Requests(path)[0].target, path + "?alt=media");
    // Zero requests means the redirect was not followed at all, not merely that its answer was
    // dropped.
    EXPECT_EQ(other.RequestCount(path), 0);

    settings.erase("trackingSwitchHost");
    Install();
    const int requests = server.RequestCount(path);
    helper->FetchRemoteSetting();
    Frames(5);
    EXPECT_EQ(server.RequestCount(path), requests) << "no host: no request";
}

}  // namespace
