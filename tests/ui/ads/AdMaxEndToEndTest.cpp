// The whole rewarded road as the app runs it headless: the desktop services, the boot's ad facade with the
// mediation network over the simulated client, and the shipped ad pop-ups. A tap on an ad button opens the
// waiting overlay, the simulated video loads, plays and pays, and the button's requester is rewarded once;
// the impression's revenue and the ad events are JSON lines in the data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/ConstantData.h"
#include "engine/core/Loop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/AdsManager.h"
#include "game/GlobalFunc.h"
#include "game/RunEndAds.h"
#include "platform/AndroidActivity.h"
#include "platform/AndroidBridge.h"
#include "platform/JsonLinesAnalyticsClient.h"
#include "services/AdMax.h"
#include "services/AdServices.h"
#include "services/DesktopServices.h"
#include "support/TestSupport.h"
#include "ui/ads/AdWatingWnd.h"
#include "ui/ads/ConfirmShowAdWnd.h"
#include "ui/ads/UIAdPopups.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/ChromeFixture.h"
#include "ui/widgets/BtnData.h"
#include "ui/widgets/ButtonItem.h"

namespace e = engine;

namespace {

class AdMaxEndToEndTest : public chrometest::ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        for (const char* name : {"AdWatingWnd.prefab", "BeforeAdiWnd.prefab", "ConfirmShowAdWnd.prefab",
                                 "Setting/AdMax.json", "LocalData/Voduzo.json"})
            Write(name, testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + name));
        DesktopServices::Install();
        UIAdPopups::Install();
        BackWnd::Instance()->Open();
        AdsManager::coldStartShow = false;
    }
    void TearDown() override {
        AdsManager::coldStartShow = true;
        e::Engine::Shutdown();
        ChromeTest::TearDown();
    }
    // An ad button as its template builds it.
    ButtonItem* MakeButton() {
        e::GameObject* root = e::GameObject::CreateUI("AdBtn");
        auto* button = root->AddComponent<ButtonItem>();
        button->frame = root->AddComponent<e::Image>();
        button->txt = e::GameObject::CreateUI("txt", root->transform())->AddComponent<e::Text>();
        button->icon = e::GameObject::CreateUI("icon", root->transform())->AddComponent<e::Image>();
        return button;
    }
    // service + " " + name of every JSON line written so far.
    static std::vector<std::string> Lines() {
        std::istringstream in(testsupport::ReadText(platform::JsonLinesAnalyticsClient::FilePath()));
        std::vector<std::string> seen;
        for (std::string line; std::getline(in, line);)
            if (auto record = platform::JsonLinesAnalyticsClient::ParseLine(line))
                seen.push_back(record->service + " " + record->name);
        return seen;
    }
    static int Count(const std::vector<std::string>& lines, const std::string& line) {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

TEST_F(AdMaxEndToEndTest, ATapOnAnAdButtonWaitsPlaysTheSimulatedVideoAndRewardsOnce) {
    const auto& clients = DesktopServices::clients();
    AdsManager* ads = AdServices::CreateFacade(clients.mediation, clients.nativeAds);
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(FramesUntil([] { return AdServices::Network() && AdServices::Network()->isInitialized(); }));

    ButtonItem* button = MakeButton();
    int successes = 0, failures = 0;
    auto model = std::make_shared<BtnData>("get", BtnType::Ad, ConstantData::PurpleBtn, 0);
    model->SetADPos("main_diamond", "diamond");
    button->SetData(model, [&](BtnData&) { ++successes; }, [&] { ++failures; });
    e::PointerEventData tap;
    button->ClickEvent(tap);
    EXPECT_TRUE(AdWatingWnd::Exist()) << "no video is loaded yet: the waiting overlay";

    ASSERT_TRUE(FramesUntil([&] { return successes > 0; }, 20));
    EXPECT_FALSE(AdWatingWnd::Exist());
    Frames(240);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(AdServices::Network()->AdvCount, 1);

    const std::vector<std::string> lines = Lines();
    EXPECT_EQ(Count(lines, "tracking Ad_Impression_Revenue"), 1);
    EXPECT_EQ(Count(lines, "attribution Ad_Impression_Revenue"), 1);
    EXPECT_EQ(Count(lines, "attribution ad_impression"), 1);
    EXPECT_EQ(Count(lines, "tracking adv_show"), 1);
    EXPECT_EQ(Count(lines, "tracking adv_reward_received"), 1);
    EXPECT_EQ(Count(lines, "attribution gt_ad_show"), 1);
}

// The song end's rewarded interstitial as the run end asks for it (Gamer::RunEndAd through the facade): the
// activity stand-in has loaded it since the facade was made, the confirmation window counts down and plays it,
// and only an ad watched to its reward pays the results window.
TEST_F(AdMaxEndToEndTest, TheSongEndsRewardedInterstitialPaysTheResultsOnlyWhenWatchedToItsReward) {
    struct Case {
        const char* what;
        double displayFailure;
        platform::RewardOrder order;
        int paid;
    } cases[] = {
        {"watched", 0, platform::RewardOrder::BeforeClose, 1},
        {"failed to display", 1, platform::RewardOrder::BeforeClose, 0},
        {"closed before its reward", 0, platform::RewardOrder::None, 0},
    };
    const auto& clients = DesktopServices::clients();
    AdsManager* ads = AdServices::CreateFacade(clients.mediation, clients.nativeAds);
    ASSERT_NE(ads, nullptr);
    int paid = 0;
    GlobalFunc::SetAdRewardWindow(AdType::SettlementWndNew, [&] { ++paid; });
    IRunEndAds& runEnd = FacadeRunEndAds::Shared();
    platform::AdSimulation& sim = platform::AndroidBridge::currentActivity()->adSimulation();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        paid = 0;
        sim.SetUnit("activity-inter-reward",
                    {.latencySeconds = 0.1, .displayFailure = c.displayFailure, .secondsOnScreen = 0.5,
                     .rewardOrder = c.order});
        ASSERT_TRUE(FramesUntil([&] { return runEnd.IsInterRewardAvailable(); }, 20)) << "loaded by the activity";
        runEnd.ShowRewardedInterstitialSettlement();
        ASSERT_TRUE(ConfirmShowAdWnd::Exist()) << "the player is asked first";
        Seconds(3.5f);  // the countdown plays it
        EXPECT_FALSE(ConfirmShowAdWnd::Exist());
        Seconds(1.5f);  // on screen, then closed (or failed)
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(ads->mAdPlayState, AdPlayState::NONE);
        Seconds(2);
        EXPECT_EQ(paid, c.paid) << "paid once";
    }
    GlobalFunc::SetAdRewardWindow(AdType::SettlementWndNew, nullptr);
}

}  // namespace
