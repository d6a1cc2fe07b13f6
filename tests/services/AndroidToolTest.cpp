// The activity helpers and the country lookup over the tests' loopback server.
#include "services/AndroidTool.h"

#include <gtest/gtest.h>

#include "AnalyticsFixture.h"
#include "engine/web/Web.h"
#include "engine/web/WebRequest.h"
#include "support/LoopbackServer.h"

namespace {

// Runs AndroidTool on a main object made on demand: one test reads the activity's answers, the
// other runs WWWToGetip() as a routine and reads the LocateInter flag it leaves. The routine sets
// a done flag at its end, so frames are stepped until then. Each change to the endpoint setting is
// followed by Install() before the next lookup.
class AndroidToolTest : public testsupport::AnalyticsTest {
protected:
    AndroidTool* Tool() {
        MakeMain();
        return AndroidTool::instance.get();
    }
};

TEST_F(AndroidToolTest, TheActivitysAnswersOnTheDesktop) {
    AndroidTool* tool = Tool();
    ASSERT_NE(tool, nullptr);
    EXPECT_FALSE(tool->HaveSimToGetIP());
    EXPECT_FALSE(tool->DeviceToGetIP());
    tool->CreatShortCut();
    EXPECT_TRUE(mLog.Contains("a home-screen shortcut would be placed here"));
}

TEST_F(AndroidToolTest, TheCountryLookup) {
    testsupport::LoopbackServer server;
    engine::Web::SetContentServer(server.url());
    settings["geolocationEndpoint"] = server.url();
    Install();
    AndroidTool* tool = Tool();
    const std::string path = "/json/";
    testsupport::LoopbackServer other;
    other.Put(path, R"({"countryCode":"US"})");
    struct Case {
        const char* what;
        std::string body;
        testsupport::ServerFault fault;
        bool before, after;
    };
    // The flag starts opposite to the result where the lookup has to write it: CN goes from false
    // to true, US from true to false. A lookup without a usable answer must leave it alone, so
    // those cases start and end true. A well-formed object with no text code still counts as an
    // answer and clears the flag.
    const Case cases[] = {
        {"CN", R"({"countryCode":"CN"})", {}, false, true},
        {"US", R"({"countryCode":"US"})", {}, true, false},
        {"an error", "", testsupport::ServerFault::Status(500), true, true},
        {"a malformed body", "{countryCode", {}, true, true},
        {"an object without the code", R"({"status":"fail"})", {}, true, false},
        {"a number for the code", R"({"countryCode":86})", {}, true, false},
        {"an answer after 6 s", R"({"countryCode":"US"})", testsupport::ServerFault::Stall(), true, true},
        {"an answer past the cap", R"({"countryCode":"US"})" + std::string(engine::WebRequest::kDefaultMaxBytes, ' '),
         {}, true, true},
        {"an answer from another origin", "", testsupport::ServerFault::Redirect(other.url(path)), true, true},
    };
    for (const Case& c : cases) {
        tool->LocateInter = c.before;
        server.Put(path, c.body);
        server.SetFault(path, c.fault);
        bool done = false;
        // The lambda captures nothing and takes its pointers as parameters: a coroutine copies its
        // parameters into its frame, while captures would stay in the lambda object, which is gone
        // after this statement.
        tool->StartRoutine([](AndroidTool* t, bool* finished) -> engine::Routine {
            co_await t->WWWToGetip();
            *finished = true;
        }(tool, &done));
        ASSERT_TRUE(FramesUntil([&] { return done; }, 15)) << c.what;
        EXPECT_EQ(tool->LocateInter, c.after) << c.what;
        server.ReleaseAll();
    }
    EXPECT_EQ(server.Requests(path)[0].target, "/json/?fields=countryCode");
    // The second server answers US, which would have cleared the flag, so zero requests here shows
    // the redirect was not followed.
    EXPECT_EQ(other.RequestCount(path), 0);
    EXPECT_TRUE(mLog.Contains("gave no answer in 5 s"));

    settings.erase("geolocationEndpoint");
    Install();
    const int requests = server.RequestCount(path);
    bool done = false;
    tool->StartRoutine([](AndroidTool* t, bool* finished) -> engine::Routine {
        co_await t->WWWToGetip();
        *finished = true;
    }(tool, &done));
    Frames(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(server.RequestCount(path), requests) << "no endpoint: no request";
}

}  // namespace
