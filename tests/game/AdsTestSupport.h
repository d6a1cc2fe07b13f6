#pragma once
// What the ad tests read back: a requester that counts its rewards, and the events that reached the analytics
// recording client (FireEvent) and the in-memory event tracker (Track).
#include <string>

#include "core/AnalyticDataHelper.h"
#include "core/AnalyticHelper.h"
#include "core/InMemoryAnalyticsTracker.h"
#include "game/IAdRewarded.h"

namespace adstest {

class Requester : public IAdRewarded {
public:
    void OnAdRewarded() override { ++rewards; }
    int rewards = 0;
};

inline int Fired(const std::string& name) { return AnalyticHelper::RecordingClient()->Count(name); }

// The text parameter `key` of the last fired `name`; empty when there is none.
inline std::string FiredText(const std::string& name, const std::string& key) {
    const auto& events = AnalyticHelper::RecordingClient()->events();
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        if (it->name != name) continue;
        for (const auto& [k, value] : it->params)
            if (k == key) return std::get<std::string>(value);
        return {};
    }
    return {};
}

inline int Tracked(const std::string& name) {
    int n = 0;
    for (const auto& e : AnalyticDataHelper::DefaultTracker()->events()) n += e.name == name ? 1 : 0;
    return n;
}

// The last tracked `name`'s properties; empty when there is none.
inline AnalyticProperties LastTracked(const std::string& name) {
    const auto& events = AnalyticDataHelper::DefaultTracker()->events();
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->name == name) return it->properties;
    return {};
}

}  // namespace adstest
