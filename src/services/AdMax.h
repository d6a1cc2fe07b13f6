#pragma once
// AdMax: the ad facade's network over the ad-mediation client (platform/MediationClient.h). It sets the
// client up, turns the client's callbacks into calls on the facade's result handlers, keeps the banner,
// retries failed loads, prices every loaded mediation ad for the native-ad manager, tracks the ad events and
// reports every paid impression (ReportRevenue).
//
//   AdMax* network = adsObject->AddComponent<AdMax>();   // reads the setting "Setting/AdMax" (AdMaxType.h)
//   network->client = mediationClient;                   // and the native-ad connector, before init
//   ...AdsManager on the same object calls init() when it starts.
//
// init sets the SDK key, initialises the client, installs the callbacks and creates the banner (bottom
// centre, transparent background, "adaptive_banner" on) hidden; a second call logs an error and skips that.
// Every call then rolls the revenue day over, loads the threshold table and starts its download. When the
// client reports itself initialised the network is initialised, an app-open ad is loaded and the native-ad
// manager is created.
//
// Load retry, per format (app-open, interstitial, rewarded): the n-th failure in a row waits 2^n s (2 to 64);
// the seventh is retried at once and the series starts again; a load of the format resets it.
//
// App-open show (showOpenAd): nothing while the first launch's first showing holds or within the global ad
// cool-down; a ready ad shows; else one is loaded and looked at again after 2 s the first time, 0.5 s
// later on.
//
// Revenue (ReportRevenue, revenue in US dollars): a revenue that is not a finite number above 0 is ignored.
// One impression reports "ad_impression" (analytics, paged, with attribution), "Ad_Impression_Revenue" to
// the analytics platform (once ready) and to attribution, and the tracking event "Ad_Impression_Revenue" -
// or, for 10 dollars or more, only the tracking event "voduzo_error". It then feeds the three running sums
// (0.005, 0.01 and 0.05 dollars, each firing its event and starting again when reached; a sum of 4 or more
// is "tachi_error" and starts again without its event) and, for a country with thresholds, the day's
// revenue ("AdLTV_OneDay_Top<N>Percent" once a day per threshold, "cpe_ad_top<N>Percent" once per
// install). The threshold download's endpoint and token are settings (empty: no request). Main thread only.
#include <memory>
#include <string>

#include "game/AdsManager.h"
#include "platform/MediationClient.h"
#include "platform/NativeAdConnector.h"
#include "services/AdMaxType.h"
#include "services/AdRevenue.h"
#include "services/NativeSDKManager.h"

class AdMax : public AdNetwork, public IAdRevenueReporter {
public:
    // The SDK key (a secret: never logged) and the unit ids, from the setting at creation.
    std::string appKey;
    AdMaxType adUnits;
    std::string revenueTableEndpoint;
    std::string revenueTableToken;
    // The outside clients; set before init. Without a mediation client nothing loads or shows.
    std::shared_ptr<platform::IMediationClient> client;
    std::shared_ptr<platform::INativeAdConnector> nativeConnector;

    // Consecutive load failures per format.
    int retryRewardAttempt = 0;
    int retryInterAttempt = 0;
    int retryOpenadAttempt = 0;
    // The daily revenue thresholds per country.
    RevenueTable revenueDic = AdRevenue::BuiltInTable();
    // Until the first app-open request that finds no ad ready (the first look then waits longer).
    static bool isFirst();

    void init() override;
    bool isAdVideoAvailable() override;
    void cacheAdVideo() override;
    void showAdVideo() override;
    void cacheReviveAdVideo() override {}
    bool isReviveAdVideoAvailable() override { return false; }
    void showReviveAdVideo() override {}
    bool isInterstitialVideoAvailable() override;
    void cacheInterstitialVideo() override;
    void showInterstitialVideo() override;
    bool isInterstitialVideoAvailable(const std::string& placeId) override { return true; }
    void cacheInterstitialVideo(const std::string& placeId) override;
    void showInterstitialVideo(const std::string& placeId) override {}
    void loadBanner() override {}
    void showBanner() override;
    void hideBanner() override;
    void loadMrec() override {}
    void showMrec(int ADPos) override {}
    void hideMrec() override {}
    void showDebugView() override;
    void showOpenAd(bool isStart) override;

    // "open", "banner", "adv", "adi", "native" (the six native units) or "unknown".
    std::string GetAdType(const std::string& adUnitId) const;
    void ReportRevenue(double revenue, const std::string& adUnitId) override;
    // Loads an app-open ad unless one is ready.
    void LoadOpenAd();
    // Tracks "adi_request" and loads an interstitial for the unit.
    void RequestInterstitialVideo(const std::string& adUnitId);
    void CreateMaxBannerAd(const std::string& adUnitId);
    // Creates the unit's banner, then hides it.
    void RequestBanner(const std::string& adUnitId);
    void NativeDisplay() { ++AdiCount; }
    bool IsOpenAdReady() const;
    bool isInterstitialVideoAvailableStr(const std::string& adUnitId) const;
    bool IsOpenDoubleID() const { return true; }
    void RewardedVideoAdEndedEvent();

    // The wait before the retry after one more failure: the count grows and the wait is 2^count seconds;
    // past 64 the wait is 0 and the count starts again.
    static float NextRetryDelay(int& attempt);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InstallCallbacks();
    void ClientInitialized();
    // Runs `request` after `delay` seconds (at once for 0) on this component.
    void Retry(const char* name, float delay, std::function<void()> request);
    // The price slots of the native-ad manager, when it exists.
    static NativeSDKManager* Native() { return NativeSDKManager::Instance(); }
    // The impression's own events: "ad_impression" and the others, or "voduzo_error".
    void SendImpression(double revenue, const std::string& adUnitId);

    platform::MediationListener mListener;
    bool mClientSetUp = false;
};
