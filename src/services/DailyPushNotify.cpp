/*
 * Keeps two one-off reminders scheduled, one for noon and one for 18:00, once the player has
 * granted the notification permission. Start polls for the permission; Granted then prepares the
 * channel and runs the first scheduling pass. From there each pause or resume goes through
 * OnPause, which refreshes the text lists and lets Keep refill the slots that are free.
 * UniversalPushID and MusicPushID carry the state between passes, as they hold the ids of the last
 * notifications sent.
 */
#include "services/DailyPushNotify.h"

#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/UILocalization.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/DateTime.h"
#include "platform/AndroidBridge.h"
#include "services/DailyPushTestComponent.h"
#include "services/EngagementServices.h"

namespace {

constexpr int kUniversalHour = 12;
constexpr int kMusicHour = 18;

const char* StatusName(platform::NotificationStatus status) {
    switch (status) {
        case platform::NotificationStatus::Unavailable: return "Unavailable";
        case platform::NotificationStatus::Unknown: return "Unknown";
        case platform::NotificationStatus::Scheduled: return "Scheduled";
        case platform::NotificationStatus::Delivered: return "Delivered";
    }
    return "Unknown";
}

platform::INotificationClient* Client() { return EngagementServices::clients().notifications.get(); }

// A counter's position in a list of `size` (a counter that ran past the int range is negative).
size_t Position(int counter, size_t size) {
    // The size must not be 0, since it is the divisor. C++ keeps the sign of the dividend, so n is
    // added before the second remainder: counter -1 with 4 entries gives -1, then 3, then index 3,
    // and counter 5 gives 1, then 5, then index 1.
    const long long n = static_cast<long long>(size);
    return static_cast<size_t>(((static_cast<long long>(counter) % n) + n) % n);
}

}  // namespace

DailyPushNotify::DailyPushNotify()
    : pushTitleList(DailyPushTestComponent::TitleKeys(true)), pushContentList(DailyPushTestComponent::ContentKeys(true)) {}

void DailyPushNotify::Register() { engine::ComponentRegistry::Add<DailyPushNotify>("DailyPushNotify"); }

void DailyPushNotify::Start() {
    engine::Object::DontDestroyOnLoad(gameObject());
    StartRoutine("WaitForPermission", WaitForPermission());
}

engine::Routine DailyPushNotify::WaitForPermission() {
    while (true) {
        // The activity is fetched anew in each round. Where there is none, the loop goes on
        // polling and Granted is not reached.
        platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity();
        if (activity && activity->CallBool("HasNotifyPermission").value_or(false)) break;
        co_await engine::Seconds{kPermissionPollSeconds};
    }
    Granted();
}

void DailyPushNotify::Granted() {
    hasPermission = true;
    platform::INotificationClient* client = Client();
    if (!client) {
        GameLog::Warn("[Notification] no notification client; no reminder is kept");
        return;
    }
    client->RegisterChannel(kChannelId, "Default Channel", "For Generic notifications");
    defaultNotificationChannel = kChannelId;
    client->SetReceivedHandler([](int id, const platform::Notification& n, const std::string& channel) {
        GameLog::Debug("[Notification] received {0}: {1} / {2} on {3}", id, n.title, n.text, channel);
    });
    GameLog::Debug(client->OpenedFromNotification() ? "[Notification] App was opened with notification!"
                                                    : "[Notification] App was closed with notification!");
    // Schedules right away instead of waiting for the first real pause. The argument affects just
    // the log text, as OnPause does the same work for both values.
    OnPause(true);
}

void DailyPushNotify::OnApplicationPause(bool paused) {
    // Pauses before the grant are ignored, because the channel has not been registered yet.
    if (hasPermission) OnPause(paused);
}

void DailyPushNotify::OnPause(bool paused) {
    platform::INotificationClient* client = Client();
    if (!client) return;
    // Read on each pass, so the choice of texts follows the player's progress; a reminder already
    // scheduled keeps the text it was sent with.
    const bool everyPlanetLit = DataManager::IsPlanetALLUnlock() != 0;
    pushTitleList = DailyPushTestComponent::TitleKeys(everyPlanetLit);
    pushContentList = DailyPushTestComponent::ContentKeys(everyPlanetLit);
    // The lambda asks the client again on each call, so the second log line shows the statuses
    // after the cancel between the two.
    auto statuses = [&] {
        return std::string(" paused ") + (paused ? "true" : "false") + ", universal " +
               StatusName(client->Status(UniversalPushID)) + ", music " + StatusName(client->Status(MusicPushID));
    };
    GameLog::Debug("[Notification] On Application Focus .... " + statuses());
    if (client->Status(UniversalPushID) == platform::NotificationStatus::Delivered) client->Cancel(UniversalPushID);
    GameLog::Debug("[Notification] On Application Focus 2.... " + statuses());
    Keep(UniversalPushID, kUniversalHour);
    Keep(MusicPushID, kMusicHour);
}

// The id is taken by reference, so the one returned by Send replaces the member and the next pass
// checks the new notification. The client is used without a null test here; OnPause has made it
// before calling.
void DailyPushNotify::Keep(int& pushId, int hour) {
    platform::INotificationClient* client = Client();
    if (client->Status(pushId) == platform::NotificationStatus::Delivered) client->Cancel(pushId);
    // Unknown is the one status that leads to sending. A Scheduled reminder stays as it is, so
    // repeated pauses do not pile up copies, and Unavailable ends the pass for this slot.
    if (client->Status(pushId) != platform::NotificationStatus::Unknown) return;
    const engine::DateTime fire = DailyPushTestComponent::FireTime(engine::DateTime::Now(), hour, 0);
    // Title and text follow separate counters, each wrapped to its own list, so the two lists may
    // differ in length and the pairings can vary.
    const size_t titleAt = Position(DataManager::DailyPushID(), pushTitleList.size());
    const size_t textAt = Position(DataManager::DailyPushContentID(), pushContentList.size());
    platform::Notification notification;
    notification.title = UILocalization::Name(pushTitleList[titleAt]);
    notification.text = UILocalization::Name(pushContentList[textAt]);
    notification.smallIcon = "notify_icon_small";
    notification.largeIcon = "bigicon";
    // The client takes milliseconds, so a fire time of 1000 s becomes 1000000.
    notification.fireTimeUnixMs = fire.ToUnixTimeSeconds() * 1000;
    // With no repeat interval, a further reminder depends on a later pass that finds this one
    // delivered and sends a new one.
    notification.repeatIntervalMs = 0;
    pushId = client->Send(notification, kChannelId);
    GameLog::Debug("Notification:{0}/{1}/{2}:{3}:{4}", fire.Year(), fire.Month(), fire.Day(), fire.Hour(), fire.Minute());
}
