/*
 * Connects app-open ad messages to the game: each message name is bound to a handler, and the
 * handlers call back into the Android activity, set flags on the ad facade or fire analytics
 * events. A load success leads to one request to show the ad, guarded by
 * GlobalFunc::couldShowOpenAd, while the hot-start message asks again as long as the facade has no
 * ad marked as shown. Requests to show are queued through AdsEventExecutor and not made inside the
 * message handler.
 */
#include "services/OpenAdEventer.h"

#include <string>

#include "core/AnalyticHelper.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SendMessage.h"
#include "platform/NativeMessages.h"
#include "game/AdsManager.h"
#include "game/GlobalFunc.h"
#include "game/MainScript.h"
#include "platform/AndroidBridge.h"
#include "services/AdsEventExecutor.h"

namespace {

void Log(const char* method, const std::any& msg) {
    GameLog::Debug("[OpenAdEventer] {0} {1}", method, platform::NativeMessages::TextOf(msg));
}

// Without a current activity the call is dropped with a warning; it is not kept for later.
void CallActivity(const char* method, bool value) {
    if (platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity())
        activity->Call(method, {value});
    else
        GameLog::Warn("[OpenAdEventer] no activity for {0}", method);
}

void AskToShow() {
    if (platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity())
        activity->Call("ShowOpenAds");
    else
        GameLog::Warn("[OpenAdEventer] no activity to show the app-open ad");
}

void FireColdStartEvent(const char* name, int coldStarts) {
    AnalyticHelper::FireEvent(name, platform::AnalyticsParams{{"coldstarts", coldStarts}}, true, false);
}

}  // namespace

void OpenAdEventer::Register() {
    static const bool registered = [] {
        engine::ComponentRegistry::Add<OpenAdEventer>("OpenAdEventer");
        using M = engine::ComponentMessages;
        // The strings must equal the method names the sender uses, since handlers are found by
        // name.
        M::Register<OpenAdEventer>("OpenAdLoad", &OpenAdEventer::OpenAdLoad);
        M::Register<OpenAdEventer>("OpenAdLoadSuccess", &OpenAdEventer::OpenAdLoadSuccess);
        M::Register<OpenAdEventer>("OpenAdLoadFailed", &OpenAdEventer::OpenAdLoadFailed);
        M::Register<OpenAdEventer>("OpenAdShowFailed", &OpenAdEventer::OpenAdShowFailed);
        M::Register<OpenAdEventer>("OpenAdCallBack", &OpenAdEventer::OpenAdCallBack);
        M::Register<OpenAdEventer>("ShouldShowOpenAdHot", &OpenAdEventer::ShouldShowOpenAdHot);
        M::Register<OpenAdEventer>("OpenAdDismiss", &OpenAdEventer::OpenAdDismiss);
        return true;
    }();
    (void)registered;
}

// The value follows the flag that HomeOpenAdLoadedCallBack clears: 0 while the first show is still
// open, 1 once it has been requested.
int OpenAdEventer::ColdStarts() { return GlobalFunc::couldShowOpenAd ? 0 : 1; }

void OpenAdEventer::Start() { FreshNeedShowOpenAd(); }

void OpenAdEventer::FreshNeedShowOpenAd() { CallActivity("SetNeedShowOpenAd", true); }

void OpenAdEventer::CanFirstShowOpenAd(bool show) { CallActivity("SetFirstShowOpenAd", show); }

void OpenAdEventer::HomeOpenAdLoadedCallBack() {
    // Comes before the early return, so the activity gets the flag even during the tutorial or
    // after the first show was used up.
    CallActivity("SetNeedShowOpenAd", true);
    if (DataManager::IsNeedTutorial() || !GlobalFunc::couldShowOpenAd) return;
    AdsEventExecutor::ExecuteInUpdate(&AskToShow);
    MainScript::needWaitOpenAd = false;
    // Cleared at once, not in the queued call, so a second load success that comes before the
    // update does not queue another show.
    GlobalFunc::couldShowOpenAd = false;
}

void OpenAdEventer::ShowAdIfAvailable() {
    AdsEventExecutor::ExecuteInUpdate([] {
        // Checked when the queued call runs, not when the message arrives, so an ad marked as
        // shown in between by OpenAdCallBack stops the request.
        if (!AdsManager::Instance()->HasShowOpenAd()) AskToShow();
    });
}

void OpenAdEventer::OpenAdLoad(const std::any& msg) { Log("OpenAdLoad", msg); }

void OpenAdEventer::OpenAdLoadSuccess(const std::any& msg) {
    Log("OpenAdLoadSuccess", msg);
    HomeOpenAdLoadedCallBack();
}

void OpenAdEventer::OpenAdLoadFailed(const std::any& msg) { Log("OpenAdLoadFailed", msg); }

void OpenAdEventer::OpenAdShowFailed(const std::any& msg) { Log("OpenAdShowFailed", msg); }

void OpenAdEventer::OpenAdCallBack(const std::any& msg) {
    Log("OpenAdCallBack", msg);
    AdsManager::Instance()->SetHasShowOpenAd(true);
}

void OpenAdEventer::ShouldShowOpenAdHot(const std::any& msg) {
    Log("ShouldShowOpenAdHot", msg);
    ShowAdIfAvailable();
    // Sends a fixed 0 instead of ColdStarts(), and fires whether or not the queued check goes on
    // to ask for an ad.
    FireColdStartEvent("adsplash_shouldshow", 0);
}

void OpenAdEventer::OpenAdDismiss(const std::any& msg) {
    Log("OpenAdDismiss", msg);
    // ColdStarts() is evaluated inside the queued call, so the event carries the flag's state at
    // that update.
    AdsEventExecutor::ExecuteInUpdate([] { FireColdStartEvent("adsplash_dismissed", ColdStarts()); });
}

void OpenAdEventer::OnApplicationPause(bool paused) {
    // Only going into the pause counts, and only once PlayTimes is above zero; resuming does
    // nothing here.
    if (paused && DataManager::PlayTimes > 0) GlobalFunc::SetWarmStart();
}
