#pragma once
// Runs delayed and repeated actions on game time, and daily listeners, once per frame.
//
//   auto blink = std::make_shared<TimeEvent>(0.5f, [] { ... }, -1, 0.5f);   // every 0.5 s until removed
//   Timer::Instance()->AddTimeEvent(blink);
//   ...
//   Timer::Instance()->RemoveTimeEvent(blink);
//
// Events run in the order they were added. A due event runs once per frame however late the frame is; its
// next run is due `interval` seconds after that run. Game time follows the time scale, so a time scale of 0
// holds every event.
//
// Actions may add and remove events while the events run: an event added with no delay runs in the same
// frame, a removed one that has not run yet does not run, and no other event is skipped or run twice.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/IDailyRefresh.h"
#include "core/MonoSingleton.h"
#include "core/TimeEvent.h"

class Timer : public MonoSingleton<Timer> {
public:
    // Refused when its `times` is 0; else due `delay` seconds from now and appended (an event may stand in the
    // list more than once).
    void AddTimeEvent(std::shared_ptr<TimeEvent> timeEvent);
    void AddTimeEvent(float _delay, std::function<void()> _action, int _times = 1, float _interval = 1.0f);
    // Removes the first occurrence, if any.
    void RemoveTimeEvent(const std::shared_ptr<TimeEvent>& timeEvent);
    void AddDailyRefreshEvent(std::shared_ptr<IDailyRefresh> listener);
    void RemoveDailyRefreshEvent(const std::shared_ptr<IDailyRefresh>& listener);

    int TimeEventCount() const { return static_cast<int>(timeEventList.size()); }
    int DailyRefreshCount() const { return static_cast<int>(dailyRefreshList.size()); }

protected:
    void Update() override;

private:
    struct Slot {
        std::shared_ptr<TimeEvent> event;
        uint64_t id;
        uint64_t visited;  // the step that last reached this slot
    };
    void RunTimeEvents();
    void RunDailyRefresh();

    std::vector<Slot> timeEventList;
    std::vector<std::shared_ptr<IDailyRefresh>> dailyRefreshList;
    uint64_t mNextSlotId = 1;
    uint64_t mStep = 0;
};
