#pragma once
// The outside services start-up talks to, each behind a slot of its own (core/ServiceSlot.h): the app or the
// ad and analytics layers install the real client; until then a recording stand-in answers and keeps what it
// was asked, so headless runs and tests can look. Engine::Reset puts fresh stand-ins back. Main thread only.
//
//   StartupServices::Analytics().Get()->Initialize();      // the analytics event service
//   StartupServices::SocialClient().Get()->ActivateApp();  // the social platform's app-event client
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The analytics event service's set-up (AnalyticHelper's instance) and the event-tracking table tracking.
class IAnalyticsSetup {
public:
    virtual ~IAnalyticsSetup() = default;
    virtual void Initialize() = 0;
    virtual void InitTableTrack() = 0;
};

// The per-frame executor of callbacks the ad clients queue from their own threads.
class IAdsEventExecutor {
public:
    virtual ~IAdsEventExecutor() = default;
    virtual void Initialize() = 0;
};

// The social platform's app-event client.
class ISocialAppClient {
public:
    virtual ~ISocialAppClient() = default;
    virtual bool IsInitialized() const = 0;
    // Starts the client; `onInitialized` runs once it is up.
    virtual void Init(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name) = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
};

// The mobile analytics platform: its readiness and events, and the tracking-consent status.
class IPlatformStatus {
public:
    virtual ~IPlatformStatus() = default;
    virtual bool IsReady() const = 0;
    virtual void LogEvent(const std::string& name) = 0;
    // 3 is authorised; systems without consent answer 0.
    virtual int TrackingConsentStatus() const = 0;
};

// The ad facade as start-up sees it: whether it exists and the interstitial's availability.
class IAdsState {
public:
    virtual ~IAdsState() = default;
    virtual bool HasInstance() const = 0;
    virtual void SetAdiAvailable(bool available) = 0;
};

class RecordingAdsState : public IAdsState {
public:
    bool HasInstance() const override { return hasInstance; }
    void SetAdiAvailable(bool available) override { adiAvailable = available; }
    bool hasInstance = true;
    bool adiAvailable = true;
};

class RecordingAnalyticsSetup : public IAnalyticsSetup {
public:
    void Initialize() override { ++initialized; }
    void InitTableTrack() override { ++tableTrackInits; }
    int initialized = 0;
    int tableTrackInits = 0;
};

class RecordingAdsEventExecutor : public IAdsEventExecutor {
public:
    void Initialize() override { ++initialized; }
    int initialized = 0;
};

// Starts at once: Init runs its callback before it returns.
class RecordingSocialAppClient : public ISocialAppClient {
public:
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitialized) override {
        ++inits;
        initialized = true;
        if (onInitialized) onInitialized();
    }
    void ActivateApp() override { ++activations; }
    void LogAppEvent(const std::string& name) override { events.push_back(name); }
    void SetAutoLogAppEventsEnabled(bool enabled) override { autoLogEvents = enabled; }
    bool initialized = false;
    int inits = 0;
    int activations = 0;
    bool autoLogEvents = false;
    std::vector<std::string> events;
};

// Not ready and no consent on the desktop (settable).
class RecordingPlatformStatus : public IPlatformStatus {
public:
    bool IsReady() const override { return ready; }
    void LogEvent(const std::string& name) override { events.push_back(name); }
    int TrackingConsentStatus() const override { return consent; }
    bool ready = false;
    int consent = 0;
    std::vector<std::string> events;
};

template <typename Interface, typename Default>
class ServiceSlot;

class StartupServices {
public:
    StartupServices() = delete;
    static ServiceSlot<IAnalyticsSetup, RecordingAnalyticsSetup>& Analytics();
    static ServiceSlot<IAdsEventExecutor, RecordingAdsEventExecutor>& AdsEvents();
    static ServiceSlot<ISocialAppClient, RecordingSocialAppClient>& SocialClient();
    static ServiceSlot<IPlatformStatus, RecordingPlatformStatus>& Platform();
    static ServiceSlot<IAdsState, RecordingAdsState>& Ads();
};
