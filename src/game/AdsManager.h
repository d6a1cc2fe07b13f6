#pragma once
// The ad facade: rewarded videos, the rewarded interstitial, interstitials and native ads, and the ad network
// it drives.
//
//   AdsManager::Instance()->SetAdPosition("main_diamond", "diamond");
//   GlobalFunc::ShowRewardAd(AdType::UnlockEquip, onFail, this, true);   // the reward reaches OnAdRewarded
//
// Rewarded: a request fires "gt_ad_request" and opens the waiting overlay for 3 s (AdPopups). It asks the
// network to load when nothing is loaded and checks at once, then every 2 s; once a video is loaded or the
// overlay's time is up (or the player closed it) the overlay closes and the request is decided: a loaded video
// becomes the pending reward (reason and requester) and is shown; without one the "ad_not_ready" toast shows,
// the fail callback gets "error" and "gt_ad_send" reports ad_not_available. The network reports open, reward,
// close and display failure back to the handlers below; the reward is granted exactly once, whether the
// reward or the close callback comes first within a frame (GlobalFunc::OnAdDidCallback). A reward callback
// that comes after the per-frame step has ended a closed or failed ad (CLOSE/FAIL -> NONE), or on the frame of
// a display failure, is not granted and changes no state.
//
// Interstitials: under the global ad cool-down the price comparison (NativeAds) picks the mediation
// interstitial or a native unit; a native winner is shown in its place, else a loaded interstitial is shown
// (after the one-second lead-in when asked). Native-only requests also wait out DataManager::NativeShowCD
// since the last native close. Without a loaded interstitial a load starts and nothing is shown.
//
// At start the facade downloads five pacing settings from the content server ("Resources/<file>"): each a
// JSON object with the key "version" + the app's version. A value out of its range counts as a failed
// download: the stored value stays and "<name> update failed!" is logged.
//
// Banner and MREC: the windows call ShowBanner when they become the active window and HideBanner when they
// stop being it. The facade keeps a hidden flag so that two shows in a row reach the network once; a hide
// always reaches it. No banner shows once the network has counted CountMaxBanner paid banner impressions.
//
// Focus and pause: losing the focus clears pauseOnOther; regaining it shows an app-open ad (through the
// network, which applies its own cool-down and fill) unless a full-screen ad started less than 15 s ago
// (pauseByAd) or an app-open ad is marked on screen (hasShowOpenAd, 15 s after it was displayed). A return
// from a pause of 61 whole minutes or more asks for a fresh rewarded video and interstitial. A touch anywhere
// puts the audio listener's volume back to 1 (the touch source the interface installs).
//
// The facade is a single scene component on the object "AdsManager", kept across scene loads; when no
// network is assigned it puts the scripted stand-in (ScriptedAdNetwork) on its own object. The activity's
// rewarded-interstitial messages arrive by method name on that object. Main thread only.
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/AdType.h"
#include "game/IAdRewarded.h"

enum class AdPlayState : int { NONE = 0, Load = 1, PLAY = 2, GIVEN = 3, FAIL = 4, CLOSE = 5 };

enum class BANNER_STATUS : int { LOADING = 0, LOADED = 1, SHOWED = 2, HIDE = 3, FAILED = 4 };

// The ad network the facade talks to, through these operations only (main thread). Implementations report
// results through the facade's handlers. The base answers every query with true and does nothing, so the
// facade runs against it (a rewarded request then waits for a reward that never comes). It lives beside the
// facade, which holds it, and the mediation layer above derives its network from it.
class AdNetwork : public engine::Behaviour {
public:
    BANNER_STATUS bannerStatus = BANNER_STATUS::LOADING;
    bool initialized = false;
    int AdiCount = 0;     // interstitial displays
    int AdvCount = 0;     // rewarded displays
    int BannerCount = 0;  // paid banner impressions
    int CountMaxBanner = 30;  // the banner shows only while BannerCount is below this

    virtual bool isInitialized() const { return initialized; }
    virtual void init() {}
    virtual bool isAdVideoAvailable() { return true; }
    virtual void cacheAdVideo() {}
    virtual void showAdVideo() {}
    virtual void cacheReviveAdVideo() {}
    virtual bool isReviveAdVideoAvailable() { return true; }
    virtual void showReviveAdVideo() {}
    virtual bool isInterstitialVideoAvailable() { return true; }
    virtual void cacheInterstitialVideo() {}
    virtual void showInterstitialVideo() {}
    virtual bool isInterstitialVideoAvailable(const std::string& placeId) { return true; }
    virtual void cacheInterstitialVideo(const std::string& placeId) {}
    virtual void showInterstitialVideo(const std::string& placeId) {}
    virtual void loadBanner() {}
    virtual void showBanner() {}
    virtual void hideBanner() {}
    virtual void loadMrec() {}
    virtual void showMrec(int ADPos) {}
    virtual void hideMrec() {}
    virtual void showDebugView() {}
    virtual void showOpenAd(bool isStart) {}
};

// The stand-in network of desktop and headless runs, scripted by its fields: whether a rewarded video fills,
// and how a shown one ends, `playFrames` frames after it opened (the reward and the close, the close alone
// for a skipped video, or a display failure). Interstitials fill only when `interstitialFill` is set; a shown
// one opens at once and closes `playFrames` frames later. The revive video is the rewarded one.
class ScriptedAdNetwork : public AdNetwork {
public:
    enum class Outcome { Reward, Skip, ShowFail };

    bool fill = true;
    Outcome outcome = Outcome::Reward;
    int playFrames = 1;
    bool closeBeforeReward = false;  // the order of the two end callbacks of a rewarded video
    int cacheRequests = 0;
    int shows = 0;
    bool interstitialFill = false;
    int interstitialCacheRequests = 0;
    int interstitialShows = 0;
    int bannerLoads = 0;
    int bannerShows = 0;
    int bannerHides = 0;
    int mrecShows = 0;
    int mrecHides = 0;
    int openAdShows = 0;  // showOpenAd calls

    using AdNetwork::cacheInterstitialVideo;
    using AdNetwork::isInterstitialVideoAvailable;
    using AdNetwork::showInterstitialVideo;

    void init() override { initialized = true; }
    bool isAdVideoAvailable() override { return fill && !playing(); }
    void cacheAdVideo() override { ++cacheRequests; }
    void showAdVideo() override;
    bool isReviveAdVideoAvailable() override { return isAdVideoAvailable(); }
    void cacheReviveAdVideo() override { ++cacheRequests; }
    void showReviveAdVideo() override { showAdVideo(); }
    bool isInterstitialVideoAvailable() override { return interstitialFill && !playing(); }
    void cacheInterstitialVideo() override { ++interstitialCacheRequests; }
    void showInterstitialVideo() override;
    void loadBanner() override { ++bannerLoads; }
    void showBanner() override { ++bannerShows; }
    void hideBanner() override { ++bannerHides; }
    void showMrec(int) override { ++mrecShows; }
    void hideMrec() override { ++mrecHides; }
    void showOpenAd(bool) override { ++openAdShows; }
    bool playing() const { return mFramesLeft >= 0; }

protected:
    void Update() override;

private:
    int mFramesLeft = -1;  // frames until the shown ad ends; -1 while none plays
    bool mInterstitial = false;
};

class AdsManager : public MonoSingleton<AdsManager> {
public:
    using FailCallback = std::function<void(const std::string&)>;
    using ADIEndCallBackFunction = std::function<void()>;
    // One interstitial request as it reached the facade.
    struct InterstitialRequest {
        AdType type = AdType::ShowInts;
        std::string position;  // currentAdPosition at the request
        bool openBeforeAdiWnd = false;
        bool onlyNative = false;
    };

    // The app is being left for a full-screen ad.
    static inline bool pauseOnOther = false;
    // A full-screen ad started less than 15 s ago (SetPauseByAd).
    static inline bool pauseByAd = false;
    // The app-open ad of the cold start is still to be shown.
    static inline bool coldStartShow = true;

    AdType mRewardType = AdType::NONE;  // the pending reward: the reason and the requester of the ad shown
    AdSource mFromSource;
    engine::Ref<AdNetwork> mAdNetwork;
    AdPlayState mAdPlayState = AdPlayState::NONE;
    std::string currentAdPosition;
    std::string currentAdType;
    // The latest interstitial requests, oldest first; at most kKeptInterstitialRequests are kept.
    static constexpr size_t kKeptInterstitialRequests = 32;
    std::vector<InterstitialRequest> interstitialRequests;
    bool isInInterAd = false;  // an interstitial, or the lead-in before it, is on screen
    engine::DateTime mLastIntersTime;
    engine::DateTime m_lastIntersInPrepareWndTime;
    bool mIsFirstInters = true;  // no interstitial was asked for in this run yet
    // Runs once, then is cleared, when an interstitial closes or fails.
    ADIEndCallBackFunction mADIEndCallBack;
    bool m_interRewardLoaded = false;  // the activity has a rewarded interstitial loaded

    // ---- banner, MREC, focus and the app-open ad (AdsManagerBanner.cpp) ----
    bool isBannerHide = true;
    bool isMRECHide = true;
    bool hasShowOpenAd = false;  // an app-open ad was displayed less than 15 s ago
    // The last pause of the app (also set at creation), cleared after each resume.
    std::optional<engine::DateTime> pauseTime;
    // When the focus was last lost and the seconds an interval rule would want away; resumeCanShow is never
    // set, so no interval rule applies and only pauseByAd and hasShowOpenAd decide on return.
    engine::DateTime lastDateTime;
    int intervalTime = 0;
    bool resumeCanShow = false;

    // The placement of the ad about to be asked for; sent with the ad events.
    void SetAdPosition(std::string adPos, std::string adType);
    // A rewarded video is loaded, or (without a channel code) a rewarded interstitial.
    bool IsAdVideoAvailable();
    bool IsReviveAdVideoAvailable();
    bool IsInterRewardAvailable();
    bool InterRewardLoaded();
    // No channel code is set.
    bool IsRewardedInterstitial();
    bool IsInterstitVideoAvailable();
    bool IsNativeRewardAvailable();
    void cacheRewardVideo();
    // Loads an interstitial unless one is loaded.
    void CatchIntersition();
    // The rewarded entry of the ad policy: "gt_ad_request", then the waiting routine described above.
    void TryShowRewardAds(AdType type, FailCallback failCallback, AdSource source, bool wait);
    // Shows a loaded video now; without one, with `wait`, tries once more 3 s later.
    void ShowRewardAds(AdType type, AdSource src, bool wait);
    void ShowRewardVideo();
    // The revive video's twins: the pending reward is set after the show, a failure never clears
    // pauseOnOther, and the show does not mark pauseByAd.
    void ShowRewardReviveAds(AdType type, AdSource src, bool wait);
    void ShowReviveRewardVideo(AdType type);
    // Offers a loaded rewarded interstitial in the confirmation window; declining sets FAIL.
    void showRewardedInterstitialVideoUI(AdType type);
    // Shows an interstitial or a native ad in its place under the pacing rules; `type` and `isWait` change
    // nothing. Answers whether an ad (or the lead-in before one) was shown; `callback` runs exactly then.
    bool ShowInterstitialVideo(AdType type, std::function<void()> callback, bool isWait, bool IsOpenBeforeAdiWnd,
                               bool IsOnlyNative);
    // The lead-in window has hidden: shows the loaded interstitial, else the interstitial is over.
    void ShowInterstitialAfterLeadIn();
    // Seconds since the last interstitial; before the run's first request, the seconds since midnight.
    float GetShowIntersPastTime() const;
    // Seconds since LastIntersInPrepareWndTime; 0 before the run's first request.
    float GetShowIntersPastTimeInPrepareWnd() const;
    void SetLastIntersInPrepareWndTime(engine::DateTime time) { m_lastIntersInPrepareWndTime = time; }
    bool AdiAvailable() const { return mAdiAvailable; }
    void SetAdiAvailable(bool available) { mAdiAvailable = available; }
    // pauseByAd = flag; 15 s of real time later it is false again.
    void SetPauseByAd(bool flag);
    void ShowDebugView();

    // Shows the banner unless it is shown or the network's paid-banner cap is reached.
    void ShowBanner();
    // Hides the banner, every time (`gameIn` is not used).
    void HideBanner(bool gameIn = false);
    void DestroryBanner(bool gameIn = false);
    // Asks the network to load the banner; "banner_load_request" (paged, not to attribution).
    void LoadBanner();
    // The same one second later.
    void DelayLoadBanner();
    // A banner loaded: over the results or preparation window it is auto-hidden only while the chest window
    // is open as well; anywhere else it is auto-hidden (DelayBannerAutoHide), and at once over the in-song
    // display. The windows are asked of the window registry by class name.
    void BannerLoadedEvent();
    BANNER_STATUS GetBannerStatus();
    void ShowMREC(int ADPos);
    void HideMREC(bool gameIn = false);
    // Marks an app-open ad on screen; a true mark clears itself 15 s of real time later.
    void SetHasShowOpenAd(bool flag);
    bool HasShowOpenAd() const { return hasShowOpenAd; }
    // Asks the network for an app-open ad unless one is marked on screen.
    void ShowAdIfAvailable();
    // True once per install: while the stored FristOpenAD is 1 it becomes 0 and the answer is true.
    static bool IsFirstOpen();

    // The facade when there is one; unlike Instance() it never makes one (windows that only pass a banner
    // switch on use it).
    static AdsManager* Existing();

    // How the facade hears of touches: `add` registers a handler that runs in each frame a touch goes down
    // (the interface library installs ClickManger.PointDownEvent). Without one the touch hook is not added.
    static void SetPointDownSource(std::function<void(std::function<void()>)> add);

    // Results reported by the network.
    void RewardedVideoAdDidOpen(const std::string& adUnitId);
    void RewardedVideoAdDidGiven(const std::string& msg);
    void RewardedVideoAdDidClose();
    void RewardedVideoAdShowFailedEvent(const std::string& msg);
    void RewardedVideoAdDidClick();
    void RewardedVideoAdSkipped();
    void RewardedVideoAdLoadedEvent() {}
    void RewardedVideoAdLoadFailedEvent(const std::string&) {}
    void SdkInitFinishEvent(bool, const std::string&) {}
    void InterstitialAdShowEvent(const std::string& msg);
    void InterstitialAdReadyEvent();
    void InterstitialAdClickedEvent(const std::string& msg);
    void InterstitialAdClosedEvent();
    void InterstitialAdLoadFailedEvent(const std::string& msg);
    void InterstitialAdShowFailedEvent();
    // The rewarded interstitial's results (the activity's messages call the same).
    void RewardedInterstitialVideoAdDidOpen();
    void RewardedInterstitialVideoAdDidGiven();
    void RewardedInterstitialVideoAdDidClose();
    void RewardedInterstitialVideoAdShowFailedEvent(const std::string& msg);

    // The activity's messages about its rewarded interstitial (one text each, not read).
    void SetInterRewardLoaded(const std::any& msg);
    void OnInterRewardLoadFail(const std::any& msg);
    void OnInterRewardShowed(const std::any& msg);
    void OnUserEarnedReward(const std::any& msg);
    void OnDismissedFullScreenContent(const std::any& msg);
    void OnInterRewardFailedToShowFullScreen(const std::any& msg);

    void Init() override;

protected:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine NotAvailableToDo(AdType type, FailCallback failCallback, AdSource source, bool wait);
    engine::Routine WatingRewardedVideo(AdType type, AdSource src);
    engine::Routine WatingReviveVideo(AdType type, AdSource src);
    engine::Routine PrepareVideo(float delay, bool isFirstLoad);
    engine::Routine SendShowSuccessNextFrame();
    engine::Routine DownloadPacing(size_t index);
    engine::Routine DelayLoadBannerRoutine();
    engine::Routine DelayBannerAutoHide();
    void HideBannerNow();
    void AddTouchHook();
    void Grant();
    // The reward callback of a rewarded video or interstitial: grants after a close, marks GIVEN while an ad
    // plays, and does nothing once the ad has ended or failed.
    void RewardArrived();
    // The close callback: grants after a reward; then CLOSE. Answers whether it granted.
    bool CloseArrived();
    void RunADIEndCallBack();
    AdNetwork* Network();

    bool mAdiAvailable = false;
};
