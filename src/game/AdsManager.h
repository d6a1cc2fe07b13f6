#pragma once
// The ad facade for rewarded videos and interstitial requests, and the ad network it drives.
//
//   AdsManager::Instance()->SetAdPosition("main_diamond", "diamond");
//   GlobalFunc::ShowRewardAd(AdType::UnlockEquip, onFail, this, true);   // the reward reaches OnAdRewarded
//
// A rewarded request fires "gt_ad_request", then waits for a loaded video: it checks at once, asks the
// network to load and checks again every 2 s; once 3 s have passed without one it gives up ("ad_not_ready"
// toast, the fail callback with "error", "gt_ad_send" ad_not_available). A loaded video becomes the pending
// reward (reason and requester) and is shown. The network reports open, reward, close and display failure
// back to the handlers below; the reward is granted exactly once, whether the reward or the close callback
// comes first within a frame (GlobalFunc::OnAdDidCallback). A requester that is gone by then gets nothing.
//
// Interstitials: there is no interstitial client yet. Every request is recorded (interstitialRequests) and
// answered as not shown: its action never runs.
//
// The facade is a single scene component kept across scene loads; when no network is assigned it puts the
// scripted stand-in (ScriptedAdNetwork) on its own object. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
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
// for a skipped video, or a display failure). It has no interstitials.
class ScriptedAdNetwork : public AdNetwork {
public:
    enum class Outcome { Reward, Skip, ShowFail };

    bool fill = true;
    Outcome outcome = Outcome::Reward;
    int playFrames = 1;
    bool closeBeforeReward = false;  // the order of the two end callbacks of a rewarded video
    int cacheRequests = 0;
    int shows = 0;

    using AdNetwork::isInterstitialVideoAvailable;

    void init() override { initialized = true; }
    bool isAdVideoAvailable() override { return fill && !playing(); }
    void cacheAdVideo() override { ++cacheRequests; }
    void showAdVideo() override;
    bool isInterstitialVideoAvailable() override { return false; }
    bool playing() const { return mFramesLeft >= 0; }

protected:
    void Update() override;

private:
    int mFramesLeft = -1;  // frames until the shown video ends; -1 while none plays
};

class AdsManager : public MonoSingleton<AdsManager> {
public:
    using FailCallback = std::function<void(const std::string&)>;
    // One interstitial request as it reached the facade.
    struct InterstitialRequest {
        AdType type = AdType::ShowInts;
        std::string position;  // currentAdPosition at the request
        bool openBeforeAdiWnd = false;
        bool onlyNative = false;
    };

    // The app is being left for a full-screen ad.
    static inline bool pauseOnOther = false;

    AdType mRewardType = AdType::NONE;  // the pending reward: the reason and the requester of the ad shown
    AdSource mFromSource;
    engine::Ref<AdNetwork> mAdNetwork;
    AdPlayState mAdPlayState = AdPlayState::NONE;
    std::string currentAdPosition;
    std::string currentAdType;
    std::vector<InterstitialRequest> interstitialRequests;
    bool isInInterAd = false;  // a results interstitial is on its way

    // The placement of the ad about to be asked for; sent with the ad events.
    void SetAdPosition(std::string adPos, std::string adType);
    bool IsAdVideoAvailable();
    bool IsInterstitVideoAvailable();
    void cacheRewardVideo();
    // The rewarded entry of the ad policy: "gt_ad_request", then the waiting routine described above.
    void TryShowRewardAds(AdType type, FailCallback failCallback, AdSource source, bool wait);
    // Shows a loaded video now; without one, with `wait`, tries once more 3 s later.
    void ShowRewardAds(AdType type, AdSource src, bool wait);
    void ShowRewardVideo();
    // Records the request; nothing is shown and `callback` does not run. Answers whether an ad was shown.
    bool ShowInterstitialVideo(AdType type, std::function<void()> callback, bool isWait, bool IsOpenBeforeAdiWnd,
                               bool IsOnlyNative);

    // Results reported by the network.
    void RewardedVideoAdDidOpen(const std::string& adUnitId);
    void RewardedVideoAdDidGiven(const std::string& msg);
    void RewardedVideoAdDidClose();
    void RewardedVideoAdShowFailedEvent(const std::string& msg);

    void Init() override;

protected:
    void Update() override;

private:
    engine::Routine NotAvailableToDo(AdType type, FailCallback failCallback, AdSource source, bool wait);
    engine::Routine WatingRewardedVideo(AdType type, AdSource src);
    void Grant();
    AdNetwork* Network();
};
