/*
 * Connects an ad-mediation client to the ad facade: init gives the client a listener whose lambdas
 * update counters and retries, notify the facade and send tracking events. Full-screen formats are
 * requested again after a failed load and once an ad has closed, so the next one can be ready
 * before it is asked for. Paid impressions go through ReportRevenue, which sends the impression
 * and then feeds the running sums and the day's total kept by AdRevenue. The lambdas hold a bare
 * this, so the listener must be detached before the component goes.
 */
#include "services/AdMax.h"

#include <cmath>
#include <utility>

#include "core/AnalyticDataHelper.h"
#include "core/AnalyticHelper.h"
#include "core/CryptoPrefs.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/Loop.h"
#include "game/GlobalFunc.h"

namespace {

// The first look for an app-open ad after a load waits longer than later ones.
constexpr float kFirstOpenAdLook = 2.0f;
constexpr float kLaterOpenAdLook = 0.5f;
constexpr int kLongestRetrySeconds = 64;
// An impression this large is an error of the network, not revenue.
constexpr double kImpressionLimit = 10.0;
// A running sum this large is an error too.
constexpr double kSumLimit = 4.0;

// The first use also registers the hook that sets the flag back to true on an engine reset. The
// hook must run after this initialiser has finished, since re-entering a static's initialisation
// is undefined.
bool& FirstOpenAdLook() {
    static bool first = [] {
        engine::Engine::AddResetHook([] { FirstOpenAdLook() = true; });
        return true;
    }();
    return first;
}

// The running sums: stored key, threshold (compared as the single-precision value, widened) and event.
struct RunningSum {
    const char* key;
    float threshold;
    const char* event;
};
// The widened floats lie slightly off the decimals: 0.005f is about 0.00499999989, which a sum of
// 0.005 reaches, while 0.05f is about 0.0500000007, which a sum of 0.05 just misses. The key holds
// stored progress, so changing it restarts that sum; it need not equal the event name, as the
// second entry shows.
constexpr RunningSum kSums[] = {
    {"Total_Ads_Revenue_0005", 0.005f, "Total_Ads_Revenue_0005"},
    {"Total_Ads_Revenue", 0.01f, "Total_Ads_Revenue_001"},
    {"Total_Ads_Revenue_005", 0.05f, "Total_Ads_Revenue_005"},
};

AdsManager* Facade() { return AdsManager::Instance(); }

}  // namespace

bool AdMax::isFirst() { return FirstOpenAdLook(); }

float AdMax::NextRetryDelay(int& attempt) {
    ++attempt;
    // Counts of 31 and more skip the shift, which would overflow an int, and take 65 to land in
    // the reset branch. The sixth failure gives 64 s; the seventh gives 128, hence 0 and a fresh
    // count.
    const int delay = attempt < 31 ? 1 << attempt : kLongestRetrySeconds + 1;
    if (delay > kLongestRetrySeconds) {
        attempt = 0;
        return 0.0f;
    }
    return static_cast<float>(delay);
}

void AdMax::Awake() {
    AdNetwork::Awake();
    AdMaxSettings settings = AdMaxSettings::Load();
    appKey = std::move(settings.appKey);
    adUnits = std::move(settings.units);
    revenueTableEndpoint = std::move(settings.revenueTableEndpoint);
    revenueTableToken = std::move(settings.revenueTableToken);
}

void AdMax::OnDestroy() {
    // The client is shared and may outlive this component, while the listener is a member of it.
    // The flag limits the detaching to a component that attached its own listener.
    if (client && mClientSetUp) client->SetListener(nullptr);
    AdNetwork::OnDestroy();
}

// ---- set-up ----

void AdMax::init() {
    if (initialized || mClientSetUp) {
        GameLog::Error("AdMax: init called again; the mediation client is already set up");
    } else if (!client) {
        GameLog::Warn("AdMax: no mediation client; no ads load or show");
    } else {
        // Set before the client reports back: `initialized` turns true only in ClientInitialized,
        // and a second init in between must be refused too.
        mClientSetUp = true;
        client->SetSdkKey(appKey);
        // The listener has to be complete and attached before Initialize, or an early initialised
        // callback would be missed and no app-open ad would load.
        InstallCallbacks();
        client->SetListener(&mListener);
        client->Initialize();
        RequestBanner(adUnits.BannerID);
    }
    AdRevenue::RollOverDay();
    revenueDic = AdRevenue::LoadInitialTable();
    if (revenueTableEndpoint.empty() || revenueTableToken.empty()) {
        GameLog::Info("AdMax: no revenue-threshold download is set up");
        return;
    }
    // Trailing slashes go so that the join below yields exactly one: an endpoint ending in "/o//"
    // ends in "/o". The finished URL carries the token in its query, so it must not be logged
    // whole.
    std::string endpoint = revenueTableEndpoint;
    while (!endpoint.empty() && endpoint.back() == '/') endpoint.pop_back();
    const std::string url = endpoint + "/Public%2FVoduzo.json.txt?alt=media&token=" + revenueTableToken;
    // The answer comes later, so the callback goes through a Ref and drops the table when get()
    // returns null. Until then the table loaded above stays in use.
    engine::Ref<AdMax> self = this;
    StartRoutine(AdRevenue::DownloadTable(url, [self](RevenueTable table) {
        if (AdMax* network = self.get()) network->revenueDic = std::move(table);
    }));
}

void AdMax::ClientInitialized() {
    initialized = true;
    LoadOpenAd();
    NativeSDKManager::Create(nativeConnector, adUnits.Interstitial_android, adUnits.Reward_Android);
}

void AdMax::Retry(const char* name, float delay, std::function<void()> request) {
    GameLog::Info("AdMax: {0} again in {1} s", name, delay);
    // A zero delay sends the request from inside the failure callback. That does not loop, because
    // NextRetryDelay has just reset the count: a further immediate failure waits 2 s.
    if (delay <= 0) {
        request();
        return;
    }
    Invoke(name, std::move(request), delay);
}

void AdMax::InstallCallbacks() {
    using platform::MediationAdInfo;
    using platform::MediationError;
    using Info = const MediationAdInfo&;
    using Unit = const std::string&;
    // Must run before ReportRevenue, because SendImpression reads the network name back from
    // DataManager.
    auto network = [](Info info) { DataManager::NetWorkName = info.networkName; };
    mListener = {};
    mListener.OnInitialized = [this] { ClientInitialized(); };

    // ---- app-open ----
    mListener.OnAppOpenLoaded = [this](Unit, Info) {
        retryOpenadAttempt = 0;
        // One chance per cold start: the flag is cleared by the first load that finds it set, even
        // if the checks below or showOpenAd itself then decide against showing. Later loads just
        // leave the ad ready.
        if (!AdsManager::coldStartShow) return;
        AdsManager::coldStartShow = false;
        AdsManager* facade = engine::Object::FindObjectOfType<AdsManager>();
        if ((!facade || !facade->HasShowOpenAd()) && !GlobalFunc::InGamming()) showOpenAd(true);
    };
    mListener.OnAppOpenLoadFailed = [this](Unit, const MediationError&) {
        Retry("LoadOpenAd", NextRetryDelay(retryOpenadAttempt), [this] { LoadOpenAd(); });
    };
    mListener.OnAppOpenDisplayed = [this](Unit, Info) {
        DataManager::UpdateShowAdTime();
        Facade()->SetHasShowOpenAd(true);
        LoadOpenAd();
    };
    mListener.OnAppOpenDisplayFailed = [](Unit unit, const MediationError& error, Info) {
        GameLog::Warn("AdMax: the app-open ad of {0} did not display: {1} {2}", unit,
                      std::string(platform::MediationErrorCodeName(error.code)), error.message);
    };
    mListener.OnAppOpenRevenuePaid = [this, network](Unit unit, Info info) {
        network(info);
        ReportRevenue(info.revenue, unit);
    };
    mListener.OnAppOpenHidden = [this](Unit, Info) { LoadOpenAd(); };

    // ---- interstitial ----
    mListener.OnInterstitialLoaded = [this](Unit, Info info) {
        retryInterAttempt = 0;
        AnalyticDataHelper::TrackOrCache("adi_loaded");
        if (NativeSDKManager* native = Native()) native->SetMaxInterPrice(info);
        Facade()->InterstitialAdReadyEvent();
    };
    mListener.OnInterstitialLoadFailed = [this](Unit unit, const MediationError& error) {
        Facade()->InterstitialAdLoadFailedEvent(unit);
        // The delayed request needs its own copy of the id; the reference is good only during the
        // callback.
        const std::string retryUnit = unit;
        Retry("RetryInterstitial", NextRetryDelay(retryInterAttempt),
              [this, retryUnit] { cacheInterstitialVideo(retryUnit); });
        AnalyticDataHelper::TrackOrCache("adi_load_fail", {{"code", static_cast<int64_t>(error.code)}});
    };
    mListener.OnInterstitialDisplayed = [this](Unit unit, Info) {
        DataManager::UpdateShowAdTime();
        ++AdiCount;
        AnalyticDataHelper::Track("adi_show", {{"ad_unit_id", unit}});
    };
    mListener.OnInterstitialDisplayFailed = [this](Unit unit, const MediationError&, Info info) {
        AdsManager* facade = Facade();
        facade->InterstitialAdLoadFailedEvent("");
        cacheInterstitialVideo(unit);
        facade->mLastIntersTime = engine::DateTime::Now();
        // showInterstitialVideo raised this flag before the show; as no ad came up, it is lowered
        // here.
        AdsManager::pauseOnOther = false;
        if (NativeSDKManager* native = Native()) native->SetMaxInterClosed(info);
    };
    mListener.OnInterstitialClicked = [](Unit unit, Info) { Facade()->InterstitialAdClickedEvent(unit); };
    mListener.OnInterstitialRevenuePaid = [this, network](Unit unit, Info info) {
        AnalyticDataHelper::Track("adi_show_success", {{"page", Facade()->currentAdPosition}, {"ad_unit_id", unit}});
        // One ad can close its price slot twice, here on payment and again when hidden, so
        // SetMaxInterClosed has to accept a repeat.
        if (NativeSDKManager* native = Native()) native->SetMaxInterClosed(info);
        network(info);
        ReportRevenue(info.revenue, unit);
    };
    mListener.OnInterstitialHidden = [this](Unit unit, Info info) {
        cacheInterstitialVideo(unit);
        Facade()->InterstitialAdClosedEvent();
        if (NativeSDKManager* native = Native()) native->SetMaxInterClosed(info);
    };

    // ---- rewarded ----
    mListener.OnRewardedLoaded = [this](Unit, Info info) {
        if (NativeSDKManager* native = Native()) native->SetMaxRewardPrice(info);
        AnalyticDataHelper::TrackOrCache("adv_loaded");
        retryRewardAttempt = 0;
        Facade()->RewardedVideoAdLoadedEvent();
    };
    mListener.OnRewardedLoadFailed = [this](Unit unit, const MediationError& error) {
        const std::string retryUnit = unit;
        const float delay = NextRetryDelay(retryRewardAttempt);
        Retry("_LoadRewardedAd", delay, [this, retryUnit] {
            // cacheAdVideo loads the configured unit whatever failed, so a failure of another unit
            // is not retried. It also does nothing if an ad has become ready during the wait.
            if (retryUnit == adUnits.Reward_Android) cacheAdVideo();
        });
        Facade()->RewardedVideoAdLoadFailedEvent(std::string(platform::MediationErrorCodeName(error.code)));
        AnalyticDataHelper::TrackOrCache("adv_load_fail", {{"code", static_cast<int64_t>(error.code)}});
    };
    mListener.OnRewardedDisplayed = [this](Unit unit, Info) {
        ++AdvCount;
        Facade()->RewardedVideoAdDidOpen(unit);
    };
    mListener.OnRewardedDisplayFailed = [this](Unit unit, const MediationError&, Info) {
        cacheAdVideo();
        Facade()->RewardedVideoAdShowFailedEvent(unit);
        AdsManager::pauseOnOther = false;
    };
    mListener.OnRewardedClicked = [](Unit, Info) { Facade()->RewardedVideoAdDidClick(); };
    mListener.OnRewardedReceived = [](Unit unit, const std::string&, int, Info info) {
        Facade()->RewardedVideoAdDidGiven(unit);
        if (NativeSDKManager* native = Native()) native->SetMaxRewardClosed(info);
        AnalyticDataHelper::Track("adv_reward_received", {{"ad_unit_id", unit}});
    };
    mListener.OnRewardedRevenuePaid = [this, network](Unit unit, Info info) {
        AnalyticDataHelper::Track("adv_show", {{"ad_unit_id", unit}});
        network(info);
        ReportRevenue(info.revenue, unit);
    };
    mListener.OnRewardedHidden = [this](Unit, Info info) {
        if (NativeSDKManager* native = Native()) native->SetMaxRewardClosed(info);
        cacheAdVideo();
        Facade()->RewardedVideoAdDidClose();
    };

    // ---- banner ----
    mListener.OnBannerLoaded = [this](Unit unit, Info) {
        // The backdrop is opaque black only behind a loaded banner; after creation or a failed
        // load it is transparent, so no empty bar shows.
        if (client) client->SetBannerBackgroundColor(unit, 0, 0, 0, 1);
    };
    mListener.OnBannerLoadFailed = [this](Unit unit, int code) {
        GameLog::Warn("AdMax: the banner did not load, error code {0}", code);
        if (client) client->SetBannerBackgroundColor(unit, 0, 0, 0, 0);
    };
    mListener.OnBannerClicked = [](Unit, Info) {};
    mListener.OnBannerRevenuePaid = [this, network](Unit unit, Info info) {
        network(info);
        ReportRevenue(info.revenue, unit);
        ++BannerCount;
    };
}

// ---- the network's operations ----

bool AdMax::isAdVideoAvailable() { return client && client->IsRewardedAdReady(adUnits.Reward_Android); }

void AdMax::cacheAdVideo() {
    // The event below counts requests really sent, so a missing client or an ad already waiting
    // leaves it out.
    if (!client || client->IsRewardedAdReady(adUnits.Reward_Android)) return;
    client->LoadRewardedAd(adUnits.Reward_Android);
    AnalyticDataHelper::TrackOrCache("adv_request");
}

void AdMax::showAdVideo() {
    AdsManager::pauseOnOther = true;
    if (client) client->ShowRewardedAd(adUnits.Reward_Android, "", "");
}

bool AdMax::isInterstitialVideoAvailable() { return isInterstitialVideoAvailableStr(adUnits.Interstitial_android); }

bool AdMax::isInterstitialVideoAvailableStr(const std::string& adUnitId) const {
    return client && client->IsInterstitialReady(adUnitId);
}

void AdMax::cacheInterstitialVideo() { RequestInterstitialVideo(adUnits.Interstitial_android); }

void AdMax::cacheInterstitialVideo(const std::string& placeId) { RequestInterstitialVideo(placeId); }

void AdMax::RequestInterstitialVideo(const std::string& adUnitId) {
    AnalyticDataHelper::TrackOrCache("adi_request");
    if (client) client->LoadInterstitial(adUnitId);
}

void AdMax::showInterstitialVideo() {
    // This check also proves that client is set for the call below. The flag is raised before the
    // show so that a display failure reported at once can still lower it.
    if (!isInterstitialVideoAvailable()) return;
    AdsManager::pauseOnOther = true;
    client->ShowInterstitial(adUnits.Interstitial_android);
    Facade()->InterstitialAdShowEvent("");
}

void AdMax::showBanner() {
    if (client) client->ShowBanner(adUnits.BannerID);
}

void AdMax::hideBanner() {
    if (client) client->HideBanner(adUnits.BannerID);
}

void AdMax::CreateMaxBannerAd(const std::string& adUnitId) {
    if (!client) return;
    client->CreateBanner(adUnitId, platform::BannerPosition::BottomCenter);
    client->SetBannerBackgroundColor(adUnitId, 0, 0, 0, 0);
    client->SetBannerExtraParameter(adUnitId, "adaptive_banner", "true");
}

void AdMax::RequestBanner(const std::string& adUnitId) {
    CreateMaxBannerAd(adUnitId);
    if (client) client->HideBanner(adUnitId);
}

void AdMax::showDebugView() {
    if (!client) return;
    client->SetVerboseLogging(true);
    client->ShowMediationDebugger();
}

bool AdMax::IsOpenAdReady() const { return client && client->IsAppOpenAdReady(adUnits.OpenID); }

void AdMax::LoadOpenAd() {
    if (client && !IsOpenAdReady()) client->LoadAppOpenAd(adUnits.OpenID);
}

void AdMax::showOpenAd(bool) {
    if (DataManager::IsFirstOpenAndShow() || !DataManager::CanShowGlobalCdAd()) return;
    if (IsOpenAdReady()) {
        client->ShowAppOpenAd(adUnits.OpenID);
        return;
    }
    LoadOpenAd();
    // Read before it is cleared: the first call without a ready ad looks again after 2 s, later
    // ones after 0.5 s.
    const float look = FirstOpenAdLook() ? kFirstOpenAdLook : kLaterOpenAdLook;
    FirstOpenAdLook() = false;
    Invoke(
        "ShowOpenAdLater",
        [this] {
            // A single look, with no polling: an ad that arrives later waits for the next
            // showOpenAd. IsOpenAdReady covers the null test of client.
            if (IsOpenAdReady() && !DataManager::IsRussia()) client->ShowAppOpenAd(adUnits.OpenID);
        },
        look);
}

void AdMax::RewardedVideoAdEndedEvent() { Facade()->RewardedVideoAdDidGiven(""); }

std::string AdMax::GetAdType(const std::string& adUnitId) const {
    // Must come first: unit ids missing from the settings are empty too, and an empty id would
    // otherwise match one of them, for example as "open".
    if (adUnitId.empty()) return "unknown";
    if (adUnitId == adUnits.OpenID) return "open";
    if (adUnitId == adUnits.BannerID) return "banner";
    if (adUnitId == adUnits.Reward_Android) return "adv";
    if (adUnitId == adUnits.Interstitial_android) return "adi";
    if (const NativeSDKManager* native = Native();
        native && native->GetAdType(adUnitId) != NativeSDKManager::AdType::Normal)
        return "native";
    return "unknown";
}

// ---- revenue ----

void AdMax::ReportRevenue(double revenue, const std::string& adUnitId) {
    if (!std::isfinite(revenue) || revenue <= 0) {
        if (!std::isfinite(revenue)) GameLog::Warn("AdMax: a revenue that is no number was ignored ({0})", adUnitId);
        return;
    }
    const std::string country = GlobalFunc::GetCountryCode();
    SendImpression(revenue, adUnitId);

    // The three sums advance independently, and a reset drops the excess. From zero, an impression
    // of 0.006 fires the first event and clears its sum, while the second stands at 0.006; another
    // 0.006 brings that to 0.012 and fires it. The error limit is tested first, so one impression
    // of 5 dollars sends "tachi_error" three times and no threshold event, although SendImpression
    // has reported it as normal.
    for (const RunningSum& sum : kSums) {
        const double total = AdRevenue::AddToSum(sum.key, revenue);
        if (total >= kSumLimit) {
            AnalyticDataHelper::Track("tachi_error", {{"currency", "USD"}, {"value", total}});
            AdRevenue::ResetSum(sum.key);
        } else if (total >= static_cast<double>(sum.threshold)) {
            AnalyticHelper::FireEventToAF(sum.event, nullptr);
            AdRevenue::PlatformEvent(sum.event, total);
            AnalyticDataHelper::Track(sum.event, {{"value", total}, {"currency", "USD"}});
            AdRevenue::ResetSum(sum.key);
        }
    }

    const std::optional<AdRevenue::DayThreshold> passed = AdRevenue::AddToDay(revenue, revenueDic, country);
    if (!passed) return;
    const std::string percent = std::to_string(passed->percent) + "Percent";
    const std::string daily = "AdLTV_OneDay_Top" + percent;
    platform::AnalyticsParams params = {{"currency", std::string("USD")}, {"value", passed->total}};
    AnalyticHelper::WXFireEvent(daily, &params, true, true);
    const std::string once = "cpe_ad_top" + percent;
    // The event name doubles as the stored key of its sent mark, so renaming the event would send
    // it once more on existing installs.
    if (CryptoPrefs::GetInt(once, 0) == 0) {
        CryptoPrefs::SetInt(once, 1);
        platform::AnalyticsParams onceParams = {{"currency", std::string("USD")}, {"value", passed->total}};
        AnalyticHelper::WXFireEvent(once, &onceParams, true, true);
    }
    AdRevenue::SocialEvent(daily);
}

void AdMax::SendImpression(double revenue, const std::string& adUnitId) {
    // The error name stands unless the limit test passes: 9.99 is reported everywhere as revenue,
    // while 10.0 reaches only the tracking call at the end.
    std::string eventName = "voduzo_error";
    if (revenue < kImpressionLimit) {
        AdRevenue::PlatformEvent("Ad_Impression_Revenue", revenue);
        AnalyticHelper::FireEvent("ad_impression", {{"value", revenue}, {"currency", std::string("USD")}}, true, true);
        const std::map<std::string, std::string> texts = {{"af_revenue", AdRevenue::DecimalText(revenue)},
                                                          {"af_currency", "USD"}};
        AnalyticHelper::FireEventToAF2("Ad_Impression_Revenue", &texts);
        eventName = "Ad_Impression_Revenue";
    }
    // The network name is whatever a paid callback stored last; a caller that comes to
    // ReportRevenue another way must set it first.
    AnalyticDataHelper::Track(eventName, {{"currency", "USD"},
                                          {"ad_type", GetAdType(adUnitId)},
                                          {"network", DataManager::NetWorkName},
                                          {"value", AdRevenue::DecimalText(revenue)}});
}
