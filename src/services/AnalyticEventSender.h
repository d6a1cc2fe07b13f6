#pragma once
// The sender behind AnalyticHelper (its LogEventBase): every event is logged at debug level with its
// parameters as JSON; the analytics platform gets it only while FirebaseSDK is READY (not kept meanwhile),
// with a double as a floating-point parameter, a 64-bit integer as an integer parameter and every other value
// as its text (AnalyticHelper::ValueText: 0 -> "0", true -> "True"); the attribution service gets it, when the
// caller asks, with every value as its text, whatever the platform's readiness.
#include <memory>

#include "platform/AnalyticsClient.h"
#include "platform/AttributionClient.h"

class AnalyticEventSender : public platform::IAnalyticsClient {
public:
    AnalyticEventSender(std::shared_ptr<platform::IAnalyticsClient> platformEvents,
                        std::shared_ptr<platform::IAttributionClient> attribution)
        : mPlatform(std::move(platformEvents)), mAttribution(std::move(attribution)) {}

    void LogEvent(const std::string& name, const platform::AnalyticsParams* params, bool toAttribution) override;
    void LogAttributionEvent(const std::string& name, const std::map<std::string, std::string>& values) override;

    // The parameter list the analytics platform takes, in the given order.
    static platform::AnalyticsParams PlatformParams(const platform::AnalyticsParams& params);

private:
    std::shared_ptr<platform::IAnalyticsClient> mPlatform;
    std::shared_ptr<platform::IAttributionClient> mAttribution;
};
