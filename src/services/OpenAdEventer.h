#pragma once
// The app-open ad that the Android activity loads and shows itself (template component "OpenAdEventer"; on
// no shipped scene: the facade's mediation client shows the game's app-open ads). The activity sends its
// callbacks by method name to the object "OpenAdEventer", each with one text that is only logged.
//
// Start: the activity may load and show app-open ads ("SetNeedShowOpenAd"(true)). A loaded ad
// (OpenAdLoadSuccess) says so again and, while the cold start lasts (GlobalFunc::couldShowOpenAd) and no
// tutorial is due, ends the cold start (GlobalFunc::couldShowOpenAd and MainScript::needWaitOpenAd false)
// and asks the activity to show it ("ShowOpenAds") on the next frame, through the ad callback executor. A
// warm start (ShouldShowOpenAdHot) asks for a show on the next frame unless the facade marks an app-open ad
// shown in the last 15 s (AdsManager::HasShowOpenAd, read when the action runs), and reports
// "adsplash_shouldshow" {"coldstarts": 0} either way. A shown ad (OpenAdCallBack) sets that mark; a
// dismissal (OpenAdDismiss) reports "adsplash_dismissed" on the next frame, "coldstarts" 0 while the cold
// start lasts then, else 1. A pause after a finished song calls GlobalFunc::SetWarmStart.
#include <any>

#include "core/MonoSingleton.h"

class OpenAdEventer : public MonoSingleton<OpenAdEventer> {
public:
    static constexpr const char* kObjectName = "OpenAdEventer";

    void FreshNeedShowOpenAd();
    void HomeOpenAdLoadedCallBack();
    // Queues the show request to the next frame.
    static void ShowAdIfAvailable();
    // Sets the activity's first-launch show setting (nothing in the game calls it).
    static void CanFirstShowOpenAd(bool show);

    // The activity's callbacks.
    void OpenAdLoad(const std::any& msg);
    void OpenAdLoadSuccess(const std::any& msg);
    void OpenAdLoadFailed(const std::any& msg);
    void OpenAdShowFailed(const std::any& msg);
    void OpenAdCallBack(const std::any& msg);
    void ShouldShowOpenAdHot(const std::any& msg);
    void OpenAdDismiss(const std::any& msg);

    // "coldstarts" of the ad events: 0 while the cold start lasts, else 1.
    static int ColdStarts();

    static void Register();

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
};
