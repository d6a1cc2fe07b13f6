// The game's ad policy on GlobalFunc: a rewarded request won by a native unit, the interstitial rules of the
// first and later launches at the results and elsewhere, native ads under their interval, the rewarded
// interstitial of the activity and the close of a native ad. Headless on a fixed step with the scripted
// network and the native-ad manager over a recording connector; the wall clock is injected.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/CryptoPrefs.h"
#include "data/DataManager.h"
#include "engine/core/DateTime.h"
#include "game/AdsManager.h"
#include "game/AdsTestSupport.h"
#include "game/GlobalFunc.h"
#include "platform/AndroidActivity.h"
#include "platform/AndroidBridge.h"
#include "services/NativeSDKManager.h"
#include "support/TestSupport.h"

namespace {

using adstest::Requester;
using adstest::Tracked;

class RecordingConnector : public platform::INativeAdConnector {
public:
    void InitMaxNativeAd() override {}
    void LoadNativeAd(const std::string&) override {}
    void ShowAd(const std::string& unit, int) override { shows.push_back(unit); }
    std::vector<std::string> shows;
};

class GlobalFuncAdPolicyTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        *mTicks = engine::DateTime(2026, 12, 28, 12, 0, 0, 0, engine::DateTimeKind::Local).ToUniversalTime().Ticks();
        auto ticks = mTicks;
        engine::DateTime::SetClock([ticks] { return *ticks; });
    }
    // A launch: the stored launch flag is read afresh, the facade, the network and the manager made anew.
    void Launch(bool launchedBefore) {
        if (launchedBefore) CryptoPrefs::SetInt("is_first_game", 100);
        ads = AdsManager::Instance();
        ads->IsAdVideoAvailable();
        network = dynamic_cast<ScriptedAdNetwork*>(ads->mAdNetwork.get());
        ASSERT_NE(network, nullptr);
        network->playFrames = 1;
        connector = std::make_shared<RecordingConnector>();
        manager = NativeSDKManager::Create(connector, "inter-unit", "reward-unit");
        Frames(1);
    }
    // A loaded, priced mediation interstitial.
    void LoadInterstitial() {
        network->interstitialFill = true;
        manager->SetMaxInterPrice({"inter-unit", 0.01, "net"});
    }
    // Asks at `position`, lets the interstitial end, moves the clock on; whether one was shown.
    bool Ask(bool settlement, const char* position) {
        const int before = network->interstitialShows;
        GlobalFunc::ShowIntersAd(settlement, position, false, false, false);
        const bool shown = network->interstitialShows > before;
        Frames(3);
        *mTicks += 5 * engine::DateTime::TicksPerSecond;
        return shown;
    }

    std::shared_ptr<int64_t> mTicks = std::make_shared<int64_t>(0);
    AdsManager* ads = nullptr;
    ScriptedAdNetwork* network = nullptr;
    std::shared_ptr<RecordingConnector> connector;
    NativeSDKManager* manager = nullptr;
};

TEST_F(GlobalFuncAdPolicyTest, ANativeWinRewardsThisRequestsRequesterWhenItCloses) {
    Launch(true);
    Requester earlier, asking;
    ads->mRewardType = AdType::UnlockSong;  // an earlier video's requester
    ads->mFromSource = &earlier;
    manager->SetMaxRewardPrice({"reward-unit", 0.01, "net"});
    manager->NativePrice_2.Price = "0.05";
    ads->SetAdPosition("shop_skin", "skin");
    GlobalFunc::ShowRewardAd(AdType::UnlockEquip, [](const std::string&) { ADD_FAILURE() << "no fail callback"; },
                             &asking, true);
    ASSERT_EQ(connector->shows, std::vector<std::string>{manager->priceADUnitId_2});
    EXPECT_EQ(network->shows, 0) << "the video is not shown";
    EXPECT_TRUE(manager->m_useNativeInsteadAdv);
    manager->AdCloseCallBack("*" + manager->priceADUnitId_2 + "*");
    EXPECT_EQ(asking.rewards, 1);
    EXPECT_EQ(earlier.rewards, 0);

    // The video wins: the facade's road with its waiting overlay, the reward on a later frame.
    manager->NativePrice_2.ResetPrice();
    manager->SetMaxRewardPrice({"reward-unit", 0.01, "net"});
    GlobalFunc::ShowRewardAd(AdType::UnlockEquip, nullptr, &asking, true);
    Frames(4);
    EXPECT_EQ(network->shows, 1);
    EXPECT_EQ(asking.rewards, 2);
    EXPECT_EQ(connector->shows.size(), 1u);
}

TEST_F(GlobalFuncAdPolicyTest, ALaterLaunchShowsItsFirstResultsInterstitialWhateverTheCount) {
    Launch(true);
    LoadInterstitial();
    DataManager::PlayCountForAd = 0;
    EXPECT_TRUE(Ask(true, "SettlementWnd")) << "the first of the launch, with no song counted";
    EXPECT_TRUE(DataManager::IsShowFirstInSettlement);
    EXPECT_FALSE(Ask(true, "SettlementWnd")) << "the next needs one more song started";
    ++DataManager::PlayCountForAd;
    EXPECT_TRUE(Ask(true, "SettlementWnd"));
    EXPECT_EQ(DataManager::PlayCountForAd, 0);
    EXPECT_TRUE(mLog.Contains("[interAd] playcount:0 needcount:1"));

    // Elsewhere there is no count; a shown one stores today as the tab date.
    EXPECT_TRUE(Ask(false, "revive"));
    EXPECT_EQ(DataManager::LastTabInterAdTime().Day(), 28);
    EXPECT_EQ(DataManager::PlayCountForAd, 0);
}

TEST_F(GlobalFuncAdPolicyTest, TheFirstLaunchLetsEveryRequestThroughUntilOneIsShown) {
    Launch(false);
    DataManager::PlayCountForAd = 0;
    EXPECT_FALSE(Ask(true, "SettlementWnd")) << "nothing loaded";
    EXPECT_FALSE(Ask(false, "revive"));
    EXPECT_EQ(DataManager::IsFirstPlayInst(), 0);
    LoadInterstitial();
    EXPECT_TRUE(Ask(false, "revive")) << "no count asked on the first launch";
    EXPECT_EQ(DataManager::IsFirstPlayInst(), 1);
    EXPECT_FALSE(Ask(true, "SettlementWnd")) << "from now on the results rule applies";
    ++DataManager::PlayCountForAd;
    EXPECT_TRUE(Ask(true, "SettlementWnd"));
}

TEST_F(GlobalFuncAdPolicyTest, NativeAdsWaitOutTheirIntervalSinceTheLastClose) {
    Launch(true);
    manager->NativePrice_1.Price = "0.01";
    GlobalFunc::ShowNativeAd(NativeAdShowType::home);
    EXPECT_EQ(connector->shows.size(), 1u) << "before any native close the interval holds nothing back";
    EXPECT_EQ(ads->currentAdPosition, "home");

    DataManager::SetNativeShowCD(30);
    manager->AdCloseCallBack("*" + manager->priceADUnitId_1 + "*");  // closed now
    manager->NativePrice_1.Price = "0.01";
    struct Step {
        int secondsLater;
        size_t shows;
    } steps[] = {{10, 1}, {29, 1}, {30, 2}};
    const engine::DateTime closed = engine::DateTime::Now();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.secondsLater);
        *mTicks = closed.ToUniversalTime().Ticks() + s.secondsLater * engine::DateTime::TicksPerSecond;
        GlobalFunc::ShowNativeAd(NativeAdShowType::pause);
        EXPECT_EQ(connector->shows.size(), s.shows);
    }
    EXPECT_EQ(ads->currentAdPosition, "pause");
}

TEST_F(GlobalFuncAdPolicyTest, TheActivitysRewardedInterstitialAndANativeClose) {
    Launch(true);
    platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity();
    ASSERT_NE(activity, nullptr);
    const int calls = activity->calls("ShowInterRewardAd");
    GlobalFunc::ShowInterRewardAd();
    EXPECT_EQ(Tracked("rwd_adi_request"), 1);
    EXPECT_EQ(activity->calls("ShowInterRewardAd"), calls + 1);

    // A native close restarts the global ad cool-down.
    DataManager::SetGlobalAdCd(5);
    Frames(6 * 60);
    EXPECT_TRUE(DataManager::CanShowGlobalCdAd());
    GlobalFunc::OnNativeClose("any");
    EXPECT_FALSE(DataManager::CanShowGlobalCdAd());
    EXPECT_EQ(DataManager::LastNativeShowTime.Ticks(), engine::DateTime::Now().Ticks());
    EXPECT_TRUE(GlobalFunc::CheckAdiPosIsCD("SettlementWnd"));
}

}  // namespace
