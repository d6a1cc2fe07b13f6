/*
 * Turns social and tracking calls into analytics output. Each logging call of the social client
 * writes one timestamped record to the sink, while the tracker converts its property map to a JSON
 * object and passes it to the event-tracking client. Only Init is deferred, through the worker
 * queue.
 */
#include "services/DesktopAnalyticsServices.h"

#include <utility>

#include "engine/core/WorkerQueue.h"

void DesktopSocialAppClient::Init(std::function<void()> onInitialized) {
    // The queued callback captures this, so it needs a sign that the client still exists. The
    // client holds the one strong reference to the flag, which therefore expires with it.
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

nlohmann::json EventTrackingTracker::ToJson(const AnalyticProperties& properties) {
    nlohmann::json object = nlohmann::json::object();
    // Visiting the variant stores each value under its own JSON type, so a number is not turned
    // into text. Empty properties give {} and not null.
    for (const auto& [key, value] : properties) std::visit([&object, &key](const auto& v) { object[key] = v; }, value);
    return object;
}

void EventTrackingTracker::Track(const std::string& eventName, const AnalyticProperties& properties) {
    mClient->Track(eventName, ToJson(properties));
}

void EventTrackingTracker::TrackFirst(const std::string& eventName, const AnalyticProperties& properties) {
    mClient->TrackFirst(eventName, ToJson(properties), "");
}

void EventTrackingTracker::UserSet(const AnalyticProperties& properties) { mClient->UserSet(ToJson(properties)); }

void EventTrackingTracker::UserSetOnce(const AnalyticProperties& properties) { mClient->UserSetOnce(ToJson(properties)); }
