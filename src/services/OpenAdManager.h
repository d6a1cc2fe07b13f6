#pragma once
// The in-engine app-open ad client's driver (template component "OpenAdManager"; on no shipped scene, where
// it would compete with the facade's own cold-start ad). It loads from three ad units tried in turn
// (settings), shows the first ad loaded while AdsManager::coldStartShow holds (and clears that flag), and
// keeps later ones for ShowAdIfAvailable.
//
// Loading: a failed unit logs the client's message and the next unit is tried at once; after the third the
// driver waits 10 s (local clock) and starts again with the first, without end. A load resets the next unit
// to the first and reports "adsplash_show_success" {"coldstarts"} to event tracking. An ad 4 h old or more
// (UTC) is never shown: a show request on it loads afresh (the old ad stays until a new one arrives).
// The driver binds its full-screen handlers to each ad it loads, so a shown ad is never shown twice:
// presented sets isShowingAd; dismissed or failed to present clears the ad and isShowingAd and loads again,
// and a dismissal reports "adsplash_dismissed" {"coldstarts": 0 while GlobalFunc::couldShowOpenAd holds,
// else 1}. The client raises its events on the main thread; show and dismissal work goes through the
// client's own main-thread executor.
//
// Start also applies the first-launch rule: isLaunchGame is false on the install's very first launch
// (DataManager::FristOpenAD 1 -> 0), true on every later one. The away-time bookkeeping of OpenAdResumeState
// follows the app's pause notifications (background on pause, foreground on resume).
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/core/DateTime.h"
#include "platform/AppOpenAdClient.h"
#include "services/OpenAdResume.h"

class OpenAdManager : public MonoSingleton<OpenAdManager>, public OpenAdResumeState {
public:
    enum class AppState { Foreground, Background };

    static constexpr int kRetrySeconds = 10;
    static constexpr int kStaleHours = 4;

    std::vector<std::string> UNIT_ADARRY;  // the ad units tried in turn
    std::shared_ptr<platform::IAppOpenAd> ad;
    bool isShowingAd = false;
    engine::DateTime loadTime;  // UTC
    int adLoadIndex = 0;
    bool waitCheckNewAd = false;
    engine::DateTime checkNewAdTime;  // local: when the last unit failed

    static inline bool pauseOnOther = false;
    static inline bool isLaunchGame = true;

    void LoadAd();
    void ShowAdIfAvailable();
    void OnAppStateChanged(AppState state);
    bool IsFirstOpen() { return TakeFirstOpen(); }

    // The full-screen handlers bound to each loaded ad.
    void HandleAdDidDismissFullScreenContent();
    void HandleAdFailedToPresentFullScreenContent(const platform::AppOpenAdError& error);
    void HandleAdDidPresentFullScreenContent();
    void HandleAdDidRecordImpression();
    void HandlePaidEvent(const std::string& currency, int64_t valueMicros);

    static void Register();

protected:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnLoaded(std::shared_ptr<platform::IAppOpenAd> loaded, const platform::AppOpenAdError* error);
    void BindHandlers(platform::IAppOpenAd& loaded);
    static platform::IAppOpenAdClient* Client();
};
