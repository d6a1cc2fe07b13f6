// The activity-driven app-open ad: the calls the game makes on the desktop activity, the activity's
// callbacks by object name, the next-frame work through the ad callback executor and the events it reports.
#include "services/OpenAdEventer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AnalyticHelper.h"
#include "engine/core/SendMessage.h"
#include "game/AdsManager.h"
#include "game/GlobalFunc.h"
#include "game/MainScript.h"
#include "platform/AndroidBridge.h"
#include "services/AdsEventExecutor.h"
#include "services/EngagementServices.h"
#include "support/TestSupport.h"

namespace {

// Runs the component against the simulated desktop activity. Tests either send a callback by hand
// or let the activity load by itself, then count the calls that reached the activity.
class OpenAdEventerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A new process: the cold start is on (the scene facade puts it back only once it has been used).
        GlobalFunc::couldShowOpenAd = true;
        // These flags are static and outlive a test, so they are set before and put back after
        // each one.
        MainScript::needWaitOpenAd = false;
        EngagementServices::SetClients({});
        // The component hands its later work to this executor, so it has to exist before the first
        // callback arrives.
        AdsEventExecutor::Initialize();
        activity = platform::AndroidBridge::currentActivity();
        // At 60 frames a second the load takes about 3 frames and the ad stays for about 30. A
        // display failure of 0 takes chance out of the result.
        activity->adSimulation().SetUnit("activity-app-open", {.latencySeconds = 0.05, .displayFailure = 0,
                                                               .secondsOnScreen = 0.5});
    }
    void TearDown() override {
        GlobalFunc::couldShowOpenAd = true;
        MainScript::needWaitOpenAd = false;
        EngineTest::TearDown();
    }
    OpenAdEventer* Place() {
        // The activity addresses its callbacks by object name, so under another name its own
        // callbacks would not arrive.
        object = engine::GameObject::Create(OpenAdEventer::kObjectName);
        return object->AddComponent<OpenAdEventer>();
    }
    // An activity callback as the native side sends it.
    void Callback(const char* method) { engine::SendMessage(object, method, std::string("from the activity")); }
    int Calls(const char* method) const { return activity->calls(method); }
    // The "coldstarts" of each event of that name.
    static std::vector<int> ColdStarts(const std::string& name) {
        std::vector<int> out;
        for (const auto& e : AnalyticHelper::RecordingClient()->events()) {
            if (e.name != name) continue;
            const auto* value = platform::AnalyticsParamsFind(e.params, "coldstarts");
            // A missing or wrongly typed value becomes -1, which matches neither 0 nor 1, so the
            // event stays visible in the list and fails the comparison.
            out.push_back(value && std::holds_alternative<int32_t>(*value) ? std::get<int32_t>(*value) : -1);
        }
        return out;
    }

    platform::AndroidActivity* activity = nullptr;
    engine::GameObject* object = nullptr;
};

TEST_F(OpenAdEventerTest, ALoadDuringTheColdStartEndsItAndIsShownOnTheNextFrame) {
    MainScript::needWaitOpenAd = true;
    Place();
    Frames(1);
    EXPECT_EQ(Calls("SetNeedShowOpenAd"), 1) << "the start lets the activity load";
    EXPECT_TRUE(activity->needShowOpenAd());

    Callback("OpenAdLoadSuccess");
    // The second call comes from inside the callback, and so does the lowering of both flags; only
    // the show is put off to the next frame.
    EXPECT_EQ(Calls("SetNeedShowOpenAd"), 2);
    EXPECT_FALSE(GlobalFunc::couldShowOpenAd);
    EXPECT_FALSE(MainScript::needWaitOpenAd);
    EXPECT_EQ(Calls("ShowOpenAds"), 0) << "not inside the callback";
    Frames(1);
    EXPECT_EQ(Calls("ShowOpenAds"), 1);

}

TEST_F(OpenAdEventerTest, TheActivitysOwnColdStartAdIsShownOnceAndMarkedOnTheFacade) {
    Place();
    // No callback is sent by hand here: the simulated load has to make the whole way through the
    // component to the facade's mark.
    ASSERT_TRUE(FramesUntil([] { return AdsManager::Instance()->HasShowOpenAd(); }));
    EXPECT_FALSE(GlobalFunc::couldShowOpenAd);
    EXPECT_EQ(Calls("ShowOpenAds"), 1);
    ASSERT_TRUE(FramesUntil([] { return !ColdStarts("adsplash_dismissed").empty(); }));
    EXPECT_EQ(ColdStarts("adsplash_dismissed"), std::vector<int>{1}) << "the cold start ended with the show";
    EXPECT_EQ(Calls("ShowOpenAds"), 1);
}

TEST_F(OpenAdEventerTest, ALoadAfterTheHomeSceneLoadedTheGameOnlyLetsTheActivityLoadOn) {
    Place();
    Frames(1);
    GlobalFunc::couldShowOpenAd = false;  // the home scene has asked for "Game"
    MainScript::needWaitOpenAd = true;
    Callback("OpenAdLoadSuccess");
    // Three frames are more than a show queued by the callback would need, so the zero below means
    // that none was queued.
    Frames(3);
    EXPECT_EQ(Calls("SetNeedShowOpenAd"), 2);
    EXPECT_EQ(Calls("ShowOpenAds"), 0);
    EXPECT_TRUE(MainScript::needWaitOpenAd) << "the flags stay as they are";
    EXPECT_FALSE(GlobalFunc::couldShowOpenAd);
}

// The limit is tested from both sides, 5 s and 16 s after a show. The request to show is reported
// even when the limit holds the ad back.
TEST_F(OpenAdEventerTest, AWarmStartShowsUnlessAnAppOpenAdWasShownInTheLast15Seconds) {
    struct Case {
        const char* what;
        double secondsSinceShown;  // < 0: none shown
        int shows;
    } cases[] = {{"none shown", -1, 1}, {"one shown 5 s ago", 5, 0}, {"one shown 16 s ago", 16, 1}};
    for (const Case& c : cases) {
        SetUp();  // a new launch for each case
        Place();
        Frames(1);
        GlobalFunc::couldShowOpenAd = false;
        if (c.secondsSinceShown >= 0) {
            AdsManager::Instance()->SetHasShowOpenAd(true);
            // Time passes by frames, 60 to the second: 5 s are 300 frames and 16 s are 960.
            Frames(static_cast<int>(c.secondsSinceShown * 60));
        }
        activity->ReturnToForeground();  // the activity's "ShouldShowOpenAdHot"
        Frames(3);
        EXPECT_EQ(Calls("ShowOpenAds"), c.shows) << c.what;
        // In this event a warm start is 0 with couldShowOpenAd false, whereas in the dismissal
        // event that same flag state gives 1.
        EXPECT_EQ(ColdStarts("adsplash_shouldshow"), std::vector<int>{0}) << c.what << ": sent either way";
    }
}

TEST_F(OpenAdEventerTest, ADismissalIsReportedOnTheNextFrameWithTheColdStartOfThatFrame) {
    Place();
    Frames(1);
    Callback("OpenAdDismiss");
    EXPECT_TRUE(ColdStarts("adsplash_dismissed").empty());
    // Changed between the callback and the frame to tell the two moments apart: the callback saw
    // true, the report says 1, so the flag is read when the queued work runs.
    GlobalFunc::couldShowOpenAd = false;
    Frames(1);
    EXPECT_EQ(ColdStarts("adsplash_dismissed"), std::vector<int>{1});

    GlobalFunc::couldShowOpenAd = true;
    Callback("OpenAdDismiss");
    Frames(1);
    // The same the other way round: with the flag up again the second dismissal reports 0.
    EXPECT_EQ(ColdStarts("adsplash_dismissed"), (std::vector<int>{1, 0}));
}

}  // namespace
