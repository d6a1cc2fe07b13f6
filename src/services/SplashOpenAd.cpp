/*
 * Keeps a splash ad cycle going: initialise the client, request an ad, cache it, show the first
 * one, and request again after a failure or a close. Client callbacks reach the component through
 * Instance, which may be null, while small listener objects are kept alive by the callbacks that
 * capture them. RequestOpenAd and ShowSplashAd both ask the gate first, so a closed gate stops the
 * cycle without scheduling another try. Every repeat goes through DelayRequest, which keeps a
 * single request pending.
 */
#include "services/SplashOpenAd.h"

#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Loop.h"
#include "services/EngagementServices.h"

namespace {

std::function<bool()>& Gate() {
    // A function-local static is built on first use, so it does not depend on the order in which
    // files initialise their globals.
    static std::function<bool()> gate;
    return gate;
}

// The constant exists for its initialiser, which runs at program start and hooks the engine reset;
// otherwise a gate or instance from before the reset would carry over.
[[maybe_unused]] const bool kResetHooked = [] {
    engine::Engine::AddResetHook([] {
        Gate() = nullptr;
        SplashOpenAd::_instance.Reset();
    });
    return true;
}();

platform::ISplashAdClient* Client() { return EngagementServices::clients().splash.get(); }

}  // namespace

void SplashOpenAd::Register() { engine::ComponentRegistry::Add<SplashOpenAd>("SplashOpenAd"); }

void SplashOpenAd::SetGate(std::function<bool()> gate) { Gate() = std::move(gate); }

// Evaluated anew on each call, so a changed answer counts from the next request or show. An empty
// gate falls back to the region test.
bool SplashOpenAd::GateOpen() { return Gate() ? Gate()() : DataManager::IsRussia(); }

SplashOpenAd* SplashOpenAd::Instance() {
    // Searches only while nothing is cached; the result is still null when the scene holds no such
    // component.
    if (!_instance) _instance = engine::Object::FindObjectOfType<SplashOpenAd>();
    return _instance.get();
}

platform::ISplashAdClient* SplashOpenAd::getJavaClazz() { return Client(); }

int SplashOpenAd::GetDrawableIdByResName(const std::string& name) {
    platform::ISplashAdClient* client = Client();
    return client ? client->DrawableId(name) : 0;
}

void SplashOpenAd::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }

void SplashOpenAd::OnDestroy() {
    if (_instance.get() == this) _instance.Reset();
}

void SplashOpenAd::Start() { InitAndRequest(); }

void SplashOpenAd::InitAndRequest() {
    platform::ISplashAdClient* client = Client();
    if (!client) {
        GameLog::Warn("[SplashAd] no splash ad client");
        return;
    }
    // With the client already up there is no init callback to wait for, so the request goes out
    // directly.
    if (client->IsInitialized()) {
        RequestOpenAd();
        return;
    }
    platform::SplashConfig config{EngagementServices::settings().splashAppId, kChannel};
    auto listener = std::make_shared<SDKInitListener>();
    client->Initialize(config, [listener] { listener->OnInitFinished(); });
}

void SDKInitListener::OnInitFinished() {
    platform::ISplashAdClient* client = Client();
    if (!client) return;
    GameLog::Info("[SplashAd] {0} initialised: {1}, version {2} ({3})", client->Name(),
                  client->IsInitialized() ? "true" : "false", client->VersionName(), client->VersionCode());
    SplashOpenAd::RequestOpenAd();
}

void SplashOpenAd::RequestOpenAd() {
    if (!GateOpen()) return;
    platform::ISplashAdClient* client = Client();
    if (!client) return;
    platform::SplashRequest request{EngagementServices::settings().splashSlotId, kAppName, GetDrawableIdByResName(kLogo)};
    auto listener = std::make_shared<SplashAdLoadListener>();
    client->Load(request, [listener](std::shared_ptr<platform::ISplashAd> ad, const platform::SplashAdError* error) {
        // A null ad always ends in OnError, with a stand-by error of code -1 if the client gave
        // none, so the retry is scheduled either way.
        if (ad) listener->OnSplashAdLoad(std::move(ad));
        else listener->OnError(error ? *error : platform::SplashAdError{-1, "no ad and no error"});
    });
}

void SplashAdLoadListener::OnSplashAdLoad(std::shared_ptr<platform::ISplashAd> ad) {
    // If the component is gone by now, the ad is simply released.
    if (SplashOpenAd* driver = SplashOpenAd::Instance()) driver->CacheAndShow(std::move(ad));
}

void SplashAdLoadListener::OnError(const platform::SplashAdError& error) {
    if (SplashOpenAd* driver = SplashOpenAd::Instance()) driver->DelayRequest(SplashOpenAd::kLoadErrorDelay);
    GameLog::Warn("[SplashAd] load failed: {0} ({1})", error.message, error.code);
}

void SplashOpenAd::CacheAndShow(std::shared_ptr<platform::ISplashAd> ad) {
    if (!ad) return;
    cacheSplashAd = std::move(ad);
    if (!coldStartShow) return;
    // Cleared before showing, so later ads stay in the cache until ShowSplashAd is called; a newer
    // ad replaces a cached one.
    coldStartShow = false;
    ShowSplashAd();
}

void SplashOpenAd::ShowSplashAd() {
    if (!GateOpen()) return;
    if (!cacheSplashAd) {
        // This call shows nothing: it requests an ad for the cache, and once the cold-start show
        // is used up that ad waits for another ShowSplashAd.
        DelayRequest(0);
        return;
    }
    auto listener = std::make_shared<SplashAdListener>();
    // Moving the ad out empties the cache, so the same ad is not shown twice. The listener is
    // attached before Show so that early events are not missed.
    std::shared_ptr<platform::ISplashAd> ad = std::move(cacheSplashAd);
    ad->SetInteractionListener(listener->ToClientListener(listener));
    ad->Show();
}

// `self` must be the shared pointer that owns this listener; the handlers copy it and so keep the
// listener alive as long as the client holds them.
platform::SplashAdListener SplashAdListener::ToClientListener(std::shared_ptr<SplashAdListener> self) const {
    platform::SplashAdListener roles;
    roles.OnError = [self](const platform::SplashAdError& error) { self->OnAdError(error); };
    roles.OnClosed = [self] { self->OnAdClose(); };
    return roles;
}

void SplashAdListener::OnAdError(const platform::SplashAdError& error) {
    GameLog::Warn("[SplashAd] the splash ad failed: {0} ({1})", error.message, error.code);
    // Uses the same delay as a close. If the client reports both for one ad, the second call
    // replaces the first timer and one request results.
    if (SplashOpenAd* driver = SplashOpenAd::Instance()) driver->DelayRequest(SplashOpenAd::kCloseDelay);
}

void SplashAdListener::OnAdClose() {
    if (SplashOpenAd* driver = SplashOpenAd::Instance()) driver->DelayRequest(SplashOpenAd::kCloseDelay);
}

void SplashOpenAd::DelayRequest(float delay) {
    // A new call restarts the wait: the older routine is stopped, so its remaining time is
    // dropped.
    if (loadHandler && IsRoutineRunning(loadHandler)) StopRoutine(loadHandler);
    loadHandler = {};
    loadHandler = StartRoutine("DelayRequest", DelayedRequest(delay));
}

engine::Routine SplashOpenAd::DelayedRequest(float delay) {
    // A delay of 0 still waits for the next frame.
    if (delay <= 0) co_await engine::NextFrame{};
    else co_await engine::Seconds{delay};
    // Cleared before the request, because a load that fails at once calls DelayRequest again. With
    // the old handle still set, that would stop the routine it is running in; clearing afterwards
    // would lose the new handle.
    loadHandler = {};
    RequestOpenAd();
}
