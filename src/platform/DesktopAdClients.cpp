/*
 * Turns the callbacks of an ad simulation into the answers that three different ad interfaces
 * expect. The native connector flattens each answer into one text posted as a native message,
 * while the app-open and splash clients hand their callers an ad object whose Show starts the
 * simulated display. App-open events go through Raise, which picks the thread they run on; splash
 * listeners are called straight from the simulation's callbacks. Each client owns its simulation,
 * so an ad loaded through one can't be shown through another. Loading comes before showing: a Show
 * that the simulation refuses is logged by the native connector and reported as error -1 by the
 * other two.
 */
#include "platform/DesktopAdClients.h"

#include <charconv>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "platform/DesktopSettings.h"
#include "platform/NativeMessages.h"

namespace platform {
namespace {

constexpr const char* kSettingName = "DesktopAds";

// The three parts keep their places even when empty, so a receiver can split on "*" and index the
// result. A close answer for unit "u1" has only the middle part and is sent as "*u1*"; dropping an
// empty part would shift the unit to another position.
void Answer(const std::string& method, const std::string& a, const std::string& b, const std::string& c) {
    NativeMessages::Post(INativeAdConnector::kAnswerObject, method, a + "*" + b + "*" + c);
}

}  // namespace

// std::to_chars without a precision writes the shortest text that reads back as the same double,
// so 0.015 gives "0.015" and no trailing digits. The text isn't null-terminated, hence the string
// is built from the two ends. The longest such text of a double is well under 64 characters, and
// "0" covers the error path.
std::string FormatDecimal(double value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// ---- native-ad connector ----

DesktopNativeAdConnector::DesktopNativeAdConnector() : DesktopNativeAdConnector(DesktopSettings::Load(kSettingName)) {}

DesktopNativeAdConnector::DesktopNativeAdConnector(const nlohmann::json& settings) { mSim.Apply(settings); }

void DesktopNativeAdConnector::InitMaxNativeAd() {
    mInitialized = true;
    engine::Log::Info("[DesktopNativeAds] native ads prepared");
}

// Loading before initialisation is only warned about; the load still goes ahead. The unit is
// captured by value because the answer may come after the caller's string is gone. Note that the
// unit is the last part of a loaded answer but the first part of an error answer.
void DesktopNativeAdConnector::LoadNativeAd(const std::string& unit) {
    if (!mInitialized) engine::Log::Warning("[DesktopNativeAds] loadNativeAd before initMaxNativeAd");
    mSim.Load(
        unit, [unit](const SimulatedAd& ad) { Answer("AdRequestLoadedCallBack", FormatDecimal(ad.revenue), "", unit); },
        [unit](int code, const std::string& message) {
            Answer("AdRequestErrorCallBack", unit, std::to_string(code), message);
        });
}

void DesktopNativeAdConnector::ShowAd(const std::string& unit, int displayInterval) {
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    // A negative mLastShow means nothing has been shown yet, so the first show is never held back.
    // With an interval of 30 and a last show at 100.0, a call at 120.0 is refused (20 < 30) and
    // one at 130.0 passes (30 is not less than 30). The clock is real time, so a change of the
    // game's time scale doesn't stretch the interval.
    if (mLastShow >= 0 && now - mLastShow < static_cast<double>(displayInterval)) {
        engine::Log::Info("[DesktopNativeAds] a native ad was shown less than " + std::to_string(displayInterval) +
                          " s ago; not shown");
        return;
    }
    ShowCallbacks c;
    c.displayed = [unit](const SimulatedAd& ad) { Answer("AdShowCallBack", FormatDecimal(ad.revenue), ad.network, unit); };
    c.hidden = [unit](const SimulatedAd&) { Answer("AdCloseCallBack", "", unit, ""); };
    // A display failure is only logged; no message goes to the answer object for it.
    c.displayFailed = [unit](int, const std::string& message) {
        engine::Log::Info("[DesktopNativeAds] native ad of " + unit + " failed to display: " + message);
    };
    if (!mSim.Show(unit, std::move(c), false)) {
        engine::Log::Info("[DesktopNativeAds] no native ad loaded for " + unit);
        return;
    }
    // Recorded only once the simulation has accepted the show, so a call with no ad loaded doesn't
    // start the interval and can be retried at once.
    mLastShow = now;
}

// ---- app-open ad client ----

class DesktopAppOpenAdClient::Ad : public IAppOpenAd, public std::enable_shared_from_this<Ad> {
public:
    // Holds the client weakly, so an ad kept by the game doesn't keep the client alive; once the
    // client is gone, Show does nothing.
    Ad(std::weak_ptr<DesktopAppOpenAdClient> client, std::string unit, SimulatedAd info)
        : mClient(std::move(client)), mUnit(std::move(unit)), mInfo(std::move(info)) {}

    const std::string& unitId() const override { return mUnit; }

    void Show() override {
        auto client = mClient.lock();
        if (!client) return;
        std::weak_ptr<Ad> self = weak_from_this();
        // Builds a raiser that takes a pointer to one of the ad's event members plus its
        // arguments. The member is looked up when the event runs, not when Show is called, so a
        // handler set in between is still used. Both the client and the ad are held weakly: if
        // either has gone by then, the event is dropped instead of touching a destroyed object.
        auto raise = [client = mClient, self](auto member, auto... args) {
            auto c = client.lock();
            if (!c) return;
            c->Raise([self, member, args...] {
                auto ad = self.lock();
                if (ad && ad.get()->*member) (ad.get()->*member)(args...);
            });
        };
        ShowCallbacks callbacks;
        callbacks.displayed = [raise](const SimulatedAd&) {
            raise(&Ad::OnAdDidPresentFullScreenContent);
            raise(&Ad::OnAdDidRecordImpression);
        };
        callbacks.revenuePaid = [raise](const SimulatedAd& ad) {
            // Revenue is passed on in whole millionths: 0.0123 becomes 12300. Rounding rather than
            // truncating keeps a product that lands just below a whole number from losing one.
            raise(&Ad::OnPaidEvent, std::string("USD"), static_cast<int64_t>(std::llround(ad.revenue * 1e6)));
        };
        callbacks.hidden = [raise](const SimulatedAd&) { raise(&Ad::OnAdDidDismissFullScreenContent); };
        callbacks.displayFailed = [raise](int code, const std::string& message) {
            raise(&Ad::OnAdFailedToPresentFullScreenContent, AppOpenAdError{code, message});
        };
        if (!client->mSim.Show(mUnit, std::move(callbacks))) {
            raise(&Ad::OnAdFailedToPresentFullScreenContent, AppOpenAdError{-1, "The ad was already shown"});
        }
    }

private:
    std::weak_ptr<DesktopAppOpenAdClient> mClient;
    std::string mUnit;
    SimulatedAd mInfo;
};

DesktopAppOpenAdClient::DesktopAppOpenAdClient() : DesktopAppOpenAdClient(DesktopSettings::Load(kSettingName)) {}

DesktopAppOpenAdClient::DesktopAppOpenAdClient(const nlohmann::json& settings) { mSim.Apply(settings); }

// The hook's callback captures this client, so it has to be removed before the members it uses are
// destroyed.
DesktopAppOpenAdClient::~DesktopAppOpenAdClient() {
    if (mExecutorHook) engine::Loop::RemoveHook(mExecutorHook);
}

// In main-thread mode the event runs at once inside the caller, not through the executor queue.
// The simulation calls back on the main thread, so that is where it ends up.
void DesktopAppOpenAdClient::Raise(std::function<void()> event) {
    if (mOnMainThread) event();
    else mThread.Post(std::move(event));
}

// A hook id of 0 means not started; a second call keeps the existing hook, so the queue isn't run
// twice a frame.
void DesktopAppOpenAdClient::StartMainThreadExecutor() {
    if (mExecutorHook) return;
    mExecutorHook = engine::Loop::AddHook(engine::FramePhase::PreUpdate, -30, "app-open client executor",
                                          [this] { RunExecutor(); });
}

// May be called from any thread. Actions queued before StartMainThreadExecutor wait in the queue
// until the executor runs.
void DesktopAppOpenAdClient::ExecuteOnMainThread(std::function<void()> action) {
    std::lock_guard<std::mutex> lock(mExecutorLock);
    mExecutorQueue.push_back(std::move(action));
}

void DesktopAppOpenAdClient::RunExecutor() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mExecutorLock);
        // Taking the whole queue out under the lock lets the actions run without it. An action may
        // therefore call ExecuteOnMainThread without deadlocking; what it adds runs on the next
        // pass, not in this one.
        batch.swap(mExecutorQueue);
    }
    for (auto& action : batch)
        if (action) action();
}

void DesktopAppOpenAdClient::Initialize(std::function<void()> onComplete) {
    mSim.After(0, 1, [this, onComplete = std::move(onComplete)] {
        mInitialized = true;
        if (onComplete) Raise(onComplete);
    });
}

void DesktopAppOpenAdClient::Load(const std::string& unit, LoadCallback callback) {
    if (!callback) return;
    if (!mInitialized) engine::Log::Warning("[DesktopAppOpenAds] load before the client was initialised");
    std::weak_ptr<DesktopAppOpenAdClient> weak = weak_from_this();
    // The ads need a weak pointer to this client, which exists only if a shared pointer owns it.
    // Otherwise the load stops here and the callback is never called.
    if (weak.expired()) {
        engine::Log::Error("[DesktopAppOpenAds] the client must be held by a shared pointer");
        return;
    }
    mSim.Load(
        unit,
        [this, weak, unit, callback](const SimulatedAd& info) {
            std::shared_ptr<IAppOpenAd> ad = std::make_shared<Ad>(weak, unit, info);
            Raise([callback, ad] { callback(ad, nullptr); });
        },
        [this, callback](int code, const std::string& message) {
            AppOpenAdError error{code, message};
            // The event may run on another thread after this function has returned, so it carries
            // its own copy of the error. The pointer given to the callback refers to that copy and
            // is valid only during the call.
            Raise([callback, error] { callback(nullptr, &error); });
        });
}

// ---- splash network client ----

class DesktopSplashAdClient::Ad : public ISplashAd {
public:
    // Keeps a plain pointer to the client, so the client must outlive the ads it has loaded.
    Ad(DesktopSplashAdClient* client, std::string slot) : mClient(client), mSlot(std::move(slot)) {}
    void SetInteractionListener(SplashAdListener listener) override { mListener = std::move(listener); }
    void Show() override {
        // The listener is copied when Show is called: set it first, since one installed later
        // isn't used for this show. The copy also lets the callbacks work after the ad object
        // itself is released.
        const SplashAdListener l = mListener;
        ShowCallbacks c;
        c.displayed = [l](const SimulatedAd&) {
            if (l.OnImpression) l.OnImpression();
            if (l.OnOpened) l.OnOpened();
        };
        c.hidden = [l](const SimulatedAd&) {
            if (l.OnFinished) l.OnFinished();
            if (l.OnClosed) l.OnClosed();
        };
        c.displayFailed = [l](int code, const std::string& message) {
            if (l.OnError) l.OnError(SplashAdError{code, message});
        };
        if (!mClient->mSim.Show(mSlot, std::move(c))) {
            // Deferred so that the listener isn't called from inside Show.
            mClient->mSim.After(0, 1, [l] {
                if (l.OnError) l.OnError(SplashAdError{-1, "The splash ad was already shown"});
            });
        }
    }

private:
    DesktopSplashAdClient* mClient;
    std::string mSlot;
    SplashAdListener mListener;
};

DesktopSplashAdClient::DesktopSplashAdClient() : DesktopSplashAdClient(DesktopSettings::Load(kSettingName)) {}

DesktopSplashAdClient::DesktopSplashAdClient(const nlohmann::json& settings) { mSim.Apply(settings); }

void DesktopSplashAdClient::Initialize(const SplashConfig& config, InitListener onInitialized) {
    // A repeated call is dropped whole: its config isn't stored and its listener isn't called,
    // even if the first initialisation is still running.
    if (mInitialized || mInitializing) return;
    mInitializing = true;
    mConfig = config;
    mSim.After(0, 1, [this, onInitialized = std::move(onInitialized)] {
        mInitializing = false;
        mInitialized = true;
        if (onInitialized) onInitialized();
    });
}

void DesktopSplashAdClient::Load(const SplashRequest& request, LoadListener listener) {
    if (!listener) return;
    // Before initialisation has finished, a load is answered with error -2 and never reaches the
    // simulation. The error object lives only for the length of the listener call, as it does for
    // a failed load below.
    if (!mInitialized) {
        mSim.After(0, 1, [listener] {
            SplashAdError error{-2, "The splash client is not initialised"};
            listener(nullptr, &error);
        });
        return;
    }
    const std::string slot = request.slotId;
    mSim.Load(
        slot, [this, slot, listener](const SimulatedAd&) { listener(std::make_shared<Ad>(this, slot), nullptr); },
        [listener](int code, const std::string& message) {
            SplashAdError error{code, message};
            listener(nullptr, &error);
        });
}

int DesktopSplashAdClient::DrawableId(const std::string&) const {
    // A desktop build has no Android resources: no drawable has an id.
    return 0;
}

}  // namespace platform
