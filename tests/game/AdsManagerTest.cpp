// The ad facade over the scripted network and the window-less pop-ups: the rewarded road (fill, no fill,
// late fill, the end callbacks in every order, the retry of its own request), the revive twins, the channel
// code, the rewarded interstitial's messages, the milestones, the reward dispatch by reason and the pacing
// downloads over the loopback server. Headless on a fixed step.
#include "game/AdsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/HintBoxWnd.h"
#include "data/DataManager.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/SendMessage.h"
#include "engine/web/Web.h"
#include "engine/web/WebRequest.h"
#include "game/AdPopups.h"
#include "game/AdsTestSupport.h"
#include "game/GlobalFunc.h"
#include "game/NativeCodeManager.h"
#include "game/RunEndAds.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"

namespace {

using adstest::Fired;
using adstest::FiredText;
using adstest::Requester;

// Drives the ad facade through requests and raw network callbacks, steps frames, then reads back
// rewards, play state, fired events and log lines. The first fixture swaps the outside world for a
// scripted network, a toast recorder and a requester that counts its rewards. Callbacks mostly
// just record what happened and a later frame step settles it, so tests call Frames before they
// check a reward. The pacing fixture instead points the facade at a loopback server before
// creating it, because creation starts the downloads. The last tests cover the stored country list
// that one of those downloads feeds.
class AdsManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The presenter captures this fixture, so TearDown has to take it off again before the
        // fixture is destroyed.
        HintBoxWnd::SetPresenter([this](const std::string& text, int) { toasts.push_back(text); });
        ads = AdsManager::Instance();
        network = dynamic_cast<ScriptedAdNetwork*>(ads->mAdNetwork.get());
        // The cast gives null both when no network exists yet and when it is of another type. The
        // availability query creates the network on demand, so the cast is tried a second time
        // after it.
        if (!network) {
            ads->IsAdVideoAvailable();  // puts the stand-in network on
            network = dynamic_cast<ScriptedAdNetwork*>(ads->mAdNetwork.get());
        }
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(network, nullptr);
        // A shown video lasts two frames, which is why the tests step five frames to see it end
        // and its reward arrive.
        network->playFrames = 2;
    }
    void TearDown() override {
        HintBoxWnd::SetPresenter(nullptr);
        EngineTest::TearDown();
    }
    // Takes the road the game's windows use. The final true lets the request wait for a video when
    // none is loaded; tests of the immediate refusal call the facade directly with false. Failure
    // reasons pile up over the whole test, so an empty list speaks for every earlier Ask as well.
    void Ask(AdType type, IAdRewarded* source) {
        GlobalFunc::ShowRewardAd(type, [this](const std::string& why) { failures.push_back(why); }, source, true);
    }
    static HeadlessAdPopups* Popups() { return AdPopups::Slot().DefaultService(); }

    AdsManager* ads = nullptr;
    // Borrowed from the facade's mAdNetwork, which stays the owner; it must not be deleted here.
    ScriptedAdNetwork* network = nullptr;
    Requester requester;
    std::vector<std::string> failures;
    std::vector<std::string> toasts;
};

TEST_F(AdsManagerTest, FilledVideoRewardsTheRequesterOnALaterFrameOnce) {
    Ask(AdType::UnlockEquip, &requester);
    // The overlay opened and closed again within the request, then the video was shown.
    EXPECT_EQ(Popups()->waitingShown, 1);
    EXPECT_FALSE(Popups()->waitingOpen);
    EXPECT_EQ(Fired("gt_ad_request"), 1);
    EXPECT_EQ(FiredText("gt_ad_send", "ad_code"), "ad_available");
    EXPECT_EQ(network->shows, 1);
    EXPECT_TRUE(AdsManager::pauseByAd);
    EXPECT_EQ(ads->mRewardType, AdType::UnlockEquip);
    // The show has begun but nothing is granted inside the request itself; the reward comes from a
    // later frame step.
    EXPECT_EQ(requester.rewards, 0);
    Frames(5);
    EXPECT_EQ(requester.rewards, 1);
    EXPECT_EQ(ads->mAdPlayState, AdPlayState::NONE);
    EXPECT_TRUE(failures.empty());
    // At 60 frames a second this is 900 frames, or 15 s. The pause flag outlives the video and its
    // reward and is dropped by time.
    Frames(15 * 60);
    EXPECT_FALSE(AdsManager::pauseByAd) << "15 s after the show";
}

// Two periods are stepped: 170 frames reach about 2.8 s, after the first check, and 130 more reach
// 5 s, after the check at 4 s. The request must give up at the second check, not at the first.
TEST_F(AdsManagerTest, NoFillGivesUpAfterTheWaitWithAToastAndOneFailure) {
    network->fill = false;
    Ask(AdType::UnlockSong, &requester);
    Frames(170);  // still asking at 2 s
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(Popups()->waitingOpen);
    // A waiting request keeps asking the network to load, so at least two cache requests have gone
    // out by now.
    EXPECT_GE(network->cacheRequests, 2);
    Frames(130);  // the check at 4 s finds the overlay's 3 s up
    EXPECT_EQ(failures, (std::vector<std::string>{"error"}));
    EXPECT_EQ(toasts, (std::vector<std::string>{"ad_not_ready"}));
    EXPECT_EQ(FiredText("gt_ad_send", "ad_code"), "ad_not_available");
    EXPECT_FALSE(Popups()->waitingOpen);
    // Five more seconds would expose a retry still running after the give-up: it would add a
    // second failure.
    Frames(300);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(requester.rewards, 0);
    EXPECT_EQ(network->shows, 0);
}

TEST_F(AdsManagerTest, VideoThatLoadsWhileWaitingIsShown) {
    network->fill = false;
    Ask(AdType::UnlockSong, &requester);
    // One second in, the request is still waiting. Filling now and stepping to 160 frames, about
    // 2.7 s, passes the 2 s check but stays short of the one at 4 s.
    Frames(60);
    network->fill = true;
    Frames(100);  // the check at 2 s finds it
    EXPECT_EQ(network->shows, 1);
    Frames(5);
    EXPECT_EQ(requester.rewards, 1);
    EXPECT_TRUE(failures.empty());
}

// The result event and the reward are separate matters. When the close comes before the reward,
// the event already says "skip", yet the requester is still paid. A failed display counts as an
// ending too, so it reports nothing through the failure callback.
TEST_F(AdsManagerTest, EndingsOfAShownVideo) {
    struct Case {
        const char* what;
        ScriptedAdNetwork::Outcome outcome;
        bool closeFirst;
        int rewards;
        const char* result;
    } cases[] = {
        {"reward then close", ScriptedAdNetwork::Outcome::Reward, false, 1, "success"},
        {"close then reward", ScriptedAdNetwork::Outcome::Reward, true, 1, "skip"},
        {"skipped", ScriptedAdNetwork::Outcome::Skip, false, 0, "skip"},
        {"display failed", ScriptedAdNetwork::Outcome::ShowFail, false, 0, "fail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new requester for each case starts its count at zero, so rewards of earlier cases
        // cannot add up.
        Requester one;
        network->outcome = c.outcome;
        network->closeBeforeReward = c.closeFirst;
        Ask(AdType::UnlockEquip, &one);
        Frames(5);
        EXPECT_EQ(one.rewards, c.rewards);
        EXPECT_EQ(FiredText("gt_ad_show_end", "result "), c.result);
        EXPECT_EQ(ads->mAdPlayState, AdPlayState::NONE);
        EXPECT_TRUE(failures.empty());
    }
}

// The network's callbacks in the given order: o opened, r reward, c close, f one frame.
TEST_F(AdsManagerTest, TheRewardIsGrantedOnceWhateverTheOrderOfItsCallbacks) {
    // Reward and close may come in either order within one frame, because the ad is settled by the
    // frame step. In "ocr" the reward is noted before that step and pays 1; in "ocfr" the step
    // after the close has already ended the ad, so the reward pays 0.
    struct Case {
        const char* script;
        int rewards;
    } cases[] = {
        {"orc", 1}, {"ocr", 1},     // both within one frame
        {"orfc", 1}, {"orfffc", 1},  // the reward 1 and 3 frames before the close
        {"orrc", 1},                 // the reward reported twice
        {"ocfr", 0}, {"ocfffr", 0},  // the reward after the frame step ended the ad
        {"oc", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Requester one;
        // The callbacks are called without a request, so the pending reason and requester that a
        // request would have left are set by hand.
        ads->mRewardType = AdType::UnlockEquip;
        ads->mFromSource = &one;
        for (const char* op = c.script; *op; ++op) {
            switch (*op) {
                case 'o': ads->RewardedVideoAdDidOpen("unit"); break;
                case 'r': ads->RewardedVideoAdDidGiven("unit"); break;
                case 'c': ads->RewardedVideoAdDidClose(); break;
                case 'f': Frames(1); break;
            }
        }
        // Scripts without an "f" have not been settled yet; these frames let the facade process
        // what was recorded.
        Frames(3);
        EXPECT_EQ(one.rewards, c.rewards);
    }
    EXPECT_TRUE(mLog.Contains("after the ad had ended: not granted"));
}

// The skipped video must not leave a pending grant behind. If it did, the first requester would be
// paid when the second one's video ends.
TEST_F(AdsManagerTest, AVideoClosedWithoutRewardLeavesTheNextRequesterItsOwnReward) {
    network->outcome = ScriptedAdNetwork::Outcome::Skip;
    Requester first, second;
    Ask(AdType::UnlockEquip, &first);
    Frames(5);
    network->outcome = ScriptedAdNetwork::Outcome::Reward;
    Ask(AdType::UnlockSong, &second);
    Frames(5);
    EXPECT_EQ(first.rewards, 0);
    EXPECT_EQ(second.rewards, 1);
}

// FAIL is visible from the callback until the next frame step, which puts the state back to NONE.
// Code that wants to see the failure has to look within that frame.
TEST_F(AdsManagerTest, ADisplayFailureLeavesFailForOneFrame) {
    ads->RewardedVideoAdDidOpen("unit");
    ads->RewardedVideoAdShowFailedEvent("unit");
    EXPECT_EQ(ads->mAdPlayState, AdPlayState::FAIL);
    EXPECT_EQ(FiredText("gt_ad_show_end", "result "), "fail");
    Frames(1);
    EXPECT_EQ(ads->mAdPlayState, AdPlayState::NONE);
}

TEST_F(AdsManagerTest, TheRetryAfterThreeSecondsShowsItsOwnRequest) {
    network->fill = false;
    Requester mine, other;
    // The waiting request has to remember its own reason and requester, since the pending fields
    // are shared and are overwritten below.
    ads->ShowRewardAds(AdType::UnlockSong, &mine, true);
    Frames(60);
    ads->mRewardType = AdType::Continue;  // another request set its pending reward meanwhile
    ads->mFromSource = &other;
    network->fill = true;
    // With the 60 frames before, this makes 185 frames, just past the 3 s retry. The retry writes
    // its own request back into the pending fields before showing, so the reward goes to mine and
    // not to other.
    Frames(125);
    EXPECT_EQ(network->shows, 1);
    EXPECT_EQ(ads->mRewardType, AdType::UnlockSong);
    Frames(5);
    EXPECT_EQ(mine.rewards, 1);
    EXPECT_EQ(other.rewards, 0);
}

TEST_F(AdsManagerTest, TheReviveTwinsAndTheChannelCode) {
    // A failed request without waiting: only the rewarded road gives the app back.
    network->fill = false;
    AdsManager::pauseOnOther = true;
    // The revive road leaves pauseOnOther set when it fails at once, while the rewarded road
    // clears it. The order matters: after the second call the flag could no longer show the
    // difference.
    ads->ShowRewardReviveAds(AdType::blood, &requester, false);
    EXPECT_TRUE(AdsManager::pauseOnOther);
    ads->ShowRewardAds(AdType::blood, &requester, false);
    EXPECT_FALSE(AdsManager::pauseOnOther);

    network->fill = true;
    // Cleared first, so that a true value after the show could only come from the revive road,
    // which must not set the flag.
    AdsManager::pauseByAd = false;
    ads->ShowRewardReviveAds(AdType::blood, &requester, false);
    EXPECT_EQ(network->shows, 1);
    EXPECT_FALSE(AdsManager::pauseByAd);
    EXPECT_EQ(ads->mRewardType, AdType::blood);
    Frames(5);
    EXPECT_EQ(requester.rewards, 1);

    // A rewarded interstitial counts as a video only without a channel code.
    network->fill = false;
    // The network has no fill here, so the loaded interstitial alone makes a video count as
    // available.
    ads->SetInterRewardLoaded(std::string());
    EXPECT_TRUE(ads->IsAdVideoAvailable());
    EXPECT_TRUE(ads->IsInterRewardAvailable());
    // With a channel code set, the same loaded interstitial no longer counts in either query.
    DataManager::SetChannel("850E");
    EXPECT_FALSE(ads->IsAdVideoAvailable());
    EXPECT_FALSE(ads->IsInterRewardAvailable());
    ads->ShowRewardVideo();  // the network is asked to show even without a loaded video
    EXPECT_EQ(network->shows, 2);
}

TEST_F(AdsManagerTest, TheActivitysRewardedInterstitialMessages) {
    Frames(1);  // started: the facade's object takes the name the activity sends to
    engine::GameObject* object = engine::GameObject::Find("AdsManager");
    ASSERT_EQ(object, ads->gameObject());
    engine::SendMessage(object, "SetInterRewardLoaded", std::string());
    EXPECT_TRUE(ads->InterRewardLoaded());

    // Both message orders must pay once. The two messages are sent within one frame, and the
    // frames after them settle the ad.
    for (bool rewardFirst : {true, false}) {
        SCOPED_TRACE(rewardFirst ? "reward first" : "dismissed first");
        Requester one;
        // The position text is split for the event: "settle_page_7" gives page "settle" and
        // rewards_id "7", while the second argument becomes event_situation.
        ads->SetAdPosition("settle_page_7", "result");
        ads->mRewardType = AdType::UnlockSong;
        ads->mFromSource = &one;
        engine::SendMessage(object, "OnInterRewardShowed", std::string());
        // Showing uses up the loaded interstitial, so another has to load before it counts as
        // available again.
        EXPECT_FALSE(ads->InterRewardLoaded());
        EXPECT_EQ(ads->mAdPlayState, AdPlayState::Load);
        const AnalyticProperties shown = adstest::LastTracked("adi_reward_show");
        EXPECT_EQ(std::get<std::string>(shown.at("page")), "settle");
        EXPECT_EQ(std::get<std::string>(shown.at("rewards_id")), "7");
        EXPECT_EQ(std::get<std::string>(shown.at("event_situation")), "result");
        Frames(2);
        const char* order[2] = {"OnUserEarnedReward", "OnDismissedFullScreenContent"};
        if (!rewardFirst) std::swap(order[0], order[1]);
        for (const char* message : order) engine::SendMessage(object, message, std::string());
        Frames(2);
        EXPECT_EQ(one.rewards, 1);
    }
    engine::SendMessage(object, "OnInterRewardFailedToShowFullScreen", std::string());
    EXPECT_EQ(ads->mAdPlayState, AdPlayState::FAIL);
}

// With no video but a loaded interstitial, the request turns into an offer pop-up. The window-less
// pop-ups cannot show it, so it is declined and the play state becomes FAIL, with the reason
// already recorded.
TEST_F(AdsManagerTest, AnOfferNobodyCanSeeIsDeclined) {
    ads->SetInterRewardLoaded(std::string());
    network->fill = false;
    ads->ShowRewardAds(AdType::SettlementWndNew, &requester, false);
    EXPECT_EQ(Popups()->offers, 1);
    EXPECT_EQ(ads->mRewardType, AdType::SettlementWndNew);
    EXPECT_EQ(ads->mAdPlayState, AdPlayState::FAIL);
}

TEST_F(AdsManagerTest, MilestoneEventsOfEachKindFireOnce) {
    // Sixteen goes one past the last milestone, 15, so the loop below also proves that counts
    // between and after the milestones fire nothing.
    for (int i = 0; i < 16; ++i) {
        ads->RewardedVideoAdDidOpen("unit");
        ads->InterstitialAdShowEvent("unit");
    }
    for (int n = 1; n <= 16; ++n) {
        const bool milestone = n == 1 || n == 3 || n == 6 || n == 9 || n == 15;
        EXPECT_EQ(Fired("adv_show_" + std::to_string(n)), milestone ? 1 : 0) << n;
        EXPECT_EQ(Fired("adi_show1_" + std::to_string(n)), milestone ? 1 : 0) << n;
    }
    EXPECT_EQ(DataManager::RewardAdOpenCount(), 16);
    EXPECT_EQ(DataManager::EventFirstShowAdvSuccess(), 1);
    EXPECT_EQ(DataManager::EventFirstShowAdiSuccess(), 1);
}

// The requester is destroyed while its video still plays. The facade must notice this when it
// grants, log it and not call the dead object.
TEST_F(AdsManagerTest, RequesterGoneBeforeTheRewardGetsNothing) {
    auto gone = std::make_unique<Requester>();
    Ask(AdType::UnlockEquip, gone.get());
    gone.reset();
    Frames(5);
    EXPECT_TRUE(mLog.Contains("its requester is gone"));
}

// Three groups of reasons are told apart: six pay the requester, three pay nobody, and spin pays
// the window registered for it even when a requester is passed. The count therefore stays at 6
// while windowRewards becomes 1.
TEST_F(AdsManagerTest, DispatchByReason) {
    int windowRewards = 0;
    GlobalFunc::SetAdRewardWindow(AdType::spin, [&] { ++windowRewards; });
    for (AdType requesterReason : {AdType::UnlockSong, AdType::UnlockEquip, AdType::Continue, AdType::FreeDiamonds,
                                   AdType::three, AdType::blood})
        GlobalFunc::OnAdDidCallback(requesterReason, &requester);
    EXPECT_EQ(requester.rewards, 6);
    for (AdType nobody : {AdType::NONE, AdType::ShowInts, AdType::next}) GlobalFunc::OnAdDidCallback(nobody, &requester);
    GlobalFunc::OnAdDidCallback(AdType::spin, &requester);
    EXPECT_EQ(requester.rewards, 6);
    EXPECT_EQ(windowRewards, 1);

    GlobalFunc::OnAdDidCallback(AdType::UnlockEquip, nullptr);
    EXPECT_TRUE(mLog.Contains("no requester for the reward of UnlockEquip"));
    // Passing null unregisters the window, which also lets go of the lambda that refers to the
    // local counter. A later spin reward is then logged and dropped.
    GlobalFunc::SetAdRewardWindow(AdType::spin, nullptr);
    GlobalFunc::OnAdDidCallback(AdType::spin, nullptr);
    EXPECT_EQ(windowRewards, 1);
    EXPECT_TRUE(mLog.Contains("no window takes the reward of spin"));
}

// The network could fill, yet both calls return false and nothing is shown. The requests are still
// recorded in order, and currentAdPosition follows the latest one.
TEST_F(AdsManagerTest, WithoutANativeManagerNoInterstitialHasAPrice) {
    network->interstitialFill = true;
    EXPECT_FALSE(GlobalFunc::ShowIntersAd(true, "SettlementWnd", false, false, false));
    EXPECT_FALSE(GlobalFunc::ShowIntersAd(false, "revive", false, true, true));
    ASSERT_EQ(ads->interstitialRequests.size(), 2u);
    EXPECT_EQ(ads->interstitialRequests[0].position, "SettlementWnd");
    EXPECT_EQ(ads->interstitialRequests[1].position, "revive");
    EXPECT_EQ(ads->currentAdPosition, "revive");
    EXPECT_EQ(network->interstitialShows, 0);

    // The run end asks through its view of the facade.
    FacadeRunEndAds& runEnd = FacadeRunEndAds::Shared();
    runEnd.SetInInterAd(true);
    EXPECT_TRUE(ads->isInInterAd);
    runEnd.ShowIntersAd(true, "SettlementWnd", false, false, false);
    ASSERT_EQ(ads->interstitialRequests.size(), 3u);
    EXPECT_TRUE(runEnd.IsInterstitVideoAvailable());
}

// Three times the limit is requested, so the oldest two thirds must be dropped from the front.
// Were the limit 4, tab0 to tab11 would be requested and tab8 to tab11 kept.
TEST_F(AdsManagerTest, OnlyTheLatestInterstitialRequestsAreKept) {
    const size_t kept = AdsManager::kKeptInterstitialRequests;
    for (size_t i = 0; i < kept * 3; ++i) GlobalFunc::ShowIntersAd(false, "tab" + std::to_string(i), false, false, false);
    ASSERT_EQ(ads->interstitialRequests.size(), kept);
    EXPECT_EQ(ads->interstitialRequests.front().position, "tab" + std::to_string(kept * 2));
    EXPECT_EQ(ads->interstitialRequests.back().position, "tab" + std::to_string(kept * 3 - 1));
}

TEST_F(AdsManagerTest, TheRunsFirstInterstitialCountsFromMidnight) {
    const engine::DateTime fixed(2026, 12, 28, 13, 2, 3, 0, engine::DateTimeKind::Utc);
    // A frozen clock makes the times exact, as no real seconds pass between the call and the
    // check.
    engine::DateTime::SetClock([fixed] { return fixed.Ticks(); });
    const engine::DateTime now = engine::DateTime::Now();
    // For a Now() of 13:02:03 this is 13 * 3600 + 2 * 60 + 3 = 46923 s. Before any interstitial
    // request the elapsed time is counted from midnight, while the prepare window's time is still
    // 0.
    const float sinceMidnight = static_cast<float>(now.Hour() * 3600 + now.Minute() * 60 + now.Second());
    EXPECT_FLOAT_EQ(ads->GetShowIntersPastTime(), sinceMidnight);
    EXPECT_FLOAT_EQ(ads->GetShowIntersPastTimeInPrepareWnd(), 0.0f);
    ads->ShowInterstitialVideo(AdType::ShowInts, {}, true, false, false);  // a request, shown or not
    // Moving the last request back a minute against the frozen clock gives exactly 60 s, so the
    // midnight rule no longer applies.
    ads->mLastIntersTime = now.AddSeconds(-60);
    EXPECT_FLOAT_EQ(ads->GetShowIntersPastTime(), 60.0f);
}

// ---- the pacing downloads ----

class AdsManagerPacingTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must come before the first AdsManager::Instance(), since the new facade asks for its
        // files from whatever content server is set then.
        engine::Web::SetContentServer(server.url());
        key = "version" + engine::Application::version();
    }
    // Starts a new facade and waits until its five downloads have been answered.
    void StartFacade() {
        // Requests are counted relative to this number, because the server keeps those of earlier
        // facades in the same test.
        const int before = static_cast<int>(server.AllRequests().size());
        AdsManager::Instance();
        // Both conditions are needed: the fifth request may have reached the server while its
        // answer is still under way. A failed assertion here leaves this helper only; the calling
        // test goes on.
        ASSERT_TRUE(FramesUntil([&] {
            return static_cast<int>(server.AllRequests().size()) == before + 5 && engine::Web::ActiveRequestCount() == 0;
        }));
        Frames(10);
    }
    void Serve(const std::string& file, const std::string& body) { server.Put("/Resources/" + file, body); }
    // The value is inserted as raw JSON, so a text must bring its own quotes. For version 1.2,
    // Body("30") gives {"other": 1, "version1.2": 30}.
    std::string Body(const std::string& value) const { return "{\"other\": 1, \"" + key + "\": " + value + "}"; }

    testsupport::LoopbackServer server;
    std::string key;
};

// Each case first stores 7 and then downloads. A refused body leaves the 7 in place and logs the
// failed update, so 7 also marks refusal and an accepted case must expect another number.
TEST_F(AdsManagerPacingTest, ValuesInRangeAreStoredAndTheRestKeepTheStoredValue) {
    struct Case {
        const char* what;
        std::string body;
        // Zero stands for no fault: the server then answers normally with the body.
        int status;
        int expected;
        bool elsewhere = false;  // the answer comes by a redirect to another origin
    } cases[] = {
        {"an integer", Body("30"), 0, 30},
        {"a text holding one", Body("\"45\""), 0, 45},
        {"a fraction", Body("12.5"), 0, 7},
        {"no key for this version", "{\"version0.0.1\": 30}", 0, 7},
        {"not an object", "[30]", 0, 7},
        {"not JSON", "30 seconds", 0, 7},
        {"an HTTP error", Body("30"), 404, 7},
        {"beyond a day", Body("999999"), 0, 7},
        {"negative", Body("-5"), 0, 7},
        // What every outside request refuses: a good value past the byte cap, or from another origin.
        {"a good value padded past the cap", Body("30") + std::string(engine::WebRequest::kDefaultMaxBytes, ' '), 0, 7},
        {"a good value from another origin", Body("30"), 0, 7, true},
    };
    testsupport::LoopbackServer other;
    const std::string path = "/Resources/global_ad_cd.json.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataManager::SetGlobalAdCd(7);
        Serve("global_ad_cd.json.txt", c.body);
        // The other server holds the same body, so if the redirect were followed, the value would
        // be accepted and the case would fail.
        other.Put(path, c.body);
        // The fault is set anew for each case, and None clears the one left by the case before.
        server.SetFault(path, c.elsewhere ? testsupport::ServerFault::Redirect(other.url(path))
                              : c.status  ? testsupport::ServerFault::Status(c.status)
                                          : testsupport::ServerFault::None());
        mLog.Clear();
        StartFacade();
        EXPECT_EQ(DataManager::GlobalAdCd(), c.expected);
        EXPECT_EQ(mLog.Contains("GlobalAdCd update failed!"), c.expected == 7);
        // Destroying the facade makes the next StartFacade build a new one, which downloads again;
        // a surviving facade would send no new requests and the wait would fail.
        engine::Object::DestroyImmediate(AdsManager::Instance()->gameObject());
    }
    // The redirect must be refused before the other origin is contacted at all, not merely have
    // its answer thrown away.
    EXPECT_EQ(other.RequestCount(path), 0);
}

// Every file gets a different value, so a file feeding the wrong setting would show. The second
// round serves bad values for three of them and expects the values of the first round to remain.
TEST_F(AdsManagerPacingTest, EachFileFeedsItsSetting) {
    Serve("global_ad_cd.json.txt", Body("20"));
    Serve("native_cd.json.txt", Body("60"));
    Serve("native_show_time.json.txt", Body("5"));
    Serve("ui_shownative_cd.json.txt", Body("15"));
    Serve("ui_country_ip.json.txt", Body("\"US,GB\""));
    StartFacade();
    EXPECT_EQ(DataManager::GlobalAdCd(), 20);
    EXPECT_EQ(DataManager::NativeShowCD(), 60);
    EXPECT_EQ(DataManager::NativeDisplayCD(), 5);
    EXPECT_FLOAT_EQ(DataManager::GameLowerCD(), 15.0f);
    EXPECT_EQ(NativeCodeManager::NativeCode(), "US,GB");
    EXPECT_TRUE(mLog.Contains("ui_country_ip: US,GB"));
    engine::Object::DestroyImmediate(AdsManager::Instance()->gameObject());

    // Out of range: a native display beyond an hour, an idle ad every second, a list that is not codes.
    Serve("native_show_time.json.txt", Body("4000"));
    Serve("ui_shownative_cd.json.txt", Body("1"));
    Serve("ui_country_ip.json.txt", Body("\"US;rm\""));
    StartFacade();
    EXPECT_EQ(DataManager::NativeDisplayCD(), 5);
    EXPECT_FLOAT_EQ(DataManager::GameLowerCD(), 15.0f);
    EXPECT_EQ(NativeCodeManager::NativeCode(), "US,GB");
    for (const char* name : {"native_show_time", "ui_shownative_cd", "ui_country_ip"})
        EXPECT_TRUE(mLog.Contains(std::string(name) + " update failed!")) << name;
}

// With an empty content server address no request goes out. The 12 stored beforehand must survive,
// and the log notes the reason at Info level.
TEST_F(AdsManagerPacingTest, OfflineNothingIsAsked) {
    engine::Web::SetContentServer("");
    DataManager::SetGameLowerCD(12.0f);
    AdsManager::Instance();
    Frames(30);
    EXPECT_TRUE(server.AllRequests().empty());
    EXPECT_FLOAT_EQ(DataManager::GameLowerCD(), 12.0f);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Info, "ui_shownative_cd: no content server"));
}

// ---- the country list ----

class NativeCodeManagerTest : public testsupport::EngineTest {};

// Before anything is stored the list is "BR,MX". Storing replaces the whole list, so MX matches at
// first and no longer does after "US,GB" is set.
TEST_F(NativeCodeManagerTest, TheListIsStoredUnderTheVersionAndMatchedAgainstTheIpCountry) {
    EXPECT_EQ(NativeCodeManager::NativeCode(), "BR,MX");
    DataManager::CountryCodeByIp = "MX";
    EXPECT_TRUE(NativeCodeManager::IsNativeAdvChannel());
    NativeCodeManager::SetNativeCode("US,GB");
    EXPECT_EQ(engine::PlayerPrefs::GetString(engine::Application::version() + "_Code"), "US,GB");
    EXPECT_FALSE(NativeCodeManager::IsNativeAdvChannel());
    DataManager::CountryCodeByIp = "GB";
    EXPECT_TRUE(NativeCodeManager::IsNativeAdvChannel());
    DataManager::CountryCodeByIp.clear();
    EXPECT_FALSE(NativeCodeManager::IsNativeAdvChannel()) << "the IP country is not known yet";
    // The country is set to a known one again, so the last check fails to match because of the
    // empty list and not because of an empty country.
    DataManager::CountryCodeByIp = "GB";
    NativeCodeManager::SetNativeCode("");
    EXPECT_FALSE(NativeCodeManager::IsNativeAdvChannel());
}

}  // namespace
