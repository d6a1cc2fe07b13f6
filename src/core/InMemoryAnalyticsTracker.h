#pragma once
// A tracker that keeps the events it is given, newest last, up to a bound (the oldest go first), and the user
// properties as the service would hold them.
#include <cstddef>
#include <deque>
#include <string>

#include "core/IAnalyticsTracker.h"

class InMemoryAnalyticsTracker : public IAnalyticsTracker {
public:
    struct Event {
        std::string name;
        AnalyticProperties properties;
        bool first = false;  // sent with TrackFirst
    };

    explicit InMemoryAnalyticsTracker(size_t capacity = 256) : mCapacity(capacity) {}

    void Track(const std::string& eventName, const AnalyticProperties& properties) override {
        Keep({eventName, properties, false});
    }
    void TrackFirst(const std::string& eventName, const AnalyticProperties& properties) override {
        Keep({eventName, properties, true});
    }
    void UserSet(const AnalyticProperties& properties) override {
        for (const auto& [key, value] : properties) mUser[key] = value;
    }
    void UserSetOnce(const AnalyticProperties& properties) override { mUser.insert(properties.begin(), properties.end()); }

    const std::deque<Event>& events() const { return mEvents; }
    const AnalyticProperties& userProperties() const { return mUser; }
    void Clear() { mEvents.clear(); }

private:
    void Keep(Event event) {
        if (mCapacity == 0) return;
        if (mEvents.size() == mCapacity) mEvents.pop_front();
        mEvents.push_back(std::move(event));
    }

    size_t mCapacity;
    std::deque<Event> mEvents;
    AnalyticProperties mUser;
};
