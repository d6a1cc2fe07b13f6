// The rewarded-ad road over the scripted network: fill, no fill, late fill, the two end callbacks in either
// order, skipped and failed videos, a requester gone before its reward; the reward dispatch by reason and
// the recorded interstitial requests. Headless on a fixed step.
#include "game/AdsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AnalyticHelper.h"
#include "core/HintBoxWnd.h"
#include "game/GlobalFunc.h"
#include "support/TestSupport.h"

namespace {

class Requester : public IAdRewarded {
public:
    void OnAdRewarded() override { ++rewards; }
    int rewards = 0;
};

class AdsManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        HintBoxWnd::SetPresenter([this](const std::string& text, int) { toasts.push_back(text); });
        ads = AdsManager::Instance();
        network = dynamic_cast<ScriptedAdNetwork*>(ads->mAdNetwork.get());
        ASSERT_NE(network, nullptr);
        network->playFrames = 2;
    }
    void TearDown() override {
        HintBoxWnd::SetPresenter(nullptr);
        EngineTest::TearDown();
    }
    void Ask(AdType type, IAdRewarded* source) {
        GlobalFunc::ShowRewardAd(type, [this](const std::string& why) { failures.push_back(why); }, source, true);
    }
    static int Events(const std::string& name) { return AnalyticHelper::RecordingClient()->Count(name); }
    static std::string AdCode() {
        const auto& events = AnalyticHelper::RecordingClient()->events();
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->name == "gt_ad_send")
                for (const auto& [key, value] : it->params)
                    if (key == "ad_code") return std::get<std::string>(value);
        return {};
    }

    AdsManager* ads = nullptr;
    ScriptedAdNetwork* network = nullptr;
    Requester requester;
    std::vector<std::string> failures;
    std::vector<std::string> toasts;
};

TEST_F(AdsManagerTest, FilledVideoRewardsTheRequesterOnALaterFrameOnce) {
    Ask(AdType::UnlockEquip, &requester);
    EXPECT_EQ(Events("gt_ad_request"), 1);
    EXPECT_EQ(AdCode(), "ad_available");
    EXPECT_EQ(network->shows, 1);
    EXPECT_EQ(ads->mRewardType, AdType::UnlockEquip);
    EXPECT_EQ(requester.rewards, 0);
    Frames(5);
    EXPECT_EQ(requester.rewards, 1);
    EXPECT_EQ(ads->mAdPlayState, AdPlayState::NONE);
    EXPECT_TRUE(failures.empty());
}

TEST_F(AdsManagerTest, NoFillGivesUpAfterTheWaitWithAToastAndOneFailure) {
    network->fill = false;
    Ask(AdType::UnlockSong, &requester);
    Frames(170);  // still asking at 2 s
    EXPECT_TRUE(failures.empty());
    EXPECT_GE(network->cacheRequests, 2);
    Frames(130);
    EXPECT_EQ(failures, (std::vector<std::string>{"error"}));
    EXPECT_EQ(toasts, (std::vector<std::string>{"ad_not_ready"}));
    EXPECT_EQ(AdCode(), "ad_not_available");
    Frames(300);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(requester.rewards, 0);
    EXPECT_EQ(network->shows, 0);
}

TEST_F(AdsManagerTest, VideoThatLoadsWhileWaitingIsShown) {
    network->fill = false;
    Ask(AdType::UnlockSong, &requester);
    Frames(60);
    network->fill = true;
    Frames(100);  // the check at 2 s finds it
    EXPECT_EQ(network->shows, 1);
    Frames(5);
    EXPECT_EQ(requester.rewards, 1);
    EXPECT_TRUE(failures.empty());
}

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
        Requester one;
        network->outcome = c.outcome;
        network->closeBeforeReward = c.closeFirst;
        Ask(AdType::UnlockEquip, &one);
        Frames(5);
        EXPECT_EQ(one.rewards, c.rewards);
        const auto& events = AnalyticHelper::RecordingClient()->events();
        std::string result;
        for (auto it = events.rbegin(); it != events.rend() && result.empty(); ++it)
            if (it->name == "gt_ad_show_end")
                for (const auto& [key, value] : it->params)
                    if (key == "result ") result = std::get<std::string>(value);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(ads->mAdPlayState, AdPlayState::NONE);
        EXPECT_TRUE(failures.empty());
    }
}

TEST_F(AdsManagerTest, RequesterGoneBeforeTheRewardGetsNothing) {
    auto gone = std::make_unique<Requester>();
    Ask(AdType::UnlockEquip, gone.get());
    gone.reset();
    Frames(5);
    EXPECT_TRUE(mLog.Contains("its requester is gone"));
}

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
    GlobalFunc::SetAdRewardWindow(AdType::spin, nullptr);
    GlobalFunc::OnAdDidCallback(AdType::spin, nullptr);
    EXPECT_EQ(windowRewards, 1);
    EXPECT_TRUE(mLog.Contains("no window takes the reward of spin"));
}

TEST_F(AdsManagerTest, InterstitialRequestsAreRecordedAndNeverShown) {
    EXPECT_FALSE(GlobalFunc::ShowIntersAd(true, "SettlementWnd", false, false, false));
    EXPECT_FALSE(GlobalFunc::ShowIntersAd(false, "revive", false, true, true));
    ASSERT_EQ(ads->interstitialRequests.size(), 2u);
    EXPECT_EQ(ads->interstitialRequests[0].position, "SettlementWnd");
    EXPECT_EQ(ads->interstitialRequests[1].position, "revive");
    EXPECT_EQ(ads->interstitialRequests[1].type, AdType::ShowInts);
    EXPECT_EQ(ads->currentAdPosition, "revive");
    EXPECT_FALSE(ads->IsInterstitVideoAvailable());
}

}  // namespace
