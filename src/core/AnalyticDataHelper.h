#pragma once
// Events and their properties for the event-tracking service.
//
//   AnalyticDataHelper::Track("unlock_item", {{"item_id", int64_t{4003}}, {"unlock_type", "ad"}});
//
// While tracking is switched on (the start value), Track writes the event name to the engine's log and hands
// the event to the installed tracker; switched off it does nothing. Until the services layer installs its
// tracker, an InMemoryAnalyticsTracker keeps the events. Engine::Reset switches tracking on and installs a
// fresh in-memory tracker. Main thread only.
#include <memory>
#include <string_view>

#include "core/IAnalyticsTracker.h"

class InMemoryAnalyticsTracker;

class AnalyticDataHelper {
public:
    static void Track(std::string_view eventName, const AnalyticProperties& properties = {});

    static bool IsTrackingOn();
    static void SetTrackingOn(bool on);

    // nullptr installs a fresh in-memory tracker.
    static void SetTracker(std::shared_ptr<IAnalyticsTracker> tracker);
    // The in-memory tracker while it is the installed one; nullptr after SetTracker with another.
    static InMemoryAnalyticsTracker* DefaultTracker();
};
