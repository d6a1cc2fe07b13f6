// The desktop remote configuration read from a file or a loopback server (missing, malformed, served).
// Headless, fixed step.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/web/Web.h"
#include "engine/web/WebRequest.h"
#include "platform/DesktopAnalytics.h"
#include "support/JsonSupport.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"

namespace {

using platform::RemoteFetchStatus;

class DesktopRemoteConfigSourceTest : public testsupport::EngineTest {};

TEST_F(DesktopRemoteConfigSourceTest, FileMissingMalformedAndRead) {
    platform::DesktopRemoteConfigSource source;  // remote_config.json in the data folder
    // Runs one fetch to its end. The status must be Pending right after the call, as the answer
    // comes while frames run. If none comes, the helper returns Pending, which matches neither
    // Success nor Failure and so fails the caller's check.
    auto fetch = [&] {
        std::optional<RemoteFetchStatus> status;
        source.Fetch(0, [&](RemoteFetchStatus s) { status = s; });
        EXPECT_EQ(source.lastFetchStatus(), RemoteFetchStatus::Pending);
        EXPECT_TRUE(FramesUntil([&] { return status.has_value(); }, 5));
        return status.value_or(RemoteFetchStatus::Pending);
    };
    // Having no file counts as a failed fetch, but for the default name it is logged as
    // information and not as a warning.
    EXPECT_EQ(fetch(), RemoteFetchStatus::Failure);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Info, "remote_config.json: no file (none is needed)"));
    EXPECT_TRUE(mLog.Lines(engine::LogLevel::Warning).empty()) << "the default file is optional";
    testsupport::WriteText(mData.path() + "/remote_config.json", R"({"Ad_Show_FirstAdiCount": 3, "Xmas_Over_Time": "2026_1_4_0_0_0"})");
    EXPECT_EQ(fetch(), RemoteFetchStatus::Success);
    EXPECT_EQ(source.Values()["Ad_Show_FirstAdiCount"], 3);
    // A list is valid JSON but has no keys to read values by, so the fetch is refused as a whole.
    testsupport::WriteText(mData.path() + "/remote_config.json", "[\"not an object\"]");
    EXPECT_EQ(fetch(), RemoteFetchStatus::Failure);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, "not a JSON object"));
    EXPECT_EQ(source.Values()["Ad_Show_FirstAdiCount"], 3) << "a failed fetch keeps the values";

    // A source that was named must be there.
    platform::DesktopRemoteConfigSource named("missing.json");
    std::optional<RemoteFetchStatus> status;
    named.Fetch(0, [&](RemoteFetchStatus s) { status = s; });
    // Asserted, because the optional is read on the next line.
    ASSERT_TRUE(FramesUntil([&] { return status.has_value(); }, 5));
    EXPECT_EQ(*status, RemoteFetchStatus::Failure);
    // The status is the same Failure as for the absent default file; the log level is what
    // differs.
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, "missing.json: nothing could be read"));
}

TEST_F(DesktopRemoteConfigSourceTest, ServedOverHttpAndLoggedWithoutTheQuery) {
    testsupport::LoopbackServer server;
    engine::Web::SetContentServer(server.url());
    server.Put("/config.json", R"({"Ad_Show_SwitchTab": 0})");
    // The query stands for a secret. The source must request with it but keep it out of the log,
    // so the message expected further down ends at the path.
    platform::DesktopRemoteConfigSource served(server.url("/config.json?token=fake-secret"));
    std::optional<RemoteFetchStatus> status;
    served.Fetch(0, [&](RemoteFetchStatus s) { status = s; });
    ASSERT_TRUE(FramesUntil([&] { return status.has_value(); }, 10));
    EXPECT_EQ(*status, RemoteFetchStatus::Success);
    EXPECT_EQ(served.Values()["Ad_Show_SwitchTab"], 0);

    platform::DesktopRemoteConfigSource missing(server.url("/gone.json?token=fake-secret"));
    // Without the reset the Success of the fetch before would end the wait at once and be taken
    // for this one's answer.
    status.reset();
    missing.Fetch(0, [&](RemoteFetchStatus s) { status = s; });
    ASSERT_TRUE(FramesUntil([&] { return status.has_value(); }, 10));
    EXPECT_EQ(*status, RemoteFetchStatus::Failure);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, server.url("/gone.json") + ": the server answered HTTP/1.1 404"));
    EXPECT_FALSE(mLog.Contains("fake-secret"));

    // A good configuration past the byte cap, or from another origin, is not taken: the values stay.
    testsupport::LoopbackServer other;
    other.Put("/config.json", R"({"Ad_Show_SwitchTab": 5})");
    for (bool away : {false, true}) {
        // Spaces after the object are legal JSON, so the text would parse and give 5. It is over
        // the cap by exactly the 24 characters of the object, which leaves the size as the reason
        // for the refusal.
        server.Put("/config.json", R"({"Ad_Show_SwitchTab": 5})" + std::string(engine::WebRequest::kDefaultMaxBytes, ' '));
        // On the second pass the path redirects to the other server, whose answer is short and
        // well formed, so there the foreign origin is what counts.
        if (away) server.SetFault("/config.json", testsupport::ServerFault::Redirect(other.url("/config.json")));
        status.reset();
        served.Fetch(0, [&](RemoteFetchStatus s) { status = s; });
        ASSERT_TRUE(FramesUntil([&] { return status.has_value(); }, 10)) << away;
        EXPECT_EQ(*status, RemoteFetchStatus::Failure) << away;
        // 0 comes from the first fetch; a 5 would show that one of the refused answers was taken.
        EXPECT_EQ(served.Values()["Ad_Show_SwitchTab"], 0) << away;
    }
    // The redirect is not followed at all: the other server never sees a request.
    EXPECT_EQ(other.RequestCount("/config.json"), 0);
    EXPECT_FALSE(mLog.Contains("fake-secret"));
}

}  // namespace
