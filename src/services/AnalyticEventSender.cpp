/*
 * Turns one named event into two differently typed deliveries: a parameter list that keeps its
 * numbers for the analytics platform, and a text map for the attribution service. LogEvent
 * converts for both legs and passes the second to LogAttributionEvent, which also takes ready-made
 * texts directly. Nothing is queued here, so the platform's readiness is judged afresh for each
 * event.
 */
#include "services/AnalyticEventSender.h"

#include "core/AnalyticHelper.h"
#include "core/log/GameLog.h"
#include "platform/JsonLinesAnalyticsClient.h"
#include "services/FirebaseSDK.h"

platform::AnalyticsParams AnalyticEventSender::PlatformParams(const platform::AnalyticsParams& params) {
    platform::AnalyticsParams out;
    out.reserve(params.size());
    for (const auto& [key, value] : params) {
        if (std::holds_alternative<double>(value) || std::holds_alternative<int64_t>(value))
            out.emplace_back(key, value);
        else
            out.emplace_back(key, AnalyticHelper::ValueText(value));
    }
    return out;
}

void AnalyticEventSender::LogEvent(const std::string& name, const platform::AnalyticsParams* params,
                                   bool toAttribution) {
    const bool ready = FirebaseSDK::Status() == FirebaseStatus::READY;
    if (GameLog::IsEnabled(EDebugLevel::Debug)) {
        // The replace handler swaps invalid UTF-8 for a substitute character; the default strict
        // handler would throw here, and the event would then reach neither service.
        const std::string shown = params ? platform::AnalyticsParamsJson(params)->dump(
                                               -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                                         : std::string("{}");
        GameLog::Debug("(AnalyticHelper) {0} {1} attribution {2}, platform ready {3}", name, shown, toAttribution, ready);
    }
    if (ready && mPlatform) {
        if (params) {
            const platform::AnalyticsParams converted = PlatformParams(*params);
            mPlatform->LogEvent(name, &converted, false);
        } else {
            mPlatform->LogEvent(name, nullptr, false);
        }
    }
    if (!toAttribution) return;
    std::map<std::string, std::string> texts;
    // A map holds one value per key, so a repeated key ends up with its last value here, while the
    // platform's list keeps both entries.
    if (params)
        for (const auto& [key, value] : *params) texts[key] = AnalyticHelper::ValueText(value);
    LogAttributionEvent(name, texts);
}

void AnalyticEventSender::LogAttributionEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    if (mAttribution) mAttribution->SendEvent(name, values);
}
