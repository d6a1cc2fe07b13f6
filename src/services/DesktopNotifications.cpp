/*
 * Keeps timed entries in a list that is loaded from a JSON file at construction and written back
 * whole after changes. No timer runs here: an entry falls due only when DeliverDue is called,
 * directly or through Status. Client and activity entries share the list, and lookups and removals
 * test fromActivity besides the id, so equal ids in the two groups do not meet.
 */
#include "services/DesktopNotifications.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "core/FileUtility.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

namespace {

int64_t NowMs() {
    return (engine::DateTime::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) / engine::DateTime::TicksPerMillisecond;
}

// The schedule is a few entries; a file far beyond that is no schedule of this game.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

// A field of the stored schedule as the type it should be, or `fallback` when it is missing, of another type
// or out of range: whatever the file holds, reading it never throws.
template <typename T>
T Field(const nlohmann::json& object, const char* key, T fallback) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if constexpr (std::is_same_v<T, bool>) {
        return it->is_boolean() ? it->template get<bool>() : fallback;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return it->is_string() ? it->template get<std::string>() : fallback;
    } else {
        // The parser stores non-negative integers as unsigned, and is_number_integer accepts those
        // too. They are tested first because a value above the int64 maximum would turn negative
        // in the signed path. For an int field, 3000000000 gives the fallback.
        if (it->is_number_unsigned()) {
            const auto u = it->template get<std::uint64_t>();
            return u <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()) ? static_cast<T>(u) : fallback;
        }
        if (!it->is_number_integer()) return fallback;
        const auto i = it->template get<std::int64_t>();
        return i >= std::numeric_limits<T>::min() && i <= std::numeric_limits<T>::max() ? static_cast<T>(i) : fallback;
    }
}

// The first time after `now` of a repeating entry that fired at `fire`, without stepping through every repeat
// (an entry from the distant past with a short interval would otherwise take forever) and without overflow.
int64_t NextRepeat(int64_t fire, int64_t repeat, int64_t now) {
    // Needs repeat above zero and fire not after now, which DeliverDue checks before calling. With
    // fire 1000, repeat 300 and now 2000, behind is 1000, three repeats have passed and the result
    // is 2200. At now 1900 it is 2200 as well, since the next time must lie strictly after now.
    // The difference is taken in 128 bits because a stored time can be far below zero.
    const __int128 behind = static_cast<__int128>(now) - fire;
    const __int128 next = fire + (behind / repeat + 1) * static_cast<__int128>(repeat);
    return next > std::numeric_limits<int64_t>::max() ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(next);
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
    const std::uintmax_t bytes = std::filesystem::file_size(path, ec);
    // The size is tested before reading, so an oversized file is never loaded into memory.
    const std::optional<std::string> text =
        !ec && bytes <= kMaxFileBytes ? FileUtility::SafeReadAllText(path) : std::nullopt;
    // With exceptions off, malformed text parses to a discarded value, and a file that was not
    // read becomes null. Neither is an object, so the one test below covers both.
    const nlohmann::json json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!json.is_object()) {
        engine::Log::Warning("[Notification] " + path + " is unreadable; the schedule starts empty");
        return;
    }
    // Client ids start at 1, so a stored zero or negative counter is raised to 1.
    mNextId = std::max(1, Field(json, "nextId", 1));
    if (auto it = json.find("channels"); it != json.end() && it->is_object())
        for (const auto& [id, name] : it->items())
            if (name.is_string()) mChannels[id] = name.get<std::string>();
    if (auto it = json.find("entries"); it != json.end() && it->is_array())
        for (const nlohmann::json& e : *it) {
            if (!e.is_object()) continue;
            // An entry is addressed by its id: without one that fits an int it cannot be kept.
            const int64_t id = Field(e, "id", int64_t{std::numeric_limits<int64_t>::min()});
            // The fallback lies below the int range, so a missing or mistyped id is dropped by the
            // same test as one that is too large.
            if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) continue;
            Entry entry;
            entry.id = static_cast<int>(id);
            entry.fromActivity = Field(e, "fromActivity", false);
            entry.channel = Field(e, "channel", std::string());
            entry.notification.title = Field(e, "title", std::string());
            entry.notification.text = Field(e, "text", std::string());
            entry.notification.smallIcon = Field(e, "smallIcon", std::string());
            entry.notification.largeIcon = Field(e, "largeIcon", std::string());
            // A missing time becomes 0, the start of 1970, so such an entry falls due at the next
            // DeliverDue unless it is already marked delivered.
            entry.notification.fireTimeUnixMs = Field(e, "fireTime", int64_t{0});
            entry.notification.repeatIntervalMs = Field(e, "repeat", int64_t{0});
            entry.delivered = Field(e, "delivered", false);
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
    // By default dump throws on text that is not valid UTF-8; the replace handler substitutes the
    // bad bytes, so one odd title cannot stop the save. A failed write leaves the list in memory
    // unchanged.
    if (!FileUtility::SafeWriteAllText(FilePath(), json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace)))
        engine::Log::Error("[Notification] the schedule could not be written; it lasts until the game closes");
}

// The pointer leads into the vector, so it holds only until an entry is added or removed.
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
        // Copied before the fire time moves on, so the handler gets the time that was due. The
        // copies also let it change mEntries without disturbing the loop that calls it.
        if (!e.fromActivity) received.push_back(e);
        // A repeating entry that missed several turns is delivered once and then moved past now.
        // Its delivered flag stays false, so Status keeps answering Scheduled for it.
        if (e.notification.repeatIntervalMs > 0) {
            e.notification.fireTimeUnixMs =
                NextRepeat(e.notification.fireTimeUnixMs, e.notification.repeatIntervalMs, now);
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
    // An unregistered channel only earns a warning; the entry is still scheduled.
    if (!mChannels.count(channel)) engine::Log::Warning("[Notification] channel " + channel + " was never registered");
    Entry entry;
    entry.id = mNextId;
    // The counter goes back to 1 after the largest int, as incrementing further would be signed
    // overflow.
    mNextId = mNextId < std::numeric_limits<int>::max() ? mNextId + 1 : 1;
    entry.channel = channel;
    entry.notification = notification;
    mEntries.push_back(entry);
    Save();
    return entry.id;
}

platform::NotificationStatus DesktopNotifications::Status(int id) {
    // Runs before the lookup so that an entry just past its time reads Delivered at once. The
    // received handler may also cancel entries here, which would invalidate a pointer found
    // earlier.
    DeliverDue();
    const Entry* e = Find(id, false);
    if (!e) return platform::NotificationStatus::Unknown;
    return e->delivered ? platform::NotificationStatus::Delivered : platform::NotificationStatus::Scheduled;
}

void DesktopNotifications::Cancel(int id) {
    const auto before = mEntries.size();
    std::erase_if(mEntries, [id](const Entry& e) { return e.id == id && !e.fromActivity; });
    // An unknown id changes nothing, so the file is not rewritten.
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
    // A negative delay counts as zero, making the entry due at the next look. At 1000000 ms a
    // delay of 60000 gives 1060000. The repeat of 0 makes it fire once.
    e->notification = platform::Notification{title, text, "", "", NowMs() + std::max<int64_t>(0, delayMs), 0};
    // An id that was already delivered is armed again; with the flag left set, DeliverDue would
    // skip it.
    e->delivered = false;
    Save();
}

void DesktopNotifications::ClearAll() {
    // Pending and delivered activity entries both go, while the client's reminders stay.
    std::erase_if(mEntries, [](const Entry& e) { return e.fromActivity; });
    Save();
}
