#pragma once
// The daily reminder scheduler's single instance, as the data layer reaches it:
//
//   DailyPushTest::Instance()->RePush();   // schedule the daily reminders again
//
// RePush hands the request to the installed scheduler. Until the services layer installs its own, an
// in-memory scheduler counts the requests and logs each one. Engine::Reset installs a fresh one.
#include <memory>

#include "core/IDailyPushScheduler.h"

class InMemoryDailyPushScheduler : public IDailyPushScheduler {
public:
    void RePush() override;
    int rePushCount() const { return mRePushCount; }

private:
    int mRePushCount = 0;
};

class DailyPushTest {
public:
    static DailyPushTest* Instance();

    void RePush();

    // nullptr installs a fresh in-memory scheduler.
    static void SetScheduler(std::shared_ptr<IDailyPushScheduler> scheduler);
    // The in-memory scheduler while it is the installed one; nullptr after SetScheduler with another.
    static InMemoryDailyPushScheduler* DefaultScheduler();
};
