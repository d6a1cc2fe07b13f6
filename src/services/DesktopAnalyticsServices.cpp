#include "services/DesktopAnalyticsServices.h"

#include <utility>

#include "engine/core/WorkerQueue.h"

void DesktopSocialAppClient::Init(std::function<void()> onInitialized) {
    std::weak_ptr<bool> alive = mAlive;
    engine::WorkerQueue::Post({}, [this, alive, onInitialized = std::move(onInitialized)] {
        if (alive.expired()) return;
        mInitialized = true;
        if (onInitialized) onInitialized();
    });
}

void DesktopSocialAppClient::ActivateApp() {
    mSink->Write({platform::JsonLinesAnalyticsClient::NowMs(), "social", "activate_app", "", std::nullopt});
}

void DesktopSocialAppClient::LogAppEvent(const std::string& name) {
    mSink->Write({platform::JsonLinesAnalyticsClient::NowMs(), "social", "event", name, std::nullopt});
}

void DesktopSocialAppClient::SetAutoLogAppEventsEnabled(bool enabled) {
    mSink->Write({platform::JsonLinesAnalyticsClient::NowMs(), "social", "auto_log", "",
                  nlohmann::ordered_json{{"enabled", enabled}}});
}

void EventTrackingTracker::Track(const std::string& eventName, const AnalyticProperties& properties) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : properties) std::visit([&object, &key](const auto& v) { object[key] = v; }, value);
    mClient->Track(eventName, object);
}
