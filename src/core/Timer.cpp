#include "core/Timer.h"

#include <algorithm>

#include "core/Util.h"
#include "engine/core/Time.h"

void TimeEvent::SetExcuteTime(float delayTime) { excuteTime = engine::Time::time() + delayTime; }

void Timer::AddTimeEvent(std::shared_ptr<TimeEvent> timeEvent) {
    if (!timeEvent || timeEvent->times == 0) return;
    timeEvent->SetExcuteTime(timeEvent->delay);
    timeEventList.push_back({std::move(timeEvent), mNextSlotId++, 0});
}

void Timer::AddTimeEvent(float _delay, std::function<void()> _action, int _times, float _interval) {
    AddTimeEvent(std::make_shared<TimeEvent>(_delay, std::move(_action), _times, _interval));
}

void Timer::RemoveTimeEvent(const std::shared_ptr<TimeEvent>& timeEvent) {
    auto it = std::find_if(timeEventList.begin(), timeEventList.end(),
                           [&](const Slot& s) { return s.event == timeEvent; });
    if (it != timeEventList.end()) timeEventList.erase(it);
}

void Timer::AddDailyRefreshEvent(std::shared_ptr<IDailyRefresh> listener) {
    if (!listener) return;
    if (std::find(dailyRefreshList.begin(), dailyRefreshList.end(), listener) != dailyRefreshList.end()) return;
    listener->SetAddTime(engine::DateTime::Now());
    dailyRefreshList.push_back(std::move(listener));
}

void Timer::RemoveDailyRefreshEvent(const std::shared_ptr<IDailyRefresh>& listener) {
    auto it = std::find(dailyRefreshList.begin(), dailyRefreshList.end(), listener);
    if (it != dailyRefreshList.end()) dailyRefreshList.erase(it);
}

void Timer::Update() {
    RunTimeEvents();
    RunDailyRefresh();
}

void Timer::RunTimeEvents() {
    // Each slot reached in this step is stamped. Adds only append and removals keep the order, so the stamped
    // slots always form the front of the list, whatever an action changes.
    const uint64_t step = ++mStep;
    size_t i = 0;
    while (i < timeEventList.size()) {
        Slot& slot = timeEventList[i];
        slot.visited = step;
        if (engine::Time::time() < slot.event->excuteTime) {
            ++i;
            continue;
        }
        std::shared_ptr<TimeEvent> event = slot.event;
        const uint64_t id = slot.id;
        if (event->action) {
            event->action();
            // Find this slot again: it is the last stamped one, unless the action removed it.
            size_t end = std::min(i + 1, timeEventList.size());
            while (end > 0 && timeEventList[end - 1].visited != step) --end;
            if (end == 0 || timeEventList[end - 1].id != id) {
                i = end;
                continue;
            }
            i = end - 1;
        }
        // Endless events (negative counts) stay negative.
        if (event->times > 0) --event->times;
        if (event->times != 0) {
            event->excuteTime = engine::Time::time() + event->interval;
            ++i;
        } else {
            timeEventList.erase(timeEventList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void Timer::RunDailyRefresh() {
    if (dailyRefreshList.empty()) return;
    engine::DateTime now = engine::DateTime::Now();
    auto listeners = dailyRefreshList;  // listeners may add or remove listeners
    for (auto& listener : listeners) {
        auto it = std::find(dailyRefreshList.begin(), dailyRefreshList.end(), listener);
        if (it == dailyRefreshList.end() || !Util::IsNewerDay(now, listener->AddTime())) continue;
        dailyRefreshList.erase(it);  // fires once; it must be added again to wait for the next day
        listener->OnDailyRefresh();
    }
}
