#pragma once
// The daily reminder scheduler (template component "DailyPushTest", on the persistent main object). It is
// the scheduler behind the core's DailyPushTest facade (core/DailyPushTest.h) while it lives, so the level
// rewards' DailyPushTest::Instance()->RePush() reaches it; a second one removes itself at creation.
//
// When it starts, and whenever the app regains focus more than 600 s of game time after the last
// scheduling began, it schedules again (lastTime = now, RePush). RePush stops a scheduling in progress and
// starts over: choose the schedule (four slots with every planet lit, six while one is still dark), wait
// 0.5 s, ask for the notification permission when it is missing (not waiting for the answer), wait 1.5 s,
// call the activity's "clearNotification", wait 1 s, then for each slot i "showNotification" with id i and
// wait 1 s. The texts rotate with the day of the month: slot i shows the title and text keys at position
// (day % slots + i) % slots, looked up in the current language. The waits are game time.
//
// A slot fires at hour:01:00 on the local calendar: today, or tomorrow when the current hour is at or past
// the slot's hour, plus the slot's extra days (calendar days, also across a clock change); the activity is
// given the whole milliseconds from now to then. Nothing the activity answers is read.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class DailyPushTestComponent : public engine::Behaviour {
public:
    static constexpr float kRePushSeconds = 600.0f;
    static inline engine::Ref<DailyPushTestComponent> instance;

    // The schedule in use (the four-slot one at creation).
    std::vector<std::string> titles;
    std::vector<std::string> contents;
    std::vector<int> hours;
    std::vector<int> days;
    // Game time at which the last scheduling began.
    float lastTime = -60000.0f;

    DailyPushTestComponent();

    // Stops a scheduling in progress and schedules anew.
    void RePush();
    // Schedules one reminder.
    void CheckAndPush(int id, const std::string& title, const std::string& content, int hour, int day);

    // The reminder key lists: the four-slot lists with every planet lit, else the six-slot ones.
    static const std::vector<std::string>& TitleKeys(bool everyPlanetLit);
    static const std::vector<std::string>& ContentKeys(bool everyPlanetLit);
    // The local fire time of a slot: hour:01:00 today, a calendar day later when `now` is at or past the
    // hour, plus `extraDays` calendar days.
    static engine::DateTime FireTime(const engine::DateTime& now, int hour, int extraDays);

    static void Register();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine Push();
    void ChooseSchedule();
    void RePushWhenDue();

    bool mInstalled = false;
};
