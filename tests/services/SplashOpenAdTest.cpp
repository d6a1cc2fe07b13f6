// The splash ad driver over a scripted splash client whose answers the test gives: the regional gate, the
// delayed requests (one pending at most), the cold-start show and the held ad.
#include "services/SplashOpenAd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "platform/DesktopAdClients.h"
#include "services/EngagementServices.h"
#include "support/TestSupport.h"

namespace {

// Show only counts. The ad never closes by itself; a test raises that through the stored listener.
class ScriptedSplashAd : public platform::ISplashAd {
public:
    void SetInteractionListener(platform::SplashAdListener l) override { listener = std::move(l); }
    void Show() override { ++shows; }
    platform::SplashAdListener listener;
    int shows = 0;
};

// Initialises when asked, and keeps each load's request, game time and listener for the test to answer.
class ScriptedSplashClient : public platform::ISplashAdClient {
public:
    // Answered requests stay in the list, so its size is the number of loads so far and its last
    // element is the newest.
    struct Request {
        platform::SplashRequest request;
        float at = 0;
        LoadListener listener;
    };
    bool IsInitialized() const override { return initialized; }
    void Initialize(const platform::SplashConfig& c, InitListener done) override {
        ++initializations;
        config = c;
        // Set before the callback runs, so code that asks IsInitialized from inside it already
        // gets true.
        initialized = true;
        if (done) done();
    }
    std::string Name() const override { return "Scripted"; }
    std::string VersionName() const override { return "1"; }
    int VersionCode() const override { return 1; }
    void Load(const platform::SplashRequest& request, LoadListener listener) override {
        loads.push_back({request, engine::Time::time(), std::move(listener)});
    }
    int DrawableId(const std::string&) const override { return 0; }

    // Answers the last load.
    std::shared_ptr<ScriptedSplashAd> Fill() {
        // Needs at least one load. The ad is returned so that the test can count its shows and
        // close it later.
        auto ad = std::make_shared<ScriptedSplashAd>();
        loads.back().listener(ad, nullptr);
        return ad;
    }
    void Fail(int code) {
        // Lives only for the duration of the listener call, so a listener must copy what it wants
        // to keep from the error.
        platform::SplashAdError error{code, "no splash"};
        loads.back().listener(nullptr, &error);
    }

    bool initialized = false;
    int initializations = 0;
    platform::SplashConfig config;
    std::vector<Request> loads;
};

class SplashOpenAdTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        client = std::make_shared<ScriptedSplashClient>();
        // Has to happen before Place(), since the driver turns to the client within its first
        // frame.
        EngagementServices::SetClients({nullptr, client, nullptr});
    }
    SplashOpenAd* Place() {
        SplashOpenAd* driver = engine::GameObject::Create("SplashOpenAd")->AddComponent<SplashOpenAd>();
        Frames(1);
        return driver;
    }
    static bool RoutinePending(SplashOpenAd* driver) {
        // A handle may outlast its routine, so being set is not enough: a finished routine counts
        // as not pending.
        return driver->loadHandler && driver->IsRoutineRunning(driver->loadHandler);
    }
    std::shared_ptr<ScriptedSplashClient> client;
};

TEST_F(SplashOpenAdTest, WithTheGateShutTheClientIsInitialisedOnceAndNothingIsAskedFor) {
    SplashOpenAd* driver = Place();
    EXPECT_EQ(client->initializations, 1);
    EXPECT_EQ(client->config.channel, "gp");
    EXPECT_EQ(client->config.appId, EngagementServices::settings().splashAppId);
    EXPECT_FALSE(client->config.appId.empty());
    // Three different ways to ask for an ad, followed by a few frames so that a request put off to
    // a later frame would show up too. The initialisation count must also stay at 1 after
    // InitAndRequest.
    driver->ShowSplashAd();
    SplashOpenAd::RequestOpenAd();
    SplashOpenAd::InitAndRequest();
    Frames(5);
    EXPECT_EQ(client->initializations, 1);
    EXPECT_TRUE(client->loads.empty());
    EXPECT_FALSE(RoutinePending(driver));
}

TEST_F(SplashOpenAdTest, TwoQuickLoadErrorsLeaveOneRequestTwoSecondsAfterTheSecond) {
    // Opened before Place(), because the first request already goes out in the frame that Place()
    // runs.
    SplashOpenAd::SetGate([] { return true; });
    SplashOpenAd* driver = Place();
    ASSERT_EQ(client->loads.size(), 1u);
    EXPECT_EQ(client->loads[0].request.appName, "ringbeat");
    EXPECT_EQ(client->loads[0].request.slotId, EngagementServices::settings().splashSlotId);
    // The same 0 that the scripted client's DrawableId gives for every name.
    EXPECT_EQ(client->loads[0].request.logoResourceId, 0);
    client->Fail(1);
    Frames(30);
    const float second = engine::Time::time();
    // No new load has gone out yet, so this answers the first request a second time. At 60 frames
    // a second the errors are 0.5 s apart and the 150 frames last 2.5 s. A surviving first retry
    // would come 1.5 s after this point and the second at 2 s, so both would fall inside the wait
    // and make three loads.
    client->Fail(2);
    Frames(150);
    ASSERT_EQ(client->loads.size(), 2u) << "the first error's request was replaced";
    // The tolerance is slightly more than one frame of 1/60 s, as a delayed request goes out on a
    // frame step.
    EXPECT_NEAR(client->loads[1].at - second, SplashOpenAd::kLoadErrorDelay, 0.02f);
    EXPECT_FALSE(RoutinePending(driver));
    EXPECT_TRUE(mLog.Contains("no splash (2)"));
}

TEST_F(SplashOpenAdTest, TheFirstAdIsShownTheNextIsHeldAndAClosedAdAsksAgainASecondLater) {
    SplashOpenAd::SetGate([] { return true; });
    SplashOpenAd* driver = Place();
    std::shared_ptr<ScriptedSplashAd> first = client->Fill();
    EXPECT_EQ(first->shows, 1) << "the cold start's first ad";
    // Cleared by the first show, which is why the next ad that arrives is held instead of shown.
    EXPECT_FALSE(driver->coldStartShow);
    EXPECT_EQ(driver->cacheSplashAd, nullptr);

    const float closed = engine::Time::time();
    first->listener.OnClosed();
    // 70 frames are about 1.17 s, enough to pass the one-second delay after closing.
    Frames(70);
    ASSERT_EQ(client->loads.size(), 2u);
    EXPECT_NEAR(client->loads[1].at - closed, SplashOpenAd::kCloseDelay, 0.02f);
    std::shared_ptr<ScriptedSplashAd> second = client->Fill();
    EXPECT_EQ(second->shows, 0) << "held";
    EXPECT_EQ(driver->cacheSplashAd, second);
    driver->ShowSplashAd();
    EXPECT_EQ(second->shows, 1);
    // Showing hands the held ad over and empties the slot, so the next show finds nothing.
    EXPECT_EQ(driver->cacheSplashAd, nullptr);

    // A show with nothing held asks for an ad on the next frame.
    driver->ShowSplashAd();
    // The second ad was never closed, so the third load can only come from the show that found
    // nothing held.
    EXPECT_EQ(client->loads.size(), 2u);
    Frames(1);
    EXPECT_EQ(client->loads.size(), 3u);
}

TEST_F(SplashOpenAdTest, TheDesktopClientKnowsNoDrawable) {
    platform::DesktopSplashAdClient desktop(nlohmann::json::object());
    // The empty name is included: it gives 0 like the others.
    for (const char* name : {"bigicon", "notify_icon_small", ""}) EXPECT_EQ(desktop.DrawableId(name), 0) << name;
}

}  // namespace
