#pragma once
// The event-tracking service as the game sees it: named events with properties, first-time events and user
// properties (set, or set once). The services layer installs the real sender; AnalyticDataHelper passes
// events to whichever tracker is installed.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

using AnalyticValue = std::variant<int64_t, double, bool, std::string>;
using AnalyticProperties = std::map<std::string, AnalyticValue>;

class IAnalyticsTracker {
public:
    virtual ~IAnalyticsTracker() = default;
    virtual void Track(const std::string& eventName, const AnalyticProperties& properties) = 0;
    // An event the service counts once per device.
    virtual void TrackFirst(const std::string& eventName, const AnalyticProperties& properties) {
        Track(eventName, properties);
    }
    virtual void UserSet(const AnalyticProperties& properties) {}
    // Only the properties the user does not have yet.
    virtual void UserSetOnce(const AnalyticProperties& properties) {}
};
