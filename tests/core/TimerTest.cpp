/*
 * Steps the engine loop by hand and checks when timer events run, how often, and what stays listed
 * afterwards. A test adds events, advances time with RunUntil or Frames, then reads counters
 * changed by the actions. Steps of 0.25 s add up exactly in floating point, which lets run times
 * be compared for equality. Daily refresh depends on the date instead, so its test replaces the
 * clock, and the last test covers the date comparison in Util alone.
 */
#include "core/Timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/Util.h"
#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "support/TestSupport.h"

namespace {

using engine::DateTime;

// The fixture hides the global class of the same name, which is why the timer itself is written
// ::Timer here.
class Timer : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        timer = ::Timer::Instance();
    }
    // Steps frames of `dt` seconds until game time reaches `until`.
    void RunUntil(double until, double dt = 0.25) {
        while (engine::Time::timeAsDouble() + 1e-9 < until) engine::Loop::StepWithDelta(dt);
    }
    ::Timer* timer = nullptr;
};

TEST_F(Timer, OneShotRunsOnceAfterItsDelay) {
    std::vector<float> runs;
    timer->AddTimeEvent(1.0f, [&] { runs.push_back(engine::Time::time()); });
    // Two steps of 0.25 s; the small tolerance in RunUntil keeps a rounding error from adding a
    // third.
    RunUntil(0.5);
    EXPECT_TRUE(runs.empty());
    RunUntil(3.0);
    EXPECT_EQ(runs, std::vector<float>({1.0f}));
    EXPECT_EQ(timer->TimeEventCount(), 0);
}

TEST_F(Timer, CountedRepeatsAtItsInterval) {
    std::vector<float> runs;
    // The delay is 0, but the first frame ends at 0.25, so that is the first run. The interval
    // counts from the run and not from the due time: 0.25 + 2 = 2.25, not 2.0.
    timer->AddTimeEvent(0.0f, [&] { runs.push_back(engine::Time::time()); }, 3, 2.0f);
    RunUntil(10.0);
    EXPECT_EQ(runs, std::vector<float>({0.25f, 2.25f, 4.25f}));
    EXPECT_EQ(timer->TimeEventCount(), 0);
}

TEST_F(Timer, EndlessRunsUntilRemoved) {
    int runs = 0;
    // A count of -1 means no limit. The test keeps the pointer because removal needs the event
    // itself.
    auto event = std::make_shared<TimeEvent>(0.0f, [&] { ++runs; }, -1, 1.0f);
    timer->AddTimeEvent(event);
    RunUntil(10.0);
    EXPECT_EQ(runs, 10);  // at 0.25, 1.25, ... 9.25
    timer->RemoveTimeEvent(event);
    RunUntil(20.0);
    EXPECT_EQ(runs, 10);
}

TEST_F(Timer, ZeroTimesIsRefusedAndEmptyActionsStillCountDown) {
    int runs = 0;
    timer->AddTimeEvent(0.0f, [&] { ++runs; }, 0);
    EXPECT_EQ(timer->TimeEventCount(), 0);
    // Calling an empty std::function throws, so the timer has to skip the call and still count: 2
    // to 1 at 0.25, then 1 to 0 and off the list at 0.75.
    auto silent = std::make_shared<TimeEvent>(0.0f, nullptr, 2, 0.5f);
    timer->AddTimeEvent(silent);
    RunUntil(0.25);
    EXPECT_EQ(silent->times, 1);
    RunUntil(0.75);
    EXPECT_EQ(silent->times, 0);
    EXPECT_EQ(timer->TimeEventCount(), 0);
    EXPECT_EQ(runs, 0);
}

TEST_F(Timer, ZeroTimeScaleHoldsEveryEvent) {
    int runs = 0;
    timer->AddTimeEvent(0.25f, [&] { ++runs; });
    engine::Time::SetTimeScale(0.0f);
    // 120 frames pass, yet game time stays at 0 and the event due at 0.25 waits. The single step
    // below then lands exactly on the due time, which is enough to run it.
    for (int i = 0; i < 120; ++i) engine::Loop::StepWithDelta(0.1);
    EXPECT_EQ(runs, 0);
    engine::Time::SetTimeScale(1.0f);
    engine::Loop::StepWithDelta(0.25);
    EXPECT_EQ(runs, 1);
}

TEST_F(Timer, EventAddedByAnActionWithNoDelayRunsInTheSameFrame) {
    std::vector<long long> frames;
    // The inner event joins the list while the timer is going through it, and must still be
    // reached in that pass: both entries show frame 1.
    timer->AddTimeEvent(0.0f, [&] {
        frames.push_back(engine::Time::frameCount());
        timer->AddTimeEvent(0.0f, [&] { frames.push_back(engine::Time::frameCount()); });
    });
    Frames(1);
    EXPECT_EQ(frames, std::vector<long long>({1, 1}));
}

// Three due events A, B, C (each counted twice) whose actions change the list in the first frame.
TEST_F(Timer, ActionsChangingTheListSkipAndRepeatNothing) {
    struct Case {
        const char* name;
        char actor;                 // whose action makes the change
        std::vector<char> removes;  // events it removes
        std::map<char, int> runs;   // runs in the first frame
        // Three events less the removed ones. Running once takes none off the list, since each
        // starts with a count of 2.
        int left;                   // events left afterwards
    };
    const Case cases[] = {
        {"a later event removes an earlier one", 'B', {'A'}, {{'A', 1}, {'B', 1}, {'C', 1}}, 2},
        {"an earlier event removes a later one", 'A', {'B'}, {{'A', 1}, {'B', 0}, {'C', 1}}, 2},
        {"an event removes itself", 'B', {'B'}, {{'A', 1}, {'B', 1}, {'C', 1}}, 2},
        {"an event removes itself and the first", 'B', {'A', 'B'}, {{'A', 1}, {'B', 1}, {'C', 1}}, 1},
        {"the last event removes all", 'C', {'A', 'B', 'C'}, {{'A', 1}, {'B', 1}, {'C', 1}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a relaunched engine, so the timer is fetched again instead of
        // using the fixture's pointer.
        Relaunch();
        ::Timer* t = ::Timer::Instance();
        std::map<char, int> runs;
        std::map<char, std::shared_ptr<TimeEvent>> events;
        for (char name : {'A', 'B', 'C'}) {
            // The name is captured by value because the loop variable changes; the rest are
            // references to locals of this case. The interval of 100 s keeps an event from coming
            // due twice within it.
            events[name] = std::make_shared<TimeEvent>(0.0f, [&, name] {
                ++runs[name];
                if (name != c.actor) return;
                for (char r : c.removes) t->RemoveTimeEvent(events[r]);
            }, 2, 100.0f);
            t->AddTimeEvent(events[name]);
        }
        Frames(1);
        // When A removes B, C moves up one place and must still run in this frame, while B must
        // not.
        for (char name : {'A', 'B', 'C'}) EXPECT_EQ(runs[name], c.runs.at(name)) << name;
        EXPECT_EQ(t->TimeEventCount(), c.left);
        // Every event that ran and is still listed counted down exactly once.
        for (char name : {'A', 'B', 'C'}) {
            bool removed = std::find(c.removes.begin(), c.removes.end(), name) != c.removes.end();
            if (runs[name] == 1 && !removed) {
                EXPECT_EQ(events[name]->times, 1) << name;
            }
        }
        events.clear();
    }
}

TEST_F(Timer, SameEventListedTwiceSharesItsState) {
    int runs = 0;
    // Both listings point to one object, so count and due time are common: one run takes 4 to 3
    // and makes both wait another second.
    auto event = std::make_shared<TimeEvent>(0.0f, [&] { ++runs; }, 4, 1.0f);
    timer->AddTimeEvent(event);
    timer->AddTimeEvent(event);
    // Each run of the first slot moves the shared due time on, so the second slot keeps waiting.
    Frames(1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(event->times, 3);
    RunUntil(1.5);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(event->times, 2);
    // Removal takes out one listing, not both.
    timer->RemoveTimeEvent(event);
    EXPECT_EQ(timer->TimeEventCount(), 1);
}

// Holds the add time that the timer stamps on it and counts its refreshes.
class DailyListener : public IDailyRefresh {
public:
    DateTime AddTime() const override { return mAdded; }
    void SetAddTime(DateTime time) override { mAdded = time; }
    void OnDailyRefresh() override { ++refreshes; }
    int refreshes = 0;

private:
    DateTime mAdded;
};

TEST_F(Timer, DailyListenerFiresOnceOnALaterDate) {
    // Noon today on the local clock, as UTC ticks.
    int64_t now = DateTime::UtcNow().Ticks();
    DateTime local = DateTime(now, engine::DateTimeKind::Utc).ToLocalTime();
    // Local midnight plus 12 hours. At 15:30 this goes back 15.5 hours and forward 12. Starting at
    // noon, a minute more stays on the same date and a day more reaches the next, whatever the
    // hour or time zone of the test run.
    int64_t noon = now - local.TimeOfDayTicks() + 12 * DateTime::TicksPerHour;
    int64_t clock = noon;
    DateTime::SetClock([&] { return clock; });

    auto listener = std::make_shared<DailyListener>();
    timer->AddDailyRefreshEvent(listener);
    timer->AddDailyRefreshEvent(listener);  // already listed
    EXPECT_EQ(timer->DailyRefreshCount(), 1);
    // Exact equality works because the replaced clock stands still between the two readings.
    EXPECT_EQ(listener->AddTime(), DateTime::Now());

    clock += DateTime::TicksPerMinute;
    Frames(3);
    EXPECT_EQ(listener->refreshes, 0);
    clock += DateTime::TicksPerDay;
    // Three frames on the later date give one refresh, since the listener leaves the list when it
    // fires.
    Frames(3);
    EXPECT_EQ(listener->refreshes, 1);
    EXPECT_EQ(timer->DailyRefreshCount(), 0);
}

// Only the calendar date counts: two minutes across midnight are a newer day, almost 24 hours
// within one date are not. The month and year rows rule out comparing day numbers alone, as 1
// February is newer than 31 January although 1 is less than 31.
TEST(Util, IsNewerDay) {
    struct Case {
        DateTime time0, time1;
        bool expected;
    };
    const Case cases[] = {
        {DateTime(2024, 5, 2, 0, 1, 0), DateTime(2024, 5, 1, 23, 59, 0), true},
        {DateTime(2024, 5, 1, 0, 1, 0), DateTime(2024, 5, 1, 23, 59, 0), false},
        {DateTime(2024, 5, 1, 23, 59, 0), DateTime(2024, 5, 1, 0, 1, 0), false},
        {DateTime(2024, 2, 1), DateTime(2024, 1, 31), true},
        {DateTime(2024, 1, 31), DateTime(2024, 2, 1), false},
        {DateTime(2025, 1, 1), DateTime(2024, 12, 31, 23, 0, 0), true},
        {DateTime(2024, 3, 1), DateTime(2024, 3, 1), false},
    };
    for (const Case& c : cases) EXPECT_EQ(Util::IsNewerDay(c.time0, c.time1), c.expected);
}

}  // namespace
