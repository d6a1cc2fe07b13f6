#pragma once
// The analytics legs of the desktop that live above the core: the social platform's app-event client (a
// core service slot) and the event-tracking tracker AnalyticDataHelper sends through. Both write to the one
// analytics sink (platform/JsonLinesAnalyticsClient.h) with the services "social" and "tracking".
#include <memory>
#include <string>

#include "core/IAnalyticsTracker.h"
#include "core/StartupServices.h"
#include "platform/EventTrackingClient.h"
#include "platform/JsonLinesAnalyticsClient.h"

// Starts at the next frame step; logs "activate_app", "event" (by name) and "auto_log" lines.
class DesktopSocialAppClient : public ISocialAppClient {
public:
    explicit DesktopSocialAppClient(std::shared_ptr<platform::IAnalyticsSink> sink) : mSink(std::move(sink)) {}
    bool IsInitialized() const override { return mInitialized; }
    void Init(std::function<void()> onInitialized) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name) override;
    void SetAutoLogAppEventsEnabled(bool enabled) override;

private:
    std::shared_ptr<platform::IAnalyticsSink> mSink;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
    bool mInitialized = false;
};

// AnalyticDataHelper's events and user properties go to the event-tracking client, as JSON objects.
class EventTrackingTracker : public IAnalyticsTracker {
public:
    explicit EventTrackingTracker(std::shared_ptr<platform::IEventTrackingClient> client) : mClient(std::move(client)) {}
    void Track(const std::string& eventName, const AnalyticProperties& properties) override;
    void TrackFirst(const std::string& eventName, const AnalyticProperties& properties) override;
    void UserSet(const AnalyticProperties& properties) override;
    void UserSetOnce(const AnalyticProperties& properties) override;
    static nlohmann::json ToJson(const AnalyticProperties& properties);

private:
    std::shared_ptr<platform::IEventTrackingClient> mClient;
};
