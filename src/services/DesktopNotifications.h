#pragma once
// The desktop's notifications: the local-notification client (channels, send -> id, status, cancel) and the
// activity's two calls share one schedule, kept in "notifications.json" in the data folder and rewritten
// atomically on every change, so it survives a restart. An entry whose fire time has passed is delivered
// when the schedule is next looked at: logged once (and handed to the received handler when it is the
// client's), then its status reads Delivered. The activity's entries are addressed by the game's ids (a same
// id replaces the old entry), the client's by the ids Send answers; the two never clash. Permission is
// granted. Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/NotificationClient.h"

class DesktopNotifications : public platform::INotificationClient, public platform::IActivityNotifications {
public:
    static constexpr const char* kFileName = "notifications.json";

    struct Entry {
        int id = 0;
        bool fromActivity = false;
        std::string channel;
        platform::Notification notification;
        bool delivered = false;
    };

    // Reads the schedule of the data folder (a missing or broken file is an empty schedule; broken is logged).
    DesktopNotifications();

    void RegisterChannel(const std::string& id, const std::string& name, const std::string& description) override;
    int Send(const platform::Notification& notification, const std::string& channel) override;
    platform::NotificationStatus Status(int id) override;
    void Cancel(int id) override;
    void CancelAll() override;
    bool HasPermission() const override { return true; }
    // Told of each of the client's entries as it is delivered (the activity's entries are the activity's).
    void SetReceivedHandler(ReceivedHandler handler) override { mReceived = std::move(handler); }

    void Show(int id, const std::string& title, const std::string& text, int64_t delayMs) override;
    void ClearAll() override;

    // Delivers every entry whose time has come; answers how many.
    int DeliverDue();
    const std::vector<Entry>& entries() const { return mEntries; }
    static std::string FilePath();

private:
    Entry* Find(int id, bool fromActivity);
    void Save() const;
    void Load();

    std::vector<Entry> mEntries;
    std::map<std::string, std::string> mChannels;
    int mNextId = 1;
    ReceivedHandler mReceived;
};
