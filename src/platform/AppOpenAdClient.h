#pragma once
// The in-engine app-open ad client: it initialises, loads an app-open ad for a unit and shows it. Its events
// come on its own worker thread unless it is asked to raise them on the main thread; it also has an executor
// of its own that runs queued actions on the main thread at a frame step.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

struct AppOpenAdError {
    int code = 0;
    std::string message;
};

// One loaded app-open ad. Its full-screen events are set before it is shown; an empty one is not called.
class IAppOpenAd {
public:
    virtual ~IAppOpenAd() = default;
    virtual void Show() = 0;
    // The unit it was loaded for.
    virtual const std::string& unitId() const = 0;

    std::function<void()> OnAdDidDismissFullScreenContent;
    std::function<void(const AppOpenAdError&)> OnAdFailedToPresentFullScreenContent;
    std::function<void()> OnAdDidPresentFullScreenContent;
    std::function<void()> OnAdDidRecordImpression;
    // The currency code and the value in micro-units.
    std::function<void(const std::string&, int64_t)> OnPaidEvent;
};

class IAppOpenAdClient {
public:
    using LoadCallback = std::function<void(std::shared_ptr<IAppOpenAd> ad, const AppOpenAdError* error)>;

    virtual ~IAppOpenAdClient() = default;
    // Whether the client's own events (initialisation, load answers, full-screen events) come on the main
    // thread at a frame step (true) or on the client's worker thread (false, the default).
    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
    // Starts the client's main-thread executor; ExecuteOnMainThread then runs actions at the next frame step.
    virtual void StartMainThreadExecutor() = 0;
    virtual void ExecuteOnMainThread(std::function<void()> action) = 0;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // Loads an app-open ad for the unit; exactly one of `ad` and `error` is set in the callback.
    virtual void Load(const std::string& unit, LoadCallback callback) = 0;
};

}  // namespace platform
