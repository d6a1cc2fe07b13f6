#include "core/AnalyticHelper.h"

#include "core/ServiceSlot.h"
#include "core/log/GameLog.h"
#include "engine/core/AsciiText.h"

namespace {

using ClientSlot = ServiceSlot<platform::IAnalyticsClient, platform::RecordingAnalyticsClient>;

struct State {
    std::string location;
    int useType = 0;
};

State& S() {
    static State s;
    [[maybe_unused]] static const int resetHook = engine::Engine::AddResetHook([] { s = State{}; });
    return s;
}

ClientSlot& Slot() {
    static ClientSlot slot;
    return slot;
}

}  // namespace

void AnalyticHelper::FireEvent(std::string_view name, platform::AnalyticsParams* data, bool paged,
                               bool reportAttribution) {
    platform::AnalyticsParams local;
    platform::AnalyticsParams& params = data ? *data : local;
    platform::AnalyticsParamsSet(params, "u", static_cast<int32_t>(S().useType));
    if (paged && !S().location.empty() && !platform::AnalyticsParamsFind(params, "p"))
        params.emplace_back("p", engine::AsciiLower(S().location));
    const std::string event(name);
    GameLog::Debug("FireEvent {0} ({1} parameters, attribution {2})", event, static_cast<int>(params.size()),
                   reportAttribution);
    Slot().Get()->LogEvent(event, &params, reportAttribution);
}

void AnalyticHelper::FirstShowWndEvnet(std::string_view name) {
    const std::string event = "show_" + std::string(name) + "_first";
    GameLog::Debug("FireEvent {0}", event);
    Slot().Get()->LogEvent(event, nullptr, false);
}

void AnalyticHelper::SetCurrentLocation(std::string location) { S().location = std::move(location); }
const std::string& AnalyticHelper::CurrentLocation() { return S().location; }
void AnalyticHelper::SetUseType(int type) { S().useType = type; }
int AnalyticHelper::UseType() { return S().useType; }

void AnalyticHelper::SetClient(std::shared_ptr<platform::IAnalyticsClient> client) { Slot().Set(std::move(client)); }
std::shared_ptr<platform::IAnalyticsClient> AnalyticHelper::Client() { return Slot().Get(); }
platform::RecordingAnalyticsClient* AnalyticHelper::RecordingClient() { return Slot().DefaultService(); }
