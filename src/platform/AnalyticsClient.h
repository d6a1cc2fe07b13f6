#pragma once
// The analytics platform's client as the game sees it: one call per event, with the event's parameters in the
// order they were given and whether the attribution service gets a copy.
//
// The core's AnalyticHelper sends every event through the installed client. Until the app installs one (the
// desktop build installs JsonLinesAnalyticsClient at start-up), a RecordingAnalyticsClient keeps the events,
// so tests read what was sent.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// A boxed parameter value, as the callers hand them over.
using AnalyticsValue = std::variant<std::string, int32_t, int64_t, double, float, bool>;
// Parameters in insertion order; a name appears at most once (see AnalyticsParamsSet).
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

// The value stored under `name`, or null.
const AnalyticsValue* AnalyticsParamsFind(const AnalyticsParams& params, const std::string& name);
// Replaces the value under `name`, or appends it when absent.
void AnalyticsParamsSet(AnalyticsParams& params, const std::string& name, AnalyticsValue value);

class IAnalyticsClient {
public:
    virtual ~IAnalyticsClient() = default;
    // `params` null: an event without parameters.
    virtual void LogEvent(const std::string& name, const AnalyticsParams* params, bool toAttribution) = 0;
    // An event for the attribution service alone, its values already texts. A client without an attribution
    // leg drops it.
    virtual void LogAttributionEvent(const std::string& name, const std::map<std::string, std::string>& values) {}
};

// Keeps the events it is given, newest last, up to a bound (the oldest go first).
class RecordingAnalyticsClient : public IAnalyticsClient {
public:
    struct Event {
        std::string name;
        bool hasParams = false;
        AnalyticsParams params;
        bool toAttribution = false;
        bool attributionOnly = false;  // LogAttributionEvent: the texts are in params
    };
    explicit RecordingAnalyticsClient(size_t capacity = 512) : mCapacity(capacity) {}

    void LogEvent(const std::string& name, const AnalyticsParams* params, bool toAttribution) override {
        if (mCapacity == 0) return;
        if (mEvents.size() == mCapacity) mEvents.pop_front();
        mEvents.push_back({name, params != nullptr, params ? *params : AnalyticsParams{}, toAttribution, false});
    }
    void LogAttributionEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
        if (mCapacity == 0) return;
        if (mEvents.size() == mCapacity) mEvents.pop_front();
        AnalyticsParams texts;
        for (const auto& [key, value] : values) texts.emplace_back(key, value);
        mEvents.push_back({name, true, std::move(texts), true, true});
    }
    const std::deque<Event>& events() const { return mEvents; }
    // How many recorded events carry this name.
    int Count(const std::string& name) const {
        int n = 0;
        for (const Event& e : mEvents) n += e.name == name ? 1 : 0;
        return n;
    }
    void Clear() { mEvents.clear(); }

private:
    size_t mCapacity;
    std::deque<Event> mEvents;
};

}  // namespace platform
