// The desktop notification schedule shared by the notification client and the activity: ids, replacement,
// delivery of passed entries, cancellation, and the schedule read back after a restart.
#include "services/DesktopNotifications.h"

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "platform/AndroidBridge.h"
#include "support/TestSupport.h"

namespace {

class DesktopNotificationsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::DateTime::SetClock([this] { return engine::DateTime::UnixEpochTicks + nowMs * engine::DateTime::TicksPerMillisecond; });
    }
    int64_t nowMs = 1767225600000;  // 2026-01-01 00:00 UTC
};

TEST_F(DesktopNotificationsTest, TheScheduleSurvivesARestartAndPassedEntriesAreDelivered) {
    int reminder = 0;
    {
        DesktopNotifications notifications;
        notifications.RegisterChannel("default_channel", "Reminders", "daily reminders");
        reminder = notifications.Send({"Come back", "Songs wait", "notify_icon_small", "bigicon", nowMs + 60'000, 0},
                                      "default_channel");
        const int other = notifications.Send({"Other", "", "", "", nowMs + 60'000, 0}, "default_channel");
        EXPECT_NE(reminder, other);
        notifications.Cancel(other);
        EXPECT_EQ(notifications.Status(other), platform::NotificationStatus::Unknown);
        // The activity's calls land in the same schedule; a same id replaces the old entry.
        auto activity = platform::AndroidBridge::currentActivity();
        activity->SetNotifications(std::shared_ptr<platform::IActivityNotifications>(&notifications, [](auto*) {}));
        activity->Call("showNotification", {reminder, std::string("Noon"), std::string("first"), int64_t{120'000}});
        activity->Call("showNotification", {reminder, std::string("Noon"), std::string("second"), int64_t{120'000}});
        activity->SetNotifications(nullptr);
        EXPECT_EQ(notifications.entries().size(), 2u) << "one of the client, one of the activity";
    }

    DesktopNotifications restarted;  // a new launch reads the file
    ASSERT_EQ(restarted.entries().size(), 2u);
    EXPECT_EQ(restarted.entries()[1].notification.text, "second");
    EXPECT_TRUE(restarted.entries()[1].fromActivity);
    EXPECT_EQ(restarted.Status(reminder), platform::NotificationStatus::Scheduled) << "the activity's id is its own";

    nowMs += 61'000;
    EXPECT_EQ(restarted.Status(reminder), platform::NotificationStatus::Delivered);
    EXPECT_EQ(mLog.Count("[Notification] delivered"), 1);
    nowMs += 60'000;
    EXPECT_EQ(restarted.DeliverDue(), 1) << "the activity's entry";
    EXPECT_EQ(restarted.DeliverDue(), 0) << "each entry is delivered once";
    EXPECT_EQ(DesktopNotifications().Status(reminder), platform::NotificationStatus::Delivered);

    restarted.ClearAll();
    EXPECT_EQ(DesktopNotifications().entries().size(), 1u) << "clearing the activity's leaves the client's";
    restarted.CancelAll();
    EXPECT_TRUE(DesktopNotifications().entries().empty());
}

TEST_F(DesktopNotificationsTest, ABrokenFileIsAnEmptyScheduleAndIsLogged) {
    testsupport::WriteText(DesktopNotifications::FilePath(), "[1, 2");
    DesktopNotifications notifications;
    EXPECT_TRUE(notifications.entries().empty());
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, "is unreadable"));
    EXPECT_TRUE(notifications.HasPermission());
    EXPECT_EQ(notifications.Send({"a", "b", "", "", nowMs, 0}, "default_channel"), 1);
    EXPECT_TRUE(mLog.Contains("channel default_channel was never registered"));
}

// Whatever a damaged file holds in its fields: the load never throws, an entry without an int id goes, a field
// of the wrong type reads as missing, an entry from long ago with a short repeat settles at once, and the id
// counter at its top wraps instead of overflowing.
TEST_F(DesktopNotificationsTest, DamagedFieldsReadAsMissingAndNothingRunsAway) {
    testsupport::WriteText(DesktopNotifications::FilePath(), R"({"nextId": 2147483647, "channels": {"a": 1, "b": "B"},
        "entries": [{"id": 3, "fromActivity": "yes", "title": 7, "fireTime": -9223372036854775808, "repeat": 1},
                    {"id": "4"}, {"id": 4294967296}, [], {"id": 5, "fireTime": "soon", "delivered": true}]})");
    DesktopNotifications notifications;
    ASSERT_EQ(notifications.entries().size(), 2u);
    const auto& first = notifications.entries()[0];
    EXPECT_EQ(first.id, 3);
    EXPECT_FALSE(first.fromActivity);
    EXPECT_EQ(first.notification.title, "");
    EXPECT_EQ(notifications.entries()[1].notification.fireTimeUnixMs, 0);
    EXPECT_EQ(notifications.DeliverDue(), 1);
    EXPECT_EQ(notifications.entries()[0].notification.fireTimeUnixMs, nowMs + 1);
    EXPECT_EQ(notifications.Send({"a", "", "", "", nowMs + 10, 0}, "b"), 2147483647);
    EXPECT_EQ(notifications.Send({"b", "", "", "", nowMs + 10, 0}, "b"), 1);
    testsupport::WriteText(DesktopNotifications::FilePath(), std::string(2 << 20, ' ') + "{}");
    EXPECT_TRUE(DesktopNotifications().entries().empty());
}

}  // namespace
