#pragma once
// Desktop stand-ins of the native-ad connector, the app-open ad client and the splash network's client, each
// over its own ad simulation (AdSimulation.h) read from the setting "DesktopAds" unless given settings.
//
// - DesktopNativeAdConnector answers with "*"-texts to the object "NativeSDK" (NativeMessages.h), prices and
//   revenues written with "." as the decimal point; a show within the display interval of the last one is
//   refused (logged). Native ads are not full-screen.
// - DesktopAppOpenAdClient raises its events on its own worker thread unless asked to raise them on the main
//   thread; its main-thread executor runs queued actions at a frame step once started.
// - DesktopSplashAdClient answers its listeners on the main thread at a frame step; it knows no drawable
//   resource, so DrawableId answers 0 for every name.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/AdSimulation.h"
#include "platform/AppOpenAdClient.h"
#include "platform/NativeAdConnector.h"
#include "platform/SerialThread.h"
#include "platform/SplashAdClient.h"

namespace platform {

// A decimal text with "." as the decimal point, whatever the locale.
std::string FormatDecimal(double value);

class DesktopNativeAdConnector : public INativeAdConnector {
public:
    DesktopNativeAdConnector();
    explicit DesktopNativeAdConnector(const nlohmann::json& settings);

    AdSimulation& simulation() { return mSim; }
    void InitMaxNativeAd() override;
    void LoadNativeAd(const std::string& unit) override;
    void ShowAd(const std::string& unit, int displayInterval) override;
    bool initialized() const { return mInitialized; }

private:
    AdSimulation mSim;
    bool mInitialized = false;
    double mLastShow = -1;
};

class DesktopAppOpenAdClient : public IAppOpenAdClient, public std::enable_shared_from_this<DesktopAppOpenAdClient> {
public:
    DesktopAppOpenAdClient();
    explicit DesktopAppOpenAdClient(const nlohmann::json& settings);
    ~DesktopAppOpenAdClient() override;

    AdSimulation& simulation() { return mSim; }
    void SetRaiseAdEventsOnMainThread(bool onMainThread) override { mOnMainThread = onMainThread; }
    void StartMainThreadExecutor() override;
    void ExecuteOnMainThread(std::function<void()> action) override;
    void Initialize(std::function<void()> onComplete) override;
    void Load(const std::string& unit, LoadCallback callback) override;

    // Waits until the worker thread has raised every event given to it; true when it has.
    bool WaitEvents(double timeoutSeconds) { return mThread.WaitIdle(timeoutSeconds); }
    bool IsEventThread() const { return mThread.IsThisThread(); }
    bool initialized() const { return mInitialized; }

private:
    class Ad;
    // Raises an event where the client raises them.
    void Raise(std::function<void()> event);
    void RunExecutor();

    AdSimulation mSim;
    SerialThread mThread{"app-open ad client"};
    bool mOnMainThread = false;
    bool mInitialized = false;
    int mExecutorHook = 0;
    std::mutex mExecutorLock;
    std::vector<std::function<void()>> mExecutorQueue;
};

class DesktopSplashAdClient : public ISplashAdClient {
public:
    DesktopSplashAdClient();
    explicit DesktopSplashAdClient(const nlohmann::json& settings);

    AdSimulation& simulation() { return mSim; }
    bool IsInitialized() const override { return mInitialized; }
    void Initialize(const SplashConfig& config, InitListener onInitialized) override;
    std::string Name() const override { return "DesktopSplash"; }
    std::string VersionName() const override { return "1.0.0"; }
    int VersionCode() const override { return 1; }
    void Load(const SplashRequest& request, LoadListener listener) override;
    int DrawableId(const std::string& name) const override;
    const SplashConfig& config() const { return mConfig; }

private:
    class Ad;
    AdSimulation mSim;
    SplashConfig mConfig;
    bool mInitialized = false;
    bool mInitializing = false;
};

}  // namespace platform
