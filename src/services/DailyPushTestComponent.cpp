/*
 * Turns parallel lists of text keys, hours and extra days into timed requests to the Android
 * activity. Start and a regained focus pass a time check first, while a request through the core
 * facade does not; both then restart one coroutine, Push, which picks the lists, clears the
 * earlier reminders and sends one reminder per slot. Awake claims the single instance and puts a
 * forwarder in the facade, and OnDestroy takes both back. The coroutine reads the lists from the
 * members, so two runs must not overlap.
 */
#include "services/DailyPushTestComponent.h"

#include "core/DailyPushTest.h"
#include "core/IDailyPushScheduler.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/UILocalization.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "platform/AndroidBridge.h"
#include "platform/RuntimePermissions.h"

namespace {

const std::vector<std::string> kFourTitles{"push_1_title", "push_2_title", "push_3_title", "push_4_title"};
const std::vector<std::string> kFourContents{"push_1_des", "push_2_des", "push_3_des", "push_4_des"};
// Hours and days belong to the slot, while the texts rotate over the slots. Slot 2 is hour 12 with
// one extra day: at 10:00 on the 5th it fires on the 6th at 12:01, whichever text it carries.
const std::vector<int> kFourHours{12, 18, 12, 18};
const std::vector<int> kFourDays{0, 0, 1, 1};
const std::vector<std::string> kSixTitles{"push_5_title", "push_1_title", "push_6_title",
                                          "push_2_title", "push_3_title", "push_4_title"};
const std::vector<std::string> kSixContents{"push_5_des", "push_1_des", "push_6_des",
                                            "push_2_des", "push_3_des", "push_4_des"};
const std::vector<int> kSixHours{12, 18, 12, 18, 12, 18};
const std::vector<int> kSixDays{0, 0, 1, 1, 2, 2};

// The core facade's requests, passed on to the component while it lives.
class Forwarder : public IDailyPushScheduler {
public:
    explicit Forwarder(DailyPushTestComponent* target) : mTarget(target) {}
    // Skips the 600 s check and leaves lastTime alone, so a request from the core neither waits
    // for the focus timing nor postpones it.
    void RePush() override {
        if (mTarget) mTarget->RePush();
        else GameLog::Warn("DailyPush: the scheduler is gone; no reminder was scheduled");
    }

private:
    engine::Ref<DailyPushTestComponent> mTarget;
};

}  // namespace

DailyPushTestComponent::DailyPushTestComponent()
    : titles(kFourTitles), contents(kFourContents), hours(kFourHours), days(kFourDays) {}

void DailyPushTestComponent::Register() {
    engine::ComponentRegistry::Add<DailyPushTestComponent>("DailyPushTest");
}

const std::vector<std::string>& DailyPushTestComponent::TitleKeys(bool everyPlanetLit) {
    return everyPlanetLit ? kFourTitles : kSixTitles;
}

const std::vector<std::string>& DailyPushTestComponent::ContentKeys(bool everyPlanetLit) {
    return everyPlanetLit ? kFourContents : kSixContents;
}

engine::DateTime DailyPushTestComponent::FireTime(const engine::DateTime& now, int hour, int extraDays) {
    // Local wall-clock ticks: adding a day's ticks moves to the same time on the next calendar day.
    engine::DateTime fire(now.Year(), now.Month(), now.Day(), hour, 1, 0, 0, engine::DateTimeKind::Local);
    // Only the hour is compared, so at 12:00:30 a 12 o'clock slot already moves to tomorrow. At
    // 17:30 on the 5th with one extra day, hour 18 gives the 6th at 18:01 and hour 12 gives the
    // 7th at 12:01.
    if (now.Hour() >= hour) fire = fire.AddDays(1);
    if (extraDays > 0) fire = fire.AddDays(extraDays);
    return fire;
}

void DailyPushTestComponent::Awake() {
    if (instance && instance.get() != this) {
        GameLog::Error("DailyPush: a second scheduler was added to {0}; it removes itself", gameObject()->name());
        engine::Object::DestroyImmediate(this);
        return;
    }
    instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
    DailyPushTest::SetScheduler(std::make_shared<Forwarder>(this));
    mInstalled = true;
}

void DailyPushTestComponent::OnDestroy() {
    // A duplicate leaves Awake before mInstalled is set. Without this test its removal would clear
    // the instance and the facade's scheduler that belong to the first component.
    if (!mInstalled) return;
    instance.Reset();
    DailyPushTest::SetScheduler(nullptr);
}

void DailyPushTestComponent::Start() { RePushWhenDue(); }

void DailyPushTestComponent::OnApplicationFocus(bool focused) {
    if (focused) RePushWhenDue();
}

void DailyPushTestComponent::RePushWhenDue() {
    const float now = engine::Time::time();
    // lastTime starts at -60000, so the first call passes at game time 0. After a run begun at 100
    // s, a focus at 700 s is still refused, because exactly 600 s does not count as due.
    if (now - lastTime <= kRePushSeconds) return;
    lastTime = now;
    RePush();
}

void DailyPushTestComponent::RePush() {
    // Push reads the member lists after each wait. An older run left alive would see them replaced
    // halfway and send its slots in between those of the new run.
    StopAllRoutines();
    StartRoutine("Push", Push());
}

void DailyPushTestComponent::ChooseSchedule() {
    const bool everyPlanetLit = DataManager::IsPlanetALLUnlock() != 0;
    // The four lists change together: Push takes its slot count from titles and uses it to index
    // the other three without a bounds check.
    titles = TitleKeys(everyPlanetLit);
    contents = ContentKeys(everyPlanetLit);
    hours = everyPlanetLit ? kFourHours : kSixHours;
    days = everyPlanetLit ? kFourDays : kSixDays;
}

engine::Routine DailyPushTestComponent::Push() {
    ChooseSchedule();
    co_await engine::Seconds{0.5f};
    if (!platform::RuntimePermissions::HasUserAuthorizedPermission(platform::RuntimePermissions::kPostNotifications))
        platform::RuntimePermissions::RequestUserPermission(platform::RuntimePermissions::kPostNotifications);
    co_await engine::Seconds{1.5f};
    if (platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity())
        activity->Call("clearNotification");
    else
        GameLog::Warn("DailyPush: no activity; the earlier reminders stay");
    co_await engine::Seconds{1.0f};
    const int count = static_cast<int>(titles.size());
    // Read once before the loop, so passing midnight during the waits cannot repeat or skip a
    // text. On the 15th with four slots the offset is 3: slot 0 shows push_4_title, slot 1
    // push_1_title. Both title lists have entries, so the remainder never divides by zero.
    const int offset = engine::DateTime::Now().Day() % count;
    for (int i = 0; i < count; ++i) {
        const size_t text = static_cast<size_t>((offset + i) % count);
        const size_t slot = static_cast<size_t>(i);
        CheckAndPush(i, titles[text], contents[text], hours[slot], days[slot]);
        co_await engine::Seconds{1.0f};
    }
}

void DailyPushTestComponent::CheckAndPush(int id, const std::string& title, const std::string& content, int hour,
                                          int day) {
    const engine::DateTime fire = FireTime(engine::DateTime::Now(), hour, day);
    // The fire time is local, so it is converted to UTC before the subtraction. From 11:00:00 to
    // 12:01:00 this gives 3660000 ms, and a remainder below one millisecond is dropped.
    const int64_t delayMs = (fire.ToUniversalTime().Ticks() - engine::DateTime::UtcNow().Ticks()) /
                            engine::DateTime::TicksPerMillisecond;
    // The finished text is handed over, not the key, so a later language change shows in the
    // reminders only after the next scheduling.
    const std::string titleText = UILocalization::Name(title);
    const std::string contentText = UILocalization::Name(content);
    GameLog::Debug("DailyPush: reminder {0} \"{1}\" in {2} ms", id, titleText, delayMs);
    platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity();
    if (!activity) {
        GameLog::Warn("DailyPush: no activity; reminder {0} is not scheduled", id);
        return;
    }
    activity->Call("showNotification", {id, titleText, contentText, delayMs});
}
