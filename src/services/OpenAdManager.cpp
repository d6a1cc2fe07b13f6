/*
 * Runs a load, show and reload cycle for app-open ads. Start takes the units and initialises the
 * client, LoadAd and OnLoaded walk through the units, Update restarts the walk after a wait, and
 * the full-screen handlers drop a used ad and ask for the next. The member `ad` ties these
 * together: OnLoaded fills it and the end of a showing empties it, so null means there is nothing
 * to show. Client callbacks capture a Ref and test it first, so one that arrives after the
 * component is gone does nothing.
 */
#include "services/OpenAdManager.h"

#include "core/AnalyticDataHelper.h"
#include "core/AnalyticHelper.h"
#include "core/log/GameLog.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/AdsManager.h"
#include "services/EngagementServices.h"
#include "services/OpenAdEventer.h"

namespace {

// The cold-start state is read at the moment of the call, so an ad that finishes loading after the
// cold start has ended reports 1 even if its load began earlier.
void TrackColdStart(const char* name) {
    AnalyticDataHelper::Track(name, {{"coldstarts", int64_t{OpenAdEventer::ColdStarts()}}});
}

}  // namespace

void OpenAdManager::Register() { engine::ComponentRegistry::Add<OpenAdManager>("OpenAdManager"); }

// A borrowed pointer, looked up again for each use because callbacks run later; it is null when no
// client is installed, so callers test it.
platform::IAppOpenAdClient* OpenAdManager::Client() { return EngagementServices::clients().appOpen.get(); }

void OpenAdManager::Start() {
    // Must be filled before Initialize, since the callback leads to LoadAd, which gives up on an
    // empty list.
    UNIT_ADARRY = EngagementServices::settings().appOpenUnits;
    if (platform::IAppOpenAdClient* client = Client()) {
        client->SetRaiseAdEventsOnMainThread(true);
        client->StartMainThreadExecutor();
        engine::Ref<OpenAdManager> self(this);
        client->Initialize([self] {
            platform::IAppOpenAdClient* c = Client();
            if (!c) return;
            c->ExecuteOnMainThread([self] {
                if (self) self->LoadAd();
            });
        });
    } else {
        GameLog::Warn("[OpenAd] no app-open ad client; nothing is loaded");
    }
    // TakeFirstOpen uses up the stored flag, so it is called once here and the result kept. With
    // the flag at 1 it answers true and isLaunchGame becomes false; a second call in the same run
    // would answer false.
    isLaunchGame = !TakeFirstOpen();
}

void OpenAdManager::LoadAd() {
    GameLog::Debug("[OpenAd] Begin load the ad {0}", adLoadIndex);
    platform::IAppOpenAdClient* client = Client();
    if (!client || UNIT_ADARRY.empty()) {
        GameLog::Warn("[OpenAd] no client or no ad unit to load from");
        return;
    }
    // adLoadIndex is a public field and the list length comes from settings, so an index outside
    // the list falls back to the first unit before it is used as a subscript.
    if (adLoadIndex < 0 || adLoadIndex >= static_cast<int>(UNIT_ADARRY.size())) adLoadIndex = 0;
    engine::Ref<OpenAdManager> self(this);
    client->Load(UNIT_ADARRY[static_cast<size_t>(adLoadIndex)],
                 [self](std::shared_ptr<platform::IAppOpenAd> loaded, const platform::AppOpenAdError* error) {
                     if (self) self->OnLoaded(std::move(loaded), error);
                 });
}

void OpenAdManager::OnLoaded(std::shared_ptr<platform::IAppOpenAd> loaded, const platform::AppOpenAdError* error) {
    // A null ad is what marks a failure; `error` may be null as well. With three units, failures
    // move adLoadIndex 0 to 1 to 2, each loading at once; the third makes it 3, which is past the
    // end, so it returns to 0 and the wait for Update is armed.
    if (!loaded) {
        GameLog::Debug("[OpenAd] Failed to load the ad. (reason: {0})", error ? error->message : std::string("none"));
        ++adLoadIndex;
        if (adLoadIndex < static_cast<int>(UNIT_ADARRY.size())) {
            waitCheckNewAd = false;
            LoadAd();
        } else {
            adLoadIndex = 0;
            checkNewAdTime = engine::DateTime::Now();
            waitCheckNewAd = true;
        }
        return;
    }
    adLoadIndex = 0;
    GameLog::Debug("[OpenAd] Success to load the ad");
    ad = std::move(loaded);
    // Bound before the possible ShowAdIfAvailable below, so that the events of this ad's showing
    // reach the driver.
    BindHandlers(*ad);
    loadTime = engine::DateTime::UtcNow();
    waitCheckNewAd = false;
    TrackColdStart("adsplash_show_success");
    if (AdsManager::coldStartShow) {
        // Cleared before showing, so that the reload after this ad is dismissed is kept instead of
        // being shown straight away.
        AdsManager::coldStartShow = false;
        ShowAdIfAvailable();
    }
}

void OpenAdManager::BindHandlers(platform::IAppOpenAd& loaded) {
    // The handlers are stored in the ad and capture the component's Ref, not the ad itself;
    // capturing the shared pointer would make the ad own itself and it would not be freed.
    engine::Ref<OpenAdManager> self(this);
    loaded.OnAdDidDismissFullScreenContent = [self] {
        if (self) self->HandleAdDidDismissFullScreenContent();
    };
    loaded.OnAdFailedToPresentFullScreenContent = [self](const platform::AppOpenAdError& error) {
        if (self) self->HandleAdFailedToPresentFullScreenContent(error);
    };
    loaded.OnAdDidPresentFullScreenContent = [self] {
        if (self) self->HandleAdDidPresentFullScreenContent();
    };
    loaded.OnAdDidRecordImpression = [self] {
        if (self) self->HandleAdDidRecordImpression();
    };
    loaded.OnPaidEvent = [self](const std::string& currency, int64_t value) {
        if (self) self->HandlePaidEvent(currency, value);
    };
}

void OpenAdManager::Update() {
    if (!waitCheckNewAd) return;
    if (engine::DateTime::Now().Ticks() - checkNewAdTime.Ticks() < kRetrySeconds * engine::DateTime::TicksPerSecond) return;
    // Cleared before LoadAd, so that one wait starts one walk through the units and a failure
    // reported during the call can arm the next wait without being overwritten.
    waitCheckNewAd = false;
    LoadAd();
}

void OpenAdManager::ShowAdIfAvailable() {
    platform::IAppOpenAdClient* client = Client();
    if (!client) return;
    engine::Ref<OpenAdManager> self(this);
    client->ExecuteOnMainThread([self] {
        if (!self || !self->ad) return;
        // Checked when the queued action runs, not when the show was requested. An ad aged 3 h 59
        // min passes; at exactly 4 h it is replaced by a new load and this request shows nothing.
        if (engine::DateTime::UtcNow().Ticks() - self->loadTime.Ticks() >= kStaleHours * engine::DateTime::TicksPerHour) {
            self->LoadAd();
            return;
        }
        if (self->isShowingAd) return;
        GameLog::Debug("[OpenAd] OpenAd Show");
        self->ad->Show();
    });
}

void OpenAdManager::OnAppStateChanged(AppState state) {
    // pauseOnOther goes by reference: the call reads it and then clears it, so it covers a single
    // state change.
    AppStateChanged(state == AppState::Foreground, pauseOnOther, "[OpenAd] app state");
}

void OpenAdManager::OnApplicationPause(bool paused) {
    OnAppStateChanged(paused ? AppState::Background : AppState::Foreground);
}

void OpenAdManager::HandleAdDidDismissFullScreenContent() {
    isShowingAd = false;
    // The ad is calling this handler: it is let go once the handler has returned.
    std::shared_ptr<platform::IAppOpenAd> shown = std::move(ad);
    platform::IAppOpenAdClient* client = Client();
    if (!client) return;
    engine::Ref<OpenAdManager> self(this);
    // Capturing `shown` keeps the ad alive until the queued action is released. `ad` is already
    // empty by then, so a show request made before the next load completes does nothing.
    client->ExecuteOnMainThread([self, shown] {
        if (!self) return;
        GameLog::Debug("[OpenAd] Closed app open ad");
        self->LoadAd();
        AnalyticHelper::FireEvent("adsplash_dismissed",
                                  platform::AnalyticsParams{{"coldstarts", OpenAdEventer::ColdStarts()}}, true, false);
    });
}

void OpenAdManager::HandleAdFailedToPresentFullScreenContent(const platform::AppOpenAdError& error) {
    isShowingAd = false;
    std::shared_ptr<platform::IAppOpenAd> shown = std::move(ad);
    platform::IAppOpenAdClient* client = Client();
    if (!client) return;
    engine::Ref<OpenAdManager> self(this);
    // Copied because `error` is a reference owned by the caller and the action may run after this
    // handler has returned.
    const std::string message = error.message;
    client->ExecuteOnMainThread([self, shown, message] {
        if (!self) return;
        GameLog::Debug("[OpenAd] Failed to present the ad (reason: {0})", message);
        self->LoadAd();
    });
}

void OpenAdManager::HandleAdDidPresentFullScreenContent() {
    GameLog::Debug("[OpenAd] Displayed app open ad");
    // Set on the client's report and not in ShowAdIfAvailable, so an ad that fails to present does
    // not count as showing.
    isShowingAd = true;
}

void OpenAdManager::HandleAdDidRecordImpression() { GameLog::Debug("[OpenAd]Recorded ad impression"); }

void OpenAdManager::HandlePaidEvent(const std::string& currency, int64_t valueMicros) {
    // The amount is logged as received, without scaling, and goes nowhere else.
    GameLog::Debug("Received paid event. (currency: {0}, value: {1}", currency, valueMicros);
}
