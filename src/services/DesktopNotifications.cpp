#include "services/DesktopNotifications.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/FileUtility.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

namespace {

int64_t NowMs() {
    return (engine::DateTime::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) / engine::DateTime::TicksPerMillisecond;
}

}  // namespace

DesktopNotifications::DesktopNotifications() { Load(); }

std::string DesktopNotifications::FilePath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / kFileName).string();
}

void DesktopNotifications::Load() {
    const std::string path = FilePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    const std::optional<std::string> text = FileUtility::SafeReadAllText(path);
    const nlohmann::json json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!json.is_object()) {
        engine::Log::Warning("[Notification] " + path + " is unreadable; the schedule starts empty");
        return;
    }
    mNextId = std::max(1, json.value("nextId", 1));
    if (auto it = json.find("channels"); it != json.end() && it->is_object())
        for (const auto& [id, name] : it->items())
            if (name.is_string()) mChannels[id] = name.get<std::string>();
    if (auto it = json.find("entries"); it != json.end() && it->is_array())
        for (const nlohmann::json& e : *it) {
            if (!e.is_object() || !e.contains("id") || !e["id"].is_number_integer()) continue;
            Entry entry;
            entry.id = e["id"].get<int>();
            entry.fromActivity = e.value("fromActivity", false);
            entry.channel = e.value("channel", std::string());
            entry.notification.title = e.value("title", std::string());
            entry.notification.text = e.value("text", std::string());
            entry.notification.smallIcon = e.value("smallIcon", std::string());
            entry.notification.largeIcon = e.value("largeIcon", std::string());
            entry.notification.fireTimeUnixMs = e.value("fireTime", int64_t{0});
            entry.notification.repeatIntervalMs = e.value("repeat", int64_t{0});
            entry.delivered = e.value("delivered", false);
            mEntries.push_back(std::move(entry));
        }
}

void DesktopNotifications::Save() const {
    nlohmann::json json;
    json["nextId"] = mNextId;
    json["channels"] = mChannels;
    json["entries"] = nlohmann::json::array();
    for (const Entry& e : mEntries)
        json["entries"].push_back({{"id", e.id},
                                   {"fromActivity", e.fromActivity},
                                   {"channel", e.channel},
                                   {"title", e.notification.title},
                                   {"text", e.notification.text},
                                   {"smallIcon", e.notification.smallIcon},
                                   {"largeIcon", e.notification.largeIcon},
                                   {"fireTime", e.notification.fireTimeUnixMs},
                                   {"repeat", e.notification.repeatIntervalMs},
                                   {"delivered", e.delivered}});
    if (!FileUtility::SafeWriteAllText(FilePath(), json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace)))
        engine::Log::Error("[Notification] the schedule could not be written; it lasts until the game closes");
}

DesktopNotifications::Entry* DesktopNotifications::Find(int id, bool fromActivity) {
    auto it = std::find_if(mEntries.begin(), mEntries.end(),
                           [id, fromActivity](const Entry& e) { return e.id == id && e.fromActivity == fromActivity; });
    return it == mEntries.end() ? nullptr : &*it;
}

int DesktopNotifications::DeliverDue() {
    const int64_t now = NowMs();
    int delivered = 0;
    std::vector<Entry> received;
    for (Entry& e : mEntries) {
        if (e.delivered || e.notification.fireTimeUnixMs > now) continue;
        engine::Log::Info("[Notification] delivered " + std::to_string(e.id) + ": " + e.notification.title);
        ++delivered;
        if (!e.fromActivity) received.push_back(e);
        if (e.notification.repeatIntervalMs > 0) {
            while (e.notification.fireTimeUnixMs <= now) e.notification.fireTimeUnixMs += e.notification.repeatIntervalMs;
        } else {
            e.delivered = true;
        }
    }
    if (delivered > 0) Save();
    // After the schedule is settled: a handler may send or cancel.
    if (mReceived)
        for (const Entry& e : received) mReceived(e.id, e.notification, e.channel);
    return delivered;
}

void DesktopNotifications::RegisterChannel(const std::string& id, const std::string& name, const std::string&) {
    mChannels[id] = name;
    Save();
}

int DesktopNotifications::Send(const platform::Notification& notification, const std::string& channel) {
    if (!mChannels.count(channel)) engine::Log::Warning("[Notification] channel " + channel + " was never registered");
    Entry entry;
    entry.id = mNextId++;
    entry.channel = channel;
    entry.notification = notification;
    mEntries.push_back(entry);
    Save();
    return entry.id;
}

platform::NotificationStatus DesktopNotifications::Status(int id) {
    DeliverDue();
    const Entry* e = Find(id, false);
    if (!e) return platform::NotificationStatus::Unknown;
    return e->delivered ? platform::NotificationStatus::Delivered : platform::NotificationStatus::Scheduled;
}

void DesktopNotifications::Cancel(int id) {
    const auto before = mEntries.size();
    std::erase_if(mEntries, [id](const Entry& e) { return e.id == id && !e.fromActivity; });
    if (mEntries.size() != before) Save();
}

void DesktopNotifications::CancelAll() {
    std::erase_if(mEntries, [](const Entry& e) { return !e.fromActivity; });
    Save();
}

void DesktopNotifications::Show(int id, const std::string& title, const std::string& text, int64_t delayMs) {
    Entry* e = Find(id, true);
    if (!e) {
        mEntries.push_back(Entry{id, true, "activity", {}, false});
        e = &mEntries.back();
    }
    e->notification = platform::Notification{title, text, "", "", NowMs() + std::max<int64_t>(0, delayMs), 0};
    e->delivered = false;
    Save();
}

void DesktopNotifications::ClearAll() {
    std::erase_if(mEntries, [](const Entry& e) { return e.fromActivity; });
    Save();
}
