#pragma once
// The daily reminder scheduler as the game sees it. The services layer installs the real one (it stops its
// running scheduling and schedules the daily reminders again); DailyPushTest passes requests to it.
class IDailyPushScheduler {
public:
    virtual ~IDailyPushScheduler() = default;
    virtual void RePush() = 0;
};
