#include "core/AnalyticDataHelper.h"

#include <string>

#include "core/InMemoryAnalyticsTracker.h"
#include "engine/Log.h"
#include "engine/Loop.h"

namespace {

struct State {
    std::shared_ptr<IAnalyticsTracker> tracker;
    InMemoryAnalyticsTracker* defaults = nullptr;
    bool on = true;
    bool hooked = false;
};

void InstallDefaultTracker(State& s) {
    auto tracker = std::make_shared<InMemoryAnalyticsTracker>();
    s.defaults = tracker.get();
    s.tracker = std::move(tracker);
}

State& S() {
    static State s;
    if (!s.hooked) {
        s.hooked = true;
        engine::Engine::AddResetHook([] {
            S().on = true;
            InstallDefaultTracker(S());
        });
    }
    if (!s.tracker) InstallDefaultTracker(s);
    return s;
}

}  // namespace

void AnalyticDataHelper::Track(std::string_view eventName, const AnalyticProperties& properties) {
    State& s = S();
    if (!s.on) return;
    const std::string name(eventName);
    engine::Log::Info(name);
    auto tracker = s.tracker;  // a tracker that replaces itself while tracking stays alive for this call
    tracker->Track(name, properties);
}

bool AnalyticDataHelper::IsTrackingOn() { return S().on; }
void AnalyticDataHelper::SetTrackingOn(bool on) { S().on = on; }

void AnalyticDataHelper::SetTracker(std::shared_ptr<IAnalyticsTracker> tracker) {
    State& s = S();
    if (!tracker) {
        InstallDefaultTracker(s);
        return;
    }
    s.tracker = std::move(tracker);
    s.defaults = nullptr;
}

InMemoryAnalyticsTracker* AnalyticDataHelper::DefaultTracker() { return S().defaults; }
