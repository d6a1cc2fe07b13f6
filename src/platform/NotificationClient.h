#pragma once
// The local-notification client: channels, notifications sent for a fire time, their status and
// cancellation; and the tracking-authorisation question of systems that ask the user for it.
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    int64_t fireTimeUnixMs = 0;
    int64_t repeatIntervalMs = 0;  // 0: fires once
};

enum class NotificationStatus { Unavailable, Unknown, Scheduled, Delivered };

class INotificationClient {
public:
    virtual ~INotificationClient() = default;
    virtual void RegisterChannel(const std::string& id, const std::string& name, const std::string& description) = 0;
    // Schedules the notification on the channel; answers its id.
    virtual int Send(const Notification& notification, const std::string& channel) = 0;
    virtual NotificationStatus Status(int id) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual bool HasPermission() const = 0;
    // Called for each notification of this client as it is received (id, the notification, its channel).
    using ReceivedHandler = std::function<void(int id, const Notification& notification, const std::string& channel)>;
    virtual void SetReceivedHandler(ReceivedHandler handler) {}
    // Whether the app was opened by a tap on one of this client's notifications.
    virtual bool OpenedFromNotification() const { return false; }
};

// 0 not determined, 1 restricted, 2 denied, 3 authorised.
class ITrackingAuthorization {
public:
    virtual ~ITrackingAuthorization() = default;
    virtual int Status() const = 0;
    virtual void Request() = 0;
};

}  // namespace platform

namespace platform {

// The activity's side of the reminders: a notification by id after a delay (a same id replaces the old one),
// and clearing every one scheduled earlier.
class IActivityNotifications {
public:
    virtual ~IActivityNotifications() = default;
    virtual void Show(int id, const std::string& title, const std::string& text, int64_t delayMs) = 0;
    virtual void ClearAll() = 0;
    virtual bool HasPermission() const = 0;
};

}  // namespace platform
