#include "core/DailyPushTest.h"

#include "core/log/GameLog.h"
#include "engine/Loop.h"

namespace {

struct State {
    std::shared_ptr<IDailyPushScheduler> scheduler;
    InMemoryDailyPushScheduler* defaults = nullptr;
    bool hooked = false;
};

void InstallDefaultScheduler(State& s) {
    auto scheduler = std::make_shared<InMemoryDailyPushScheduler>();
    s.defaults = scheduler.get();
    s.scheduler = std::move(scheduler);
}

State& S() {
    static State s;
    if (!s.hooked) {
        s.hooked = true;
        engine::Engine::AddResetHook([] { InstallDefaultScheduler(S()); });
    }
    if (!s.scheduler) InstallDefaultScheduler(s);
    return s;
}

}  // namespace

void InMemoryDailyPushScheduler::RePush() {
    ++mRePushCount;
    GameLog::Info("DailyPush: daily reminders scheduled again ({0})", mRePushCount);
}

DailyPushTest* DailyPushTest::Instance() {
    static DailyPushTest instance;
    return &instance;
}

void DailyPushTest::RePush() {
    auto scheduler = S().scheduler;
    scheduler->RePush();
}

void DailyPushTest::SetScheduler(std::shared_ptr<IDailyPushScheduler> scheduler) {
    State& s = S();
    if (!scheduler) {
        InstallDefaultScheduler(s);
        return;
    }
    s.scheduler = std::move(scheduler);
    s.defaults = nullptr;
}

InMemoryDailyPushScheduler* DailyPushTest::DefaultScheduler() { return S().defaults; }
