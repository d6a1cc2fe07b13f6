// The daily reminder scheduler, read back from the desktop schedule file: which ids, texts and local fire
// times each scheduling leaves, when a focus change schedules again, and the facade's requests.
#include "services/DailyPushTestComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReminderFixture.h"
#include "core/DailyPushTest.h"
#include "data/DataManager.h"
#include "data/tables/LevelManager.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "game/MainScript.h"
#include "platform/RuntimePermissions.h"

namespace {

using Strings = std::vector<std::string>;

// Places the scheduler on an object of its own and steps game time through its scheduling, which
// clears the old entries first and then sends one slot at a time. Tests that look too early
// therefore see a partial schedule.
class DailyPushTestComponentTest : public testsupport::ReminderTest {
protected:
    DailyPushTestComponent* Place() {
        return engine::GameObject::Create("Reminders")->AddComponent<DailyPushTestComponent>();
    }
    // Each scheduling clears the activity's notifications once, so this count tells how many have
    // got that far.
    static int Clears() { return platform::AndroidBridge::currentActivity()->calls("clearNotification"); }
    // One whole scheduling of six slots takes 9 s of game time.
    static constexpr double kWholeScheduling = 9.5;
};

// Even ids are noon slots and odd ids evening slots, each pair a day after the one before; a slot
// whose hour has come moves its whole series on by a day. The first text follows the day of the
// month modulo the number of texts: 7 mod 4 = 3 gives T4, 7 mod 6 = 1 gives the second entry of
// the longer list, T1, and 28 mod 4 = 0 gives T1. In Berlin the clocks change on 29 March 2026, so
// adding 24 hours instead of a calendar day would give 13:01.
TEST_F(DailyPushTestComponentTest, EachSchedulingRotatesTheTextsAndPlacesTheSlotsOnTheLocalCalendar) {
    struct Case {
        const char* what;
        const char* tz;
        int day, hour, minute, second;
        bool everyPlanetLit;
        Strings expected;  // id, title, day of the month / local time
    } cases[] = {
        {"10:00 on the 7th, every planet lit: offset 3 of 4", "UTC", 7, 10, 0, 0, true,
         {"0 T4 7/12:01:00.000", "1 T1 7/18:01:00.000", "2 T2 8/12:01:00.000", "3 T3 8/18:01:00.000"}},
        {"12:00:30: the noon slot goes to tomorrow", "UTC", 7, 12, 0, 30, true,
         {"0 T4 8/12:01:00.000", "1 T1 7/18:01:00.000", "2 T2 9/12:01:00.000", "3 T3 8/18:01:00.000"}},
        {"13:00 on the 7th with a dark planet: offset 1 of 6", "UTC", 7, 13, 0, 0, false,
         {"0 T1 8/12:01:00.000", "1 T6 7/18:01:00.000", "2 T2 9/12:01:00.000", "3 T3 8/18:01:00.000",
          "4 T4 10/12:01:00.000", "5 T5 9/18:01:00.000"}},
        {"an added day is a calendar day across the spring clock change", "Europe/Berlin", 28, 10, 0, 0, true,
         {"0 T1 28/12:01:00.000", "1 T2 28/18:01:00.000", "2 T3 29/12:01:00.000", "3 T4 29/18:01:00.000"}},
    };
    for (const Case& c : cases) {
        // The zone has to be in place before the clock is set, because SetLocalNow takes local
        // time.
        testsupport::ScopedEnv zone("TZ", c.tz);
        SetLocalNow(2026, 3, c.day, c.hour, c.minute, c.second);
        DataManager::SetIsPlanetALLUnlock(c.everyPlanetLit ? 1 : 0);
        DailyPushTestComponent* scheduler = Place();
        GameSeconds(kWholeScheduling);
        EXPECT_EQ(Described(true), c.expected) << c.what;
        engine::Object::DestroyImmediate(scheduler->gameObject());
        platform::AndroidBridge::currentActivity()->Call("clearNotification");
    }
}

TEST_F(DailyPushTestComponentTest, AFocusRegainedMoreThanTenMinutesAfterTheLastSchedulingSchedulesAgain) {
    DailyPushTestComponent* scheduler = Place();
    Frames(1);
    const float first = scheduler->lastTime;
    EXPECT_GE(first, 0.0f) << "the first start always schedules";
    GameSeconds(kWholeScheduling);
    EXPECT_EQ(Clears(), 1);
    EXPECT_EQ(ReadSchedule(true).size(), 6u);

    GameSeconds(5 * 60, 60.0f);
    engine::Application::SetFocused(false);
    engine::Application::SetFocused(true);
    GameSeconds(kWholeScheduling);
    EXPECT_EQ(Clears(), 1) << "5 minutes after: nothing";
    EXPECT_EQ(scheduler->lastTime, first);

    // The total is now about 9.5 + 300 + 9.5 + 360 = 679 s since the first scheduling, past the
    // ten-minute limit; at the earlier focus change it was about 310 s.
    GameSeconds(6 * 60, 60.0f);
    engine::Application::SetFocused(false);
    engine::Application::SetFocused(true);
    // Read before another frame runs, so lastTime is written when the focus returns and not when
    // the scheduling ends.
    EXPECT_GT(scheduler->lastTime, 660.0f);
    GameSeconds(kWholeScheduling);
    EXPECT_EQ(Clears(), 2) << "11 minutes after: scheduled again";
    EXPECT_EQ(ReadSchedule(true).size(), 6u);
}

TEST_F(DailyPushTestComponentTest, LightingTheLastPlanetSchedulesFourSlotsAndTheTwoExtraIdsGo) {
    // A single level with a StarCount of 0 is enough for SettleLevelReward() to set the
    // all-unlocked flag.
    Ship("Tables/LevelData.txt", datatest::TableText("Level\tStarCount", {"1\t0"}));
    Place();
    GameSeconds(kWholeScheduling);
    ASSERT_EQ(ReadSchedule(true).size(), 6u);

    LevelManager::Instance()->Init();
    LevelManager::Instance()->SettleLevelReward();
    EXPECT_EQ(DataManager::IsPlanetALLUnlock(), 1);
    GameSeconds(kWholeScheduling);
    EXPECT_EQ(Described(true), (Strings{"0 T4 7/12:01:00.000", "1 T1 7/18:01:00.000", "2 T2 8/12:01:00.000",
                                        "3 T3 8/18:01:00.000"}));
    EXPECT_EQ(DailyPushTest::DefaultScheduler(), nullptr) << "the level rewards reached this scheduler";
}

TEST_F(DailyPushTestComponentTest, ARePushDuringASchedulingStopsItAndStartsOver) {
    Place();
    GameSeconds(4.5);  // cleared at 2 s, ids 0 and 1 sent at 3 s and 4 s
    ASSERT_EQ(ReadSchedule(true).size(), 2u);
    DataManager::SetIsPlanetALLUnlock(1);
    DailyPushTest::Instance()->RePush();
    // The new scheduling clears after 2 s and sends its first slot after 3 s, so 2.6 s falls
    // between the two and the schedule must be empty. Had the old one gone on, it would have
    // reached 7.1 s and left entries behind.
    GameSeconds(2.6);  // the new scheduling has cleared; the old one would have sent ids 2 to 4 by now
    EXPECT_EQ(Clears(), 2);
    EXPECT_TRUE(ReadSchedule(true).empty());
    GameSeconds(kWholeScheduling);
    EXPECT_EQ(ReadSchedule(true).size(), 4u);
}

TEST_F(DailyPushTestComponentTest, AMissingPermissionIsAskedForAndARefusalStopsNothing) {
    const char* permission = platform::RuntimePermissions::kPostNotifications;
    Place();
    GameSeconds(kWholeScheduling);
    EXPECT_EQ(platform::RuntimePermissions::requestCount(permission), 0) << "granted: not asked";

    // The first call takes the permission away, the second fixes the answer to the request as a
    // refusal. The scheduling must still clear and send its six slots.
    platform::RuntimePermissions::SetGranted(permission, false);
    platform::RuntimePermissions::SetRequestAnswer(permission, false);
    DailyPushTest::Instance()->RePush();
    GameSeconds(kWholeScheduling);
    EXPECT_EQ(platform::RuntimePermissions::requestCount(permission), 1);
    EXPECT_EQ(Clears(), 2);
    EXPECT_EQ(ReadSchedule(true).size(), 6u);
}

// While one component lives, adding another yields null and leaves the instance as it was. Once it
// is destroyed, RePush() goes to a default scheduler, which is why other tests take a null
// DefaultScheduler() as proof that the component got the request.
TEST_F(DailyPushTestComponentTest, OneSchedulerAtATimeAndTheFacadeFallsBackWhenItGoes) {
    DailyPushTestComponent* scheduler = Place();
    EXPECT_EQ(engine::GameObject::Create("second")->AddComponent<DailyPushTestComponent>(), nullptr);
    EXPECT_EQ(DailyPushTestComponent::instance.get(), scheduler);
    engine::Object::DestroyImmediate(scheduler->gameObject());
    DailyPushTest::Instance()->RePush();
    ASSERT_NE(DailyPushTest::DefaultScheduler(), nullptr);
    EXPECT_EQ(DailyPushTest::DefaultScheduler()->rePushCount(), 1);
}

// The persistent main object of the shipped content carries the scheduler once the services are installed.
class DailyPushTestPlacementTest : public testsupport::EngineTest {};

TEST_F(DailyPushTestPlacementTest, ThePersistentMainObjectCarriesTheScheduler) {
    // Installed before the main object is fetched, so that the scheduler is already part of it
    // when it is looked up.
    EngagementServices::Install({});
    ::MainScript* main = ::MainScript::Instance();
    ASSERT_NE(main, nullptr);
    EXPECT_NE(main->GetComponent<DailyPushTestComponent>(), nullptr);
    EXPECT_EQ(DailyPushTest::DefaultScheduler(), nullptr);
}

}  // namespace
