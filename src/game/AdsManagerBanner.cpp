// The ad facade's banner and MREC switches, the app's focus and pause, the app-open mark and the touch hook.
#include <cstdint>
#include <string>
#include <utility>

#include "core/AnalyticHelper.h"
#include "core/GoldFingerManager.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/DateTime.h"
#include "engine/tween/Tween.h"
#include "game/AdsManager.h"
#include "game/WindowRegistry.h"

namespace {

// hasShowOpenAd clears itself this long after it was set.
constexpr float kOpenAdMarkSeconds = 15.0f;
// A return from a pause at least this long asks for fresh ads.
constexpr int64_t kRefreshAfterMinutes = 61;
// Focus-loss bookkeeping: the away seconds an interval rule would want after a full-screen ad and otherwise.
constexpr int kIntervalAfterAd = 10;
constexpr int kIntervalDefault = 3;

// The static sits inside the function so that it is constructed on first use, whatever order other
// source files initialise their globals in.
std::function<void(std::function<void()>)>& PointDownSource() {
    static std::function<void(std::function<void()>)> source;
    return source;
}

bool IsOpen(const char* windowClass) { return WindowRegistry::Exists(windowClass); }

}  // namespace

AdsManager* AdsManager::Existing() { return engine::Object::FindObjectOfType<AdsManager>(); }

void AdsManager::SetPointDownSource(std::function<void(std::function<void()>)> add) {
    PointDownSource() = std::move(add);
}

// The source has to be set through SetPointDownSource before this runs. With none set, the call
// only logs and registers nothing, and it is not tried again from here.
void AdsManager::AddTouchHook() {
    const auto& add = PointDownSource();
    if (!add) {
        GameLog::Debug("AdsManager: no touch source; the volume is not restored on touches");
        return;
    }
    add([] {
        if (engine::AudioListener::volume() != 1.0f) engine::AudioListener::SetVolume(1.0f);
    });
}

// ---- banner and MREC ----

void AdsManager::ShowBanner() {
    AdNetwork* network = Network();
    // All three conditions are checked before the flag changes, so a refused call leaves the
    // banner marked hidden and a later call can still succeed. With CountMaxBanner at 3, a
    // BannerCount of 2 passes and 3 is refused.
    if (!network || network->BannerCount >= network->CountMaxBanner || !isBannerHide) return;
    isBannerHide = false;
    network->showBanner();
}

void AdsManager::HideBanner(bool) { HideBannerNow(); }

void AdsManager::DestroryBanner(bool) { HideBannerNow(); }

void AdsManager::HideBannerNow() {
    // The flag is set even when there is no network, because ShowBanner works only from the hidden
    // state.
    isBannerHide = true;
    if (AdNetwork* network = Network()) network->hideBanner();
}

void AdsManager::LoadBanner() {
    if (AdNetwork* network = Network()) network->loadBanner();
    AnalyticHelper::FireEvent("banner_load_request", platform::AnalyticsParams{}, true, false);
}

void AdsManager::DelayLoadBanner() { StartRoutine(DelayLoadBannerRoutine()); }

engine::Routine AdsManager::DelayLoadBannerRoutine() {
    co_await engine::Seconds{1.0f};
    LoadBanner();
}

void AdsManager::BannerLoadedEvent() {
    // With one of these three windows open the banner may stay, unless ChestWnd is open too, which
    // starts the timed hide. In every other case the timed hide starts, and an open IngameWnd also
    // hides the banner at once.
    if (IsOpen("SettlementWndNew2") || IsOpen("SettlementWnd1") || IsOpen("PrepareWnd")) {
        if (IsOpen("ChestWnd")) StartRoutine(DelayBannerAutoHide());
        return;
    }
    StartRoutine(DelayBannerAutoHide());
    if (IsOpen("IngameWnd")) HideBannerNow();
}

engine::Routine AdsManager::DelayBannerAutoHide() {
    const int delayMs = GoldFingerManager::Instance()->DefalutBannerHideDelayTime();
    // The setting is in milliseconds, so 2500 waits 2.5 s. A negative value skips the wait and
    // hides the banner straight away.
    if (delayMs >= 0) co_await engine::Seconds{static_cast<float>(delayMs) / 1000.0f};
    HideBannerNow();
}

BANNER_STATUS AdsManager::GetBannerStatus() {
    AdNetwork* network = Network();
    return network ? network->bannerStatus : BANNER_STATUS::LOADING;
}

void AdsManager::ShowMREC(int ADPos) {
    // While an MREC is marked as shown, further calls return here, so a different ADPos takes
    // effect only after HideMREC.
    if (!isMRECHide) return;
    isMRECHide = false;
    if (AdNetwork* network = Network()) network->showMrec(ADPos);
}

void AdsManager::HideMREC(bool) {
    isMRECHide = true;
    if (AdNetwork* network = Network()) network->hideMrec();
}

// ---- the app-open ad ----

void AdsManager::SetHasShowOpenAd(bool flag) {
    hasShowOpenAd = flag;
    if (!flag) return;
    // The callback holds a handle and tests it when it fires, so it does not depend on the manager
    // still being there.
    engine::Ref<AdsManager> self = this;
    engine::Tween::DelayedCall(
        kOpenAdMarkSeconds,
        [self] {
            if (AdsManager* ads = self.get()) ads->hasShowOpenAd = false;
        },
        true)
        .SetLink(gameObject());
}

void AdsManager::ShowAdIfAvailable() {
    if (hasShowOpenAd) return;
    if (AdNetwork* network = Network()) network->showOpenAd(false);
}

bool AdsManager::IsFirstOpen() {
    // The stored 1 is spent by the first call that finds it: that call writes 0 and returns true,
    // and later ones return false until something stores 1 again.
    if (DataManager::FristOpenAD() != 1) return false;
    DataManager::SetFristOpenAD(0);
    return true;
}

// ---- focus and pause ----

void AdsManager::OnApplicationFocus(bool focused) {
    if (!focused) {
        lastDateTime = engine::DateTime::Now();
        intervalTime = pauseOnOther ? kIntervalAfterAd : kIntervalDefault;
        // pauseOnOther decides both the interval and resumeCanShow, so it may be cleared only
        // after both have read it.
        if (pauseOnOther) resumeCanShow = false;
        pauseOnOther = false;
        return;
    }
    // Both marks must be down before a regained focus asks for an app-open ad, so none is
    // requested while hasShowOpenAd stands.
    if (!pauseByAd && !hasShowOpenAd) {
        SetPauseByAd(true);
        intervalTime = 0;
        if (AdNetwork* network = Network()) network->showOpenAd(false);
    }
    pauseOnOther = false;
}

void AdsManager::OnApplicationPause(bool paused) {
    const engine::DateTime now = engine::DateTime::Now();
    if (paused) {
        pauseTime = now;
        return;
    }
    // A resume with no recorded pause before it has no length to measure and skips the refresh.
    if (pauseTime) {
        // The division drops part minutes: 60 min 59 s counts as 60 and asks for nothing, while 61
        // min exactly reaches the limit.
        const int64_t minutes = (now.Ticks() - pauseTime->Ticks()) / engine::DateTime::TicksPerMinute;
        GameLog::Info("AdsManager: back after {0} min", minutes);
        AdNetwork* network = Network();
        if (minutes >= kRefreshAfterMinutes && network && network->isInitialized()) {
            cacheRewardVideo();
            network->cacheInterstitialVideo();
        }
    }
    // Clearing the time makes each pause count once.
    pauseTime.reset();
}
