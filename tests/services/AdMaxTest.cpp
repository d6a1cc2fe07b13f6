// The mediation network over the simulated client (recorded): the load retry, the order of the effects of
// its callbacks, the start-up with the native-ad manager, the app-open show and the banner. Headless on a
// fixed step; the ad facade is the one the boot makes (AdServices).
#include "services/AdMax.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingMediation.h"
#include "core/CryptoPrefs.h"
#include "data/DataManager.h"
#include "engine/core/DateTime.h"
#include "game/AdsManager.h"
#include "game/AdsTestSupport.h"
#include "game/Gamer.h"
#include "game/GlobalFunc.h"
#include "services/AdRevenue.h"
#include "services/AdServices.h"
#include "services/NativeSDKManager.h"
#include "support/TestSupport.h"

namespace {

using adstest::LastTracked;
using adstest::Tracked;
using platform::MediationAdInfo;
using platform::MediationError;

// Empty hooks, so building the native-ad manager needs no native-ad client, and the load and show
// counts in these tests come from the recorded mediation client alone.
class SilentConnector : public platform::INativeAdConnector {
public:
    void InitMaxNativeAd() override {}
    void LoadNativeAd(const std::string&) override {}
    void ShowAd(const std::string&, int) override {}
};

// An in-song controller that is playing, without a level.
class PlayingGamer : public Gamer {
public:
    using Gamer::SetPlaying;

protected:
    // Both hooks are emptied because the object has no level behind it: the controller's own start
    // and frame work must not run, while the playing flag set through SetPlaying stays readable.
    void Start() override {}
    void Update() override {}
};

// A requester that notes what it saw when its reward came.
class Probe : public IAdRewarded {
public:
    // Counts first and then calls the hook, so a hook sees a count that includes its own reward.
    // The hook may be unset, and a test swaps it between phases while the count runs on.
    void OnAdRewarded() override {
        ++rewards;
        if (onReward) onReward();
    }
    int rewards = 0;
    std::function<void()> onReward;
};

class AdMaxTest : public testsupport::EngineTest {
protected:
    // The statics are set after the base set-up. With coldStartShow left true, the first app-open
    // ad to load would be shown by itself and would upset the counts of "show app-open".
    void SetUp() override {
        EngineTest::SetUp();
        AdsManager::coldStartShow = false;
        DataManager::IsFirstShow = false;  // past the first launch's first showing
        GlobalFunc::Country = "US";
    }
    // coldStartShow is static and outlives the test, so it goes back to the value a fresh launch
    // has.
    void TearDown() override {
        AdsManager::coldStartShow = true;
        EngineTest::TearDown();
    }
    // The facade and its network over a simulated client with these unit settings; started, not yet
    // initialised (the client answers at the next step).
    void Start(const nlohmann::json& defaults = {{"fill", 1}, {"latency", 0.1}, {"secondsOnScreen", 0.5},
                                                 {"network", "SimNet"}}) {
        // A fixed seed makes every run the same. The settings go in as the defaults, so they hold
        // for each unit of the client, whatever its format.
        client = std::make_shared<adstest::RecordingMediation>(nlohmann::json{{"seed", 3}, {"default", defaults}});
        ads = AdServices::CreateFacade(client, std::make_shared<SilentConnector>());
        network = AdServices::Network();
        // A failed ASSERT leaves this helper but not the test that called it, so a test goes on
        // past Start() even when there is no network.
        ASSERT_NE(network, nullptr);
        Frames(1);
    }
    void StartInitialised() {
        Start();
        // The client's answer comes some steps after the start. Tests that call the listener or
        // the native manager directly need this wait, because the manager does not exist before
        // it.
        ASSERT_TRUE(FramesUntil([this] { return network->isInitialized(); }));
    }
    const AdMaxType& Units() const { return network->adUnits; }
    // The network name is fixed to NetA, so a test that wants to prove where a name came from
    // passes its own, as the revenue step does with NetB.
    MediationAdInfo Info(const std::string& unit, double revenue = 0.003) const { return {unit, revenue, "NetA"}; }

    std::shared_ptr<adstest::RecordingMediation> client;
    AdsManager* ads = nullptr;
    AdMax* network = nullptr;
};

// No load can fill and each answer comes without latency, so the gaps between the recorded load
// calls are the retry delays themselves, apart from the step in which the failure arrives.
TEST_F(AdMaxTest, FailedLoadsWaitTwoToSixtyFourSecondsThenGoAtOnceAndALoadResetsTheCount) {
    Start({{"fill", 0}, {"latency", 0}});
    const char* formats[] = {"load app-open", "load interstitial", "load rewarded"};
    // Nine loads give eight gaps, one for each expected delay. All three formats must get there,
    // as the comparison below indexes up to loads[8] without another check.
    auto enough = [&] {
        for (const char* f : formats)
            if (client->Count(f) < 9) return false;
        return true;
    };
    // The expected delays add up to 128 s (2+4+8+16+32+64+0+2). 9000 steps at 60 a second are 150
    // s, enough for the whole series and its extra steps, and the bound ends the loop if retries
    // stop.
    for (int frame = 0; frame < 9000 && !enough(); ++frame) Frames(1);
    ASSERT_TRUE(enough());
    const float frame = 1.0f / 60;
    const float expected[] = {2, 4, 8, 16, 32, 64, 0, 2};
    for (const char* f : formats) {
        SCOPED_TRACE(f);
        const auto loads = client->Calls(f);
        // One step is taken off each gap for the failed answer, and three steps (0.05 s) of slack
        // are allowed. The first gap is thus about 2.017 s, and the seventh, with no delay, about
        // a single step.
        for (size_t i = 0; i < std::size(expected); ++i)
            EXPECT_NEAR(loads[i + 1].at - loads[i].at - frame, expected[i], 3 * frame) << "retry " << i + 1;
    }

    client->sim.simulation().SetDefaults(platform::AdUnitSettings{});  // everything fills from now on
    // Each format may still be waiting out a retry when the settings change, so the fill shows
    // only after that delay. The counters are read once all three are ready, since it is the load
    // that sets them to zero.
    ASSERT_TRUE(FramesUntil([&] {
        return client->sim.IsRewardedAdReady(Units().Reward_Android) &&
               client->sim.IsInterstitialReady(Units().Interstitial_android) &&
               client->sim.IsAppOpenAdReady(Units().OpenID);
    }, 60, std::chrono::microseconds(0)));
    EXPECT_EQ(network->retryOpenadAttempt, 0);
    EXPECT_EQ(network->retryInterAttempt, 0);
    EXPECT_EQ(network->retryRewardAttempt, 0);
}

TEST_F(AdMaxTest, TheRetryDelays) {
    int attempt = 0;
    std::vector<float> delays;
    // The attempt goes in by reference and the call itself moves it on; nothing else in the loop
    // changes it. Six calls double from 2 to 64, the seventh answers 0 and starts the count again,
    // so the eighth gives 2.
    for (int i = 0; i < 9; ++i) delays.push_back(AdMax::NextRetryDelay(attempt));
    EXPECT_EQ(delays, (std::vector<float>{2, 4, 8, 16, 32, 64, 0, 2, 4}));
}

// The listener is called directly, without a simulated video on screen, so each callback can be
// sent in a chosen play state. The probe's hook then reads slot, events and loads at the very
// moment of the grant, which is how the order of effects is proved.
TEST_F(AdMaxTest, RewardedCallbacksReachTheFacadeBeforeTheSlotAndTheEvents) {
    StartInitialised();
    NativeSDKManager* native = NativeSDKManager::Instance();
    ASSERT_NE(native, nullptr);
    const std::string unit = Units().Reward_Android;
    const platform::MediationListener& l = *client->listener;

    // Reward received after the close: the grant comes first, then the slot empties, then the event.
    Probe probe;
    // Type and requester are set by hand in place of a show request. The grant goes to whatever
    // mFromSource points at, so the probe has to stay alive through all the phases below.
    ads->mRewardType = AdType::UnlockEquip;
    ads->mFromSource = &probe;
    // The slot must be filled first, or finding it empty afterwards would prove nothing.
    native->SetMaxRewardPrice(Info(unit));
    // These starting values fail the checks below if the hook does not run: the slot would read as
    // not held, and -1 is no possible event count.
    bool slotHeld = false;
    int eventsBefore = -1;
    probe.onReward = [&] {
        slotHeld = !native->MaxRewardPrice.IsNullPrice();
        eventsBefore = Tracked("adv_reward_received");
    };
    ads->mAdPlayState = AdPlayState::CLOSE;
    l.OnRewardedReceived(unit, "coins", 1, Info(unit));
    EXPECT_EQ(probe.rewards, 1);
    EXPECT_TRUE(slotHeld);
    EXPECT_EQ(eventsBefore, 0);
    EXPECT_TRUE(native->MaxRewardPrice.IsNullPrice());
    EXPECT_EQ(Tracked("adv_reward_received"), 1);
    EXPECT_EQ(std::get<std::string>(LastTracked("adv_reward_received").at("ad_unit_id")), unit);

    // Hidden after the reward: the slot empties and a new video is asked for before the close grants.
    native->SetMaxRewardPrice(Info(unit));
    const int loads = client->Count("load rewarded");
    int loadsAtGrant = -1;
    // slotHeld is still true from the first phase, so reading false afterwards shows both that
    // this hook ran and that the slot was already empty when it did.
    probe.onReward = [&] {
        slotHeld = !native->MaxRewardPrice.IsNullPrice();
        loadsAtGrant = client->Count("load rewarded");
    };
    // GIVEN stands for a video whose reward came before its close. The grant is therefore still
    // owed, and the hidden callback pays it; in the first phase the state was CLOSE and the reward
    // callback paid.
    ads->mAdPlayState = AdPlayState::GIVEN;
    l.OnRewardedHidden(unit, Info(unit));
    EXPECT_EQ(probe.rewards, 2);
    EXPECT_FALSE(slotHeld);
    EXPECT_EQ(loadsAtGrant, loads + 1);

    // Display failure: a new video at once and the app no longer counts as left for an ad.
    AdsManager::pauseOnOther = true;
    // A video is asked for only when none is ready. Forcing "not ready" keeps a video loaded in
    // the meantime from holding back the new request.
    client->forceReady[unit] = false;
    l.OnRewardedDisplayFailed(unit, {platform::MediationErrorCode::FullscreenAdNotReady, "x"}, Info(unit));
    EXPECT_FALSE(AdsManager::pauseOnOther);
    EXPECT_EQ(ads->mAdPlayState, AdPlayState::FAIL);
    EXPECT_EQ(adstest::Fired("gt_ad_show_end"), 2);  // the hidden close, then this failure

    // Displayed and paid: counted, and the network named before the revenue is reported.
    l.OnRewardedDisplayed(unit, Info(unit));
    EXPECT_EQ(network->AdvCount, 1);
    // NetB differs from the name in every earlier callback, so finding it in both the stored name
    // and the event shows that the name was set before the report was made, not left from an older
    // ad.
    l.OnRewardedRevenuePaid(unit, MediationAdInfo{unit, 0.003, "NetB"});
    EXPECT_EQ(DataManager::NetWorkName, "NetB");
    EXPECT_EQ(std::get<std::string>(LastTracked("Ad_Impression_Revenue").at("network")), "NetB");
    EXPECT_EQ(std::get<std::string>(LastTracked("Ad_Impression_Revenue").at("ad_type")), "adv");
    EXPECT_EQ(Tracked("adv_show"), 1);
}

TEST_F(AdMaxTest, InterstitialCallbacks) {
    StartInitialised();
    NativeSDKManager* native = NativeSDKManager::Instance();
    const std::string unit = Units().Interstitial_android;
    const platform::MediationListener& l = *client->listener;

    l.OnInterstitialLoaded(unit, Info(unit, 0.02));
    EXPECT_EQ(native->MaxInterPrice.Price, "0.02");

    // A display failure loads a new one at once, restarts the facade's interstitial time and empties the slot.
    bool callbackRan = false;
    // The end callback must run on a failed show as well, since whoever asked for the ad waits on
    // it to go on.
    ads->mADIEndCallBack = [&] { callbackRan = true; };
    // Ten minutes back is far from the present, so a difference of under one second at the end can
    // come only from the failure having set the time anew.
    ads->mLastIntersTime = engine::DateTime::Now().AddMinutes(-10);
    AdsManager::pauseOnOther = true;
    client->forceReady[unit] = false;
    const int loads = client->Count("load interstitial");
    l.OnInterstitialDisplayFailed(unit, {platform::MediationErrorCode::FullscreenAdNotReady, "x"}, Info(unit));
    EXPECT_EQ(client->Count("load interstitial"), loads + 1);
    EXPECT_FALSE(AdsManager::pauseOnOther);
    EXPECT_TRUE(native->MaxInterPrice.IsNullPrice());
    EXPECT_TRUE(callbackRan);
    EXPECT_LT(engine::DateTime::Now().Ticks() - ads->mLastIntersTime.Ticks(), engine::DateTime::TicksPerSecond);

    // Displayed, paid and hidden.
    l.OnInterstitialLoaded(unit, Info(unit, 0.02));
    l.OnInterstitialDisplayed(unit, Info(unit));
    EXPECT_EQ(network->AdiCount, 1);
    EXPECT_EQ(Tracked("adi_show"), 1);
    // The page in adi_show_success is taken from the facade's current position, not from the
    // callback, so it has to be set before the paid callback arrives.
    ads->currentAdPosition = "SettlementWnd";
    l.OnInterstitialRevenuePaid(unit, Info(unit));
    EXPECT_EQ(std::get<std::string>(LastTracked("adi_show_success").at("page")), "SettlementWnd");
    EXPECT_TRUE(native->MaxInterPrice.IsNullPrice());
    EXPECT_EQ(std::get<std::string>(LastTracked("Ad_Impression_Revenue").at("ad_type")), "adi");
    ads->isInInterAd = true;
    l.OnInterstitialHidden(unit, Info(unit));
    EXPECT_FALSE(ads->isInInterAd);
    // Two more than before the failure: one load from the failed show and one from the close. The
    // loaded, displayed and paid callbacks between them ask for none.
    EXPECT_EQ(client->Count("load interstitial"), loads + 2);
}

// Uses the plain Start() because the first checks concern the time before the client is up: the
// key has been handed over and the banner exists, hidden and with zero alpha, while the native
// manager is still absent.
TEST_F(AdMaxTest, StartUpCreatesTheBannerAndTheNativeManagerOnceTheClientIsUp) {
    Start();
    EXPECT_EQ(client->sdkKey, network->appKey);
    EXPECT_EQ(network->appKey.size(), 86u);
    const auto* banner = client->sim.banner(Units().BannerID);
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->visible) << "created hidden";
    EXPECT_EQ(banner->extras.at("adaptive_banner"), "true");
    EXPECT_EQ(banner->color[3], 0.0f);
    int frames = 0;
    // Looks at every step on the way, not just at the end, so a manager made too early is caught.
    // The count ends the loop after 60 steps if the client does not come up.
    while (!network->isInitialized() && frames++ < 60) {
        EXPECT_EQ(NativeSDKManager::Instance(), nullptr) << "no native manager before the client is up";
        Frames(1);
    }
    ASSERT_TRUE(network->isInitialized());
    ASSERT_NE(NativeSDKManager::Instance(), nullptr);
    EXPECT_EQ(NativeSDKManager::Instance()->MaxInterPrice.adUnitId, Units().Interstitial_android);
    EXPECT_EQ(client->Count("load app-open"), 1);
    EXPECT_FALSE(mLog.Contains(network->appKey)) << "the SDK key is never logged";

    // The banner's background: opaque once loaded, transparent again when a load fails; paid impressions count.
    ASSERT_TRUE(FramesUntil([&] { return banner->loaded; }));
    EXPECT_EQ(banner->color[3], 1.0f);
    client->listener->OnBannerLoadFailed(Units().BannerID, 204);
    EXPECT_EQ(banner->color[3], 0.0f);
    // The first paid impression comes from the simulated client once the banner is shown; the
    // second is sent by hand, so the count is seen to rise for each callback.
    ads->ShowBanner();
    ASSERT_TRUE(FramesUntil([&] { return network->BannerCount == 1; }));
    EXPECT_EQ(std::get<std::string>(LastTracked("Ad_Impression_Revenue").at("ad_type")), "banner");
    client->listener->OnBannerRevenuePaid(Units().BannerID, Info(Units().BannerID));
    EXPECT_EQ(network->BannerCount, 2);
}

// A second init must not start the client or create a banner again, yet the day check still runs.
// The stored day is long past, so the day's revenue of 0.5 goes to 0 and the index answers 4 in
// place of the stored 1.
TEST_F(AdMaxTest, ASecondInitLogsAndStillRollsTheRevenueDayOver) {
    StartInitialised();
    CryptoPrefs::SetString(AdRevenue::kDayRevenueKey, "0.5");
    CryptoPrefs::SetInt(AdRevenue::kIndexKey, 1);
    CryptoPrefs::SetString(AdRevenue::kDayKey, "1/1/2020");
    network->init();
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "init called again"));
    EXPECT_EQ(client->initializes, 1);
    EXPECT_EQ(client->Count("create banner"), 1);
    EXPECT_EQ(CryptoPrefs::GetString(AdRevenue::kDayRevenueKey), "0");
    EXPECT_EQ(AdRevenue::UpRevenueIndex(), 4);
}

TEST_F(AdMaxTest, TheColdStartsAppOpenAdIsNotShownDuringASong) {
    for (bool playing : {true, false}) {
        SCOPED_TRACE(playing ? "during a song" : "in the menus");
        // The second pass needs a fresh launch: the first has used up its cold start and left a
        // playing controller in the scene, which would hold the ad back again.
        if (!playing) Relaunch();
        DataManager::IsFirstShow = false;
        if (playing) engine::GameObject::Create("GameManager")->AddComponent<PlayingGamer>()->SetPlaying(true);
        // Set before Start(), as the flag is read when the first app-open ad loads. It clears in
        // both passes, so a song drops the cold start's showing instead of putting it off.
        AdsManager::coldStartShow = true;
        Start();
        ASSERT_TRUE(FramesUntil([&] { return !AdsManager::coldStartShow; })) << "the flag clears when the ad loads";
        // The flag clearing proves the load; two further steps give a show time to be recorded,
        // without which the count of 0 during a song would mean little.
        Frames(2);
        EXPECT_EQ(client->Count("show app-open"), playing ? 0 : 1);
    }
}

TEST_F(AdMaxTest, AppOpenShowsAfterTheFirstLaunchAndTheCoolDownAndLooksAgainLater) {
    StartInitialised();
    const std::string unit = Units().OpenID;
    ASSERT_TRUE(FramesUntil([&] { return client->sim.IsAppOpenAdReady(unit); }));

    // Two separate guards are tried, each with an ad ready: first the first-launch mark alone,
    // then a cool-down of 100 that has just been started. Either one is enough to stop the show.
    DataManager::IsFirstShow = true;  // the first launch's first showing (a fresh install's first open)
    network->showOpenAd(true);
    DataManager::IsFirstShow = false;
    DataManager::SetGlobalAdCd(100);
    DataManager::UpdateShowAdTime();
    network->showOpenAd(true);
    EXPECT_EQ(client->Count("show app-open"), 0);
    EXPECT_EQ(client->Count("load app-open"), 1) << "held back before it looks at all";
    DataManager::SetGlobalAdCd(0);

    network->showOpenAd(false);
    EXPECT_EQ(client->Count("show app-open"), 1) << "a ready ad shows at once";

    // Not ready: a load, then one more look 2 s later the first time and 0.5 s later afterwards.
    for (float look : {2.0f, 0.5f}) {
        SCOPED_TRACE(look);
        const int shows = client->Count("show app-open");
        // The unit is "not ready" just for the length of the call, so the call takes the waiting
        // path, while the later look finds an ad and its show time can be measured.
        client->forceReady[unit] = false;
        network->showOpenAd(false);
        client->forceReady[unit] = true;
        const float asked = engine::Time::time();
        ASSERT_TRUE(FramesUntil([&] { return client->Count("show app-open") > shows; }, 10, std::chrono::microseconds(0)));
        // The wait is counted from the call to the recorded show, with two steps of slack. The
        // first pass uses up the longer wait, which is why isFirst() is false after both and the
        // second pass expects 0.5 s.
        EXPECT_NEAR(client->Calls("show app-open").back().at - asked, look, 2.0f / 60);
        EXPECT_FALSE(AdMax::isFirst());
    }
}

TEST_F(AdMaxTest, GetAdTypeNamesEveryUnit) {
    StartInitialised();
    const NativeSDKManager* native = NativeSDKManager::Instance();
    // Native units are known through the native manager, so it has to be up before the lookup. An
    // id that matches no unit answers "unknown" instead of being taken for some format.
    const std::pair<std::string, const char*> cases[] = {
        {Units().OpenID, "open"},           {Units().BannerID, "banner"},        {Units().Reward_Android, "adv"},
        {Units().Interstitial_android, "adi"}, {native->priceADUnitId_1, "native"}, {native->priceADUnitId_6, "native"},
        {"0000000000000000", "unknown"},     {"", "unknown"},
    };
    for (const auto& [unit, type] : cases) EXPECT_EQ(network->GetAdType(unit), type) << unit;
    EXPECT_FALSE(network->isReviveAdVideoAvailable());
    network->showReviveAdVideo();
    network->cacheReviveAdVideo();
    EXPECT_EQ(client->Count("show rewarded"), 0);
}

TEST_F(AdMaxTest, CachingAsksOnlyWhenNeededForVideosButAlwaysForInterstitials) {
    StartInitialised();
    // Both formats are forced ready, so the two cache calls start from the same state and differ
    // only in whether they look first: the video call stays quiet and the interstitial call still
    // loads.
    client->forceReady[Units().Reward_Android] = true;
    client->forceReady[Units().Interstitial_android] = true;
    const int videos = client->Count("load rewarded");
    const int interstitials = client->Count("load interstitial");
    network->cacheAdVideo();
    network->cacheInterstitialVideo();
    EXPECT_EQ(client->Count("load rewarded"), videos) << "a video is ready";
    EXPECT_EQ(client->Count("load interstitial"), interstitials + 1) << "asked without looking";

    network->showDebugView();
    EXPECT_EQ(client->Count("verbose on"), 1);
    EXPECT_EQ(client->Count("debugger"), 1);
}

}  // namespace
