// The second reminder scheduler over the notification client: its two reminders at 12:01 and 18:01, the
// rotating texts, the replacement of delivered reminders and the wait for the permission; and the
// reminder settings record.
#include "services/DailyPushNotify.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReminderFixture.h"
#include "core/CryptoPrefs.h"
#include "data/DataManager.h"
#include "engine/core/Application.h"
#include "services/PushConfig.h"

namespace {

using Strings = std::vector<std::string>;

// The activity's notification side with a permission the test sets; it keeps nothing.
class PermissionOnly : public platform::IActivityNotifications {
public:
    void Show(int, const std::string&, const std::string&, int64_t) override {}
    void ClearAll() override {}
    bool HasPermission() const override { return granted; }
    bool granted = false;
};

// Reads the client's side of the schedule back as text, so that one comparison covers title, text,
// fire time, order and delivery state.
class DailyPushNotifyTest : public testsupport::ReminderTest {
protected:
    DailyPushNotify* Place() { return engine::GameObject::Create("Notify")->AddComponent<DailyPushNotify>(); }
    // "<title> <text> <day>/<hh:mm>" of the client's entries, in the order they were sent.
    Strings Reminders() const {
        Strings out;
        for (const Scheduled& s : ReadSchedule(false)) {
            char when[32];
            std::snprintf(when, sizeof when, "%d/%02d:%02d:%02d", s.fire.Day(), s.fire.Hour(), s.fire.Minute(),
                          s.fire.Second());
            out.push_back(s.title + " " + s.text + " " + when + (s.delivered ? " delivered" : ""));
        }
        return out;
    }
};

// The two counters advance separately, one step per reminder, and wrap at the length of the list.
// With every planet lit there are four texts: title counter 5 gives 5 mod 4 = 1, so T2, then T3,
// while text counter 2 gives D3, then D4. With a dark planet the list starts with T5, then T1. At
// 12:00:00 the noon reminder already moves to tomorrow although 12:01 is still ahead, so the hour
// decides, not the exact fire time.
TEST_F(DailyPushNotifyTest, TwoRemindersAtNoonAndEveningWithTheTextsAtTheRotatingCounters) {
    struct Case {
        const char* what;
        int hour;
        bool everyPlanetLit;
        int titleCounter, textCounter;
        Strings expected;
    } cases[] = {
        {"10:00, a planet dark, fresh counters", 10, false, 0, 0, {"T5 D5 7/12:01:00", "T1 D1 7/18:01:00"}},
        {"12:00 sends the noon one to tomorrow", 12, true, 0, 0, {"T1 D1 8/12:01:00", "T2 D2 7/18:01:00"}},
        {"19:00, counters further on: both tomorrow", 19, true, 5, 2, {"T2 D3 8/12:01:00", "T3 D4 8/18:01:00"}},
    };
    for (const Case& c : cases) {
        SetLocalNow(2026, 6, 7, c.hour, 0, 0);
        // The planet flag and both counters are stored before the component is placed, because its
        // start already schedules with them.
        DataManager::SetIsPlanetALLUnlock(c.everyPlanetLit ? 1 : 0);
        CryptoPrefs::SetInt("DailyPushID", c.titleCounter);
        CryptoPrefs::SetInt("DailyPushContentID", c.textCounter);
        DailyPushNotify* notify = Place();
        Frames(2);
        EXPECT_TRUE(notify->hasPermission) << c.what;
        EXPECT_EQ(notify->defaultNotificationChannel, "default_channel") << c.what;
        EXPECT_EQ(Reminders(), c.expected) << c.what;
        EXPECT_EQ(DataManager::DailyPushID(), c.titleCounter + 2) << c.what;
        // The component goes first and its entries after it, so that the next case starts with an
        // empty schedule and no second scheduler.
        engine::Object::DestroyImmediate(notify->gameObject());
        notifications->CancelAll();
    }
}

// Pausing and resuming both check the two reminders. At 13:00 the noon one has been delivered, so
// a new one takes the next text, T3, for the 8th at 12:01, and the evening one keeps its id. At
// 9:00 on the 8th it is the evening one that has passed, and T4 follows for 18:01 the same day.
TEST_F(DailyPushNotifyTest, APauseReplacesADeliveredReminderAndLeavesAScheduledOne) {
    DataManager::SetIsPlanetALLUnlock(1);
    DailyPushNotify* notify = Place();
    Frames(2);
    ASSERT_EQ(Reminders(), (Strings{"T1 D1 7/12:01:00", "T2 D2 7/18:01:00"}));
    const int music = notify->MusicPushID;

    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_EQ(Reminders().size(), 2u) << "both still scheduled: nothing new";

    SetLocalNow(2026, 6, 7, 13, 0, 0);  // the noon reminder has fired
    engine::Application::SetPaused(true);
    EXPECT_EQ(Reminders(), (Strings{"T2 D2 7/18:01:00", "T3 D3 8/12:01:00"}));
    EXPECT_EQ(notify->MusicPushID, music);
    EXPECT_TRUE(mLog.Contains("[Notification] received")) << "the delivered one reached the log";

    SetLocalNow(2026, 6, 8, 9, 0, 0);
    engine::Application::SetPaused(false);
    EXPECT_EQ(Reminders(), (Strings{"T3 D3 8/12:01:00", "T4 D4 8/18:01:00"}));
}

TEST_F(DailyPushNotifyTest, NothingIsSentUntilTheActivityGrantsThePermission) {
    auto permission = std::make_shared<PermissionOnly>();
    platform::AndroidBridge::currentActivity()->SetNotifications(permission);
    DailyPushNotify* notify = Place();
    GameSeconds(2);
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_FALSE(notify->hasPermission);
    EXPECT_TRUE(Reminders().empty());
    EXPECT_TRUE(notify->defaultNotificationChannel.empty());

    permission->granted = true;
    // No pause or resume happens in this stretch, so the component itself has to notice the grant
    // within 0.35 s of game time.
    GameSeconds(0.35);
    EXPECT_TRUE(notify->hasPermission);
    EXPECT_EQ(Reminders().size(), 2u);
}

class PushConfigTest : public ::testing::Test {};

TEST_F(PushConfigTest, EachFieldIsItsLineBeforeTheFirstTab) {
    // The lines cover the edge cases: the carriage return after A falls behind the tab and is cut
    // with the rest, 20:00 has no tab and is taken whole, a line starting with a tab gives an
    // empty field, and the eighth line is ignored.
    const PushConfig config("1.2\tversion\n12:00\tA\r\n18:00\tB\n20:00\nCome back\tx\ty\nNew songs\n\tonly a tab\n8th\n");
    EXPECT_EQ(config.version, "1.2");
    EXPECT_EQ(config.pushtimeA, "12:00");
    EXPECT_EQ(config.pushtimeB, "18:00");
    EXPECT_EQ(config.pushtimeC, "20:00");
    EXPECT_EQ(config.PushA, "Come back");
    EXPECT_EQ(config.PushB, "New songs");
    EXPECT_EQ(config.PushC, "");

    // The last line counts even without a line break, and fields beyond the end of the text stay
    // empty.
    const PushConfig shortText("2.0\tv\n09:00");
    EXPECT_EQ(shortText.pushtimeA, "09:00");
    EXPECT_EQ(shortText.pushtimeB, "");
    EXPECT_EQ(shortText.PushC, "");
}

}  // namespace
