// The revive offer over a stand-in run: its template, free, ad and coin revives through the scripted and the
// simulated ad network.
#include "ReviveWndFixture.h"

#include <algorithm>
#include <any>

#include "core/Utils.h"
#include "data/DataManager.h"
#include "data/LocalizationText.h"
#include "data/UILocalization.h"
#include "engine/core/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/AdsManager.h"
#include "platform/AdSimulation.h"
#include "support/TestSupport.h"
#include "ui/ingame/hud/ComStar.h"
#include "ui/ingame/revive/ReviveWnd.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/UIItem.h"

// The stand-in opened by class name, registered as a library lists its windows.
[[maybe_unused]] const bool kStandInRegistered = window_opener::Register<ThreeRewardWnd>();

namespace {

using namespace revivetest;

// A rewarded network over the desktop ad simulation: a full-screen ad of `seconds` that rewards before it
// closes, pausing the app while it shows when the simulation's pause setting is on.
class SimulatedNetwork : public AdNetwork {
public:
    // The same key is used to configure, load, show and report the ad, so the calls all concern
    // one unit.
    static constexpr const char* kUnit = "reward";
    platform::AdSimulation sim{7};
    // Has to run before cacheAdVideo, which loads the unit with these settings. The latency of 0.1
    // seconds means an ad is not ready in the frame it is requested.
    void Configure(double seconds, bool pause) {
        sim.SetUnit(kUnit, {.latencySeconds = 0.1, .secondsOnScreen = seconds});
        sim.pauseOnFullScreen = pause;
    }
    bool isAdVideoAvailable() override { return sim.IsReady(kUnit); }
    void cacheAdVideo() override {
        // The load callbacks do nothing because readiness is polled through isAdVideoAvailable.
        sim.Load(kUnit, [](const platform::SimulatedAd&) {}, [](int, const std::string&) {});
    }
    void showAdVideo() override {
        // The simulation's events are passed on to AdsManager one for one, so the offer goes
        // through the same manager calls as with another network: open, reward, close.
        sim.Show(kUnit, {.displayed = [](const platform::SimulatedAd&) {
                             AdsManager::Instance()->RewardedVideoAdDidOpen(kUnit);
                         },
                         .reward = [](const platform::SimulatedAd&) {
                             AdsManager::Instance()->RewardedVideoAdDidGiven(kUnit);
                         },
                         .hidden = [](const platform::SimulatedAd&) { AdsManager::Instance()->RewardedVideoAdDidClose(); }});
    }
};

// ---- Free and ad revives ----

TEST_F(ReviveWndTest, TheFirstTwoOffersBeforeAnyResultsAreFreeAndTheRestNeedAnAd) {
    // An offer is free only while no results were seen and it is the first or second: (0, 2) is
    // free, (0, 3) is not, and one result is enough to make even the first offer need an ad.
    struct Case {
        int settlementTimes;
        int opening;  // this offer's number in the app run
        bool free;
    } cases[] = {{0, 1, true}, {0, 2, true}, {0, 3, false}, {1, 1, false}, {4, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("results " + std::to_string(c.settlementTimes) + ", offer " + std::to_string(c.opening));
        DataManager::SetSettlementTimes(c.settlementTimes);
        // Opening counts the offer itself, so the counter is preset one lower: for offer 3 it
        // starts at 2.
        ReviveWnd::showCount = c.opening - 1;
        sent.clear();
        ReviveWnd& wnd = Open();
        EXPECT_EQ(wnd.isFreeRevive, c.free);
        // One button serves both kinds of revive; its type decides whether a click goes through an
        // ad.
        EXPECT_EQ(wnd.reviveByAdBtn->mBtnData->btnType, c.free ? BtnType::Normal : BtnType::Ad);
        EXPECT_EQ(wnd.coinBtn->activeSelf(), !c.free) << "4 coins held, the price is 1";
        EXPECT_EQ(Child("Image", "reviveAdBtn")->activeSelf(), !c.free) << "the ad icon";
        // The label is centred when the ad icon is hidden and shifted by 59 to make room when it
        // shows.
        EXPECT_FLOAT_EQ(Child("tapToPlay", "reviveAdBtn")->rectTransform()->anchoredPosition().x, c.free ? 0.0f : 59.0f);
        if (c.free) {
            // No ad is scripted for this click: the revive has to be sent and the offer closed
            // within the click.
            ClickRevive();
            EXPECT_EQ(sent, std::vector<std::string>{"Revive (offer open)"});
            EXPECT_FALSE(ReviveWnd::Exist());
            EXPECT_EQ(Tracked("click_revive_success", "type"), "vip");
            EXPECT_EQ(Fired("gt_revive", "method"), "ad");
        } else {
            wnd.Close();
        }
        Frames(1);
    }
}

TEST_F(ReviveWndTest, RewardedAdOutcomesReviveOrLetTheCountdownGoOn) {
    // The last case pairs Reward with no fill: the outcome is never reached because there is no ad
    // to show, so it must end like a failed one.
    struct Case {
        ScriptedAdNetwork::Outcome outcome;
        bool fill;
        bool revives;
    } cases[] = {{ScriptedAdNetwork::Outcome::Reward, true, true},
                 {ScriptedAdNetwork::Outcome::Skip, true, false},
                 {ScriptedAdNetwork::Outcome::ShowFail, true, false},
                 {ScriptedAdNetwork::Outcome::Reward, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.outcome)) + (c.fill ? " filled" : " no fill"));
        sent.clear();
        // Hidden beforehand, so that finding it visible later proves the revive brought it back.
        display.visible = false;
        ReviveWnd& wnd = Open();
        ScriptedAdNetwork& network = Scripted();
        network.fill = c.fill;
        network.outcome = c.outcome;
        network.playFrames = 30;
        ClickRevive();
        // The countdown stops on the click, before it is known whether the ad will pay.
        EXPECT_TRUE(wnd.countDownStop);
        // Long enough for the 30 frames of the ad and, when it does not pay, for the rest of the
        // countdown.
        UntilClosed(12.0f);
        if (c.revives) {
            // The recorded text tells whether the offer existed when the message was sent, so
            // comparing it checks the order of sending and closing too.
            EXPECT_EQ(sent, std::vector<std::string>{"Revive (offer open)"}) << "sent before the window closes";
            EXPECT_TRUE(display.visible) << "the in-song display shows again";
            EXPECT_EQ(Tracked("click_revive_success", "type"), "adv");
            EXPECT_EQ(Fired("btn_revive_adrevive_success", "song_id"), "7");
        } else {
            EXPECT_EQ(sent, std::vector<std::string>{"RestartGame (offer closed)"}) << "the countdown went on to its end";
        }
        Frames(1);
    }
}

TEST_F(ReviveWndTest, TheCountdownWaitsForAnAdOfEightSecondsWithTheSimulationsPauseOnAndOff) {
    for (bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "pause on" : "pause off");
        sent.clear();
        AdsManager* ads = AdsManager::Instance();
        // A fresh network on its own object takes the place of the manager's current one for this
        // round.
        auto* network = e::GameObject::Create("SimulatedAds")->AddComponent<SimulatedNetwork>();
        network->Configure(8.0, pause);
        ads->mAdNetwork = network;
        network->cacheAdVideo();
        // Half a second covers the load latency of 0.1 seconds.
        Seconds(0.5f);
        ASSERT_TRUE(network->isAdVideoAvailable());
        Open();
        // Two seconds of countdown pass before the click and the ad takes eight more. A countdown
        // still running under the ad would end first and send a restart in place of the revive.
        Seconds(2.0f);
        ClickRevive();
        // Four seconds into an ad of eight, so the pause state is read while it is certainly on
        // screen.
        Seconds(4.0f);
        EXPECT_EQ(e::Application::isPaused(), pause) << "the ad is on screen";
        UntilClosed(10.0f);
        EXPECT_EQ(sent, std::vector<std::string>{"Revive (offer open)"});
        EXPECT_FALSE(e::Application::isPaused());
        e::Object::Destroy(network->gameObject());
        Frames(1);
    }
}

// ---- Coin revives ----

TEST_F(ReviveWndTest, CoinRevivesDoubleTheirPriceUpToSixteenAndANewRunStartsAtOne) {
    // The price doubles after each coin revive and stops at 16, so the sixth costs as much as the
    // fifth. The sum is 1 + 2 + 4 + 8 + 16 + 16 = 47.
    const int prices[] = {1, 2, 4, 8, 16, 16};
    int coins = 0;
    for (int price : prices) coins += price;
    DataManager::SetResCoin(coins);  // exactly enough for the six
    for (int price : prices) {
        SCOPED_TRACE("price " + std::to_string(price));
        sent.clear();
        Open();
        // In the last round exactly 16 coins are left for a price of 16, so holding just the price
        // must be enough to show the button.
        ASSERT_TRUE(Wnd().coinBtn->activeSelf());
        EXPECT_EQ(Child("tapToPlay", "coinBtn")->GetComponent<e::Text>()->text(), std::to_string(price));
        const int before = DataManager::ResCoin();
        Click(Wnd().coinBtn.get());
        EXPECT_EQ(sent, std::vector<std::string>{"Revive (offer open)"});
        EXPECT_EQ(DataManager::ResCoin(), before - price);
        EXPECT_EQ(Tracked("click_revive_success", "type"), "coin");
        EXPECT_EQ(Fired("gt_revive", "method"), "coin");
        Frames(1);
    }
    EXPECT_EQ(DataManager::ResCoin(), 0);
    EXPECT_EQ(IReviveWnd::CoinCount, 16);
    // The price outlives each offer because it is static; only the reset for a new run takes it
    // back to 1.
    gamer->DataReset();  // the next run
    EXPECT_EQ(IReviveWnd::CoinCount, 1);
}

TEST_F(ReviveWndTest, TooFewCoinsToastAndOfferTheFreeCoinsOnlyWhenTheyCanBeTaken) {
    for (bool claimAvailable : {true, false}) {
        SCOPED_TRACE(claimAvailable ? "claim available" : "claimed lately");
        toasts.clear();
        // A log of -1 leaves the free coins open to claim, while a claim stamped with the present
        // time uses them up. The assertion below confirms the setup before the offer relies on it.
        DataManager::SetRebornReceiveLog(claimAvailable ? -1 : Utils::ConvertDateTimep(e::DateTime::Now()));
        ASSERT_EQ(DataManager::TodayReceiveReborn() > 0, claimAvailable);
        IReviveWnd::CoinCount = 8;
        DataManager::SetResCoin(5);
        ReviveWnd& wnd = Open();
        EXPECT_FALSE(wnd.coinBtn->activeSelf()) << "the button shows only with enough coins";
        // Called directly because the button is hidden with 5 coins against a price of 8, and the
        // method has to refuse by itself.
        wnd.ReviveByCoin();
        EXPECT_EQ(toasts, std::vector<std::string>{UILocalization::Name("no_coin")});
        EXPECT_EQ(ThreeRewardWnd::Exist(), claimAvailable);
        EXPECT_TRUE(ReviveWnd::Exist()) << "the offer stays";
        EXPECT_EQ(DataManager::ResCoin(), 5);
        EXPECT_EQ(IReviveWnd::CoinCount, 8);
        EXPECT_TRUE(sent.empty());
        // The reward window lies above the offer, so it is closed first.
        if (ThreeRewardWnd::Exist()) ThreeRewardWnd::Instance()->Close();
        wnd.Close();
        Frames(1);
    }
}

}  // namespace
