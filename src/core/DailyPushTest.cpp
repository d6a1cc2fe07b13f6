#include "core/DailyPushTest.h"

#include "core/ServiceSlot.h"
#include "core/log/GameLog.h"

namespace {

using SchedulerSlot = ServiceSlot<IDailyPushScheduler, InMemoryDailyPushScheduler>;

SchedulerSlot& Scheduler() {
    // Built on first use, so calls during static initialisation find it ready.
    static SchedulerSlot slot;
    return slot;
}

}  // namespace

void InMemoryDailyPushScheduler::RePush() {
    // Counted before logging, so the logged number includes this request.
    ++mRePushCount;
    GameLog::Info("DailyPush: no scheduler installed; request kept ({0} so far), no reminder was scheduled",
                  mRePushCount);
}

void DailyPushTest::RePush() {
    Scheduler().Get()->RePush();
}

void DailyPushTest::SetScheduler(std::shared_ptr<IDailyPushScheduler> scheduler) {
    Scheduler().Set(std::move(scheduler));
}

InMemoryDailyPushScheduler* DailyPushTest::DefaultScheduler() { return Scheduler().DefaultService(); }
