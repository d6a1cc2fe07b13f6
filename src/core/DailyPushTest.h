#pragma once
// The daily reminder scheduler's single instance, a component that lives across scene loads (the first access
// creates it when no scene object carries it):
//
//   DailyPushTest::Instance()->RePush();   // schedule the daily reminders again
//
// RePush hands the request to the installed scheduler. Until the services layer installs its own, a stand-in
// keeps (counts) the requests and says in the log that nothing was scheduled. Engine::Reset installs a fresh
// stand-in.
#include <memory>

#include "core/IDailyPushScheduler.h"
#include "core/MonoSingleton.h"

class InMemoryDailyPushScheduler : public IDailyPushScheduler {
public:
    void RePush() override;
    // The requests kept since this stand-in was installed.
    int rePushCount() const { return mRePushCount; }

private:
    int mRePushCount = 0;
};

class DailyPushTest : public MonoSingleton<DailyPushTest> {
public:
    void RePush();

    // nullptr installs a fresh stand-in.
    static void SetScheduler(std::shared_ptr<IDailyPushScheduler> scheduler);
    // The stand-in while it is the installed scheduler; nullptr after SetScheduler with another.
    static InMemoryDailyPushScheduler* DefaultScheduler();
};
