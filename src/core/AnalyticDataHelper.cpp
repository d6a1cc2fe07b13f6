#include "core/AnalyticDataHelper.h"

#include <string>

#include "core/InMemoryAnalyticsTracker.h"
#include "core/ServiceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"

namespace {

using TrackerSlot = ServiceSlot<IAnalyticsTracker, InMemoryAnalyticsTracker>;

TrackerSlot& Tracker() {
    static TrackerSlot slot;
    return slot;
}

bool& TrackingOn() {
    static bool on = true;
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] { TrackingOn() = true; });
        return true;
    }();
    (void)hooked;
    return on;
}

}  // namespace

void AnalyticDataHelper::Track(std::string_view eventName, const AnalyticProperties& properties) {
    if (!TrackingOn()) return;
    const std::string name(eventName);
    engine::Log::Info(name);
    Tracker().Get()->Track(name, properties);
}

bool AnalyticDataHelper::IsTrackingOn() { return TrackingOn(); }
void AnalyticDataHelper::SetTrackingOn(bool on) { TrackingOn() = on; }

void AnalyticDataHelper::SetTracker(std::shared_ptr<IAnalyticsTracker> tracker) { Tracker().Set(std::move(tracker)); }

InMemoryAnalyticsTracker* AnalyticDataHelper::DefaultTracker() { return Tracker().DefaultService(); }
