#pragma once
// The event-tracking service as the game sees it: named events with properties. The services layer installs
// the real sender; AnalyticDataHelper passes events to whichever tracker is installed.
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
};
