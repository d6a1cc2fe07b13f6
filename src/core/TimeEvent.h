#pragma once
// One delayed or repeated action run by Timer on game (scaled) time.
#include <functional>

class TimeEvent {
public:
    TimeEvent(float _delay, std::function<void()> _action, int _times = 1, float _interval = 1.0f)
        : delay(_delay), action(std::move(_action)), times(_times), interval(_interval) {}

    // The next run is due `delayTime` seconds of game time from now.
    void SetExcuteTime(float delayTime);

    float delay;                  // wait before the first run
    std::function<void()> action; // may be empty
    int times;                    // runs left; negative repeats without end; 0 is refused by Timer
    float excuteTime = 0.0f;      // game time of the next run
    float interval;               // wait between runs after the first
};
