#pragma once
// A tracker that keeps the events it is given, newest last, up to a bound (the oldest go first).
#include <cstddef>
#include <deque>
#include <string>

#include "core/IAnalyticsTracker.h"

class InMemoryAnalyticsTracker : public IAnalyticsTracker {
public:
    struct Event {
        std::string name;
        AnalyticProperties properties;
    };

    explicit InMemoryAnalyticsTracker(size_t capacity = 256) : mCapacity(capacity) {}

    void Track(const std::string& eventName, const AnalyticProperties& properties) override {
        if (mCapacity == 0) return;
        if (mEvents.size() == mCapacity) mEvents.pop_front();
        mEvents.push_back({eventName, properties});
    }
    const std::deque<Event>& events() const { return mEvents; }
    void Clear() { mEvents.clear(); }

private:
    size_t mCapacity;
    std::deque<Event> mEvents;
};
