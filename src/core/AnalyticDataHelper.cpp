/*
 * Sends named events and user properties to a tracking service held in one slot, and stores
 * doubles as text in CryptoPrefs. Event calls given an enum value turn it into its name first and
 * then take the same road as calls given a name. Sending hangs on the openTrack switch; isStart
 * matters only to TrackOrCache, which queues events until both flags are on. The queue empties
 * through ClearCache, so setting either flag sends nothing by itself.
 */
#include "core/AnalyticDataHelper.h"

#include <array>
#include <charconv>
#include <string>

#include "core/CryptoPrefs.h"
#include "core/InMemoryAnalyticsTracker.h"
#include "core/ServiceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"

namespace {

using TrackerSlot = ServiceSlot<IAnalyticsTracker, InMemoryAnalyticsTracker>;

TrackerSlot& Tracker() {
    static TrackerSlot slot;
    return slot;
}

// openTrack starts on and isStart off, so from the outset Track sends at once while TrackOrCache
// queues.
struct State {
    bool openTrack = true;
    bool isStart = false;
    std::deque<AnalyticDataHelper::CachedEvent> cache;
    bool overflowWarned = false;
};

State& S() { return engine::ResetWithEngine<State>(); }

// Indexed by the enumerator's value, so the names must stand in the order of Event_DataType. The
// assert below compares the size only; two swapped names would still compile.
constexpr std::array<std::string_view, 22> kEventNames{
    "device_active",       "game_start",       "load_ta_success",     "enter_game_success", "page_show",
    "button_click",        "game_play",        "game_finish",         "click_revive",       "click_revive_success",
    "song_load_request",   "song_load_success", "song_load_fail",     "show_idfa",          "allow_result",
    "ads_shouldshow",      "ads_request",      "ads_request_fail",    "ads_request_success", "ads_show",
    "ads_show_success",    "ads_click",
};
static_assert(kEventNames.size() == static_cast<size_t>(Event_DataType::ads_click) + 1);

constexpr std::array<std::string_view, 10> kUserPropertyNames{
    "total_game_time", "total_game_play", "total_star", "diamond",   "total_adv_show",
    "total_adi_show",  "total_song",      "last_Song_id", "total_car", "idfa_status",
};
static_assert(kUserPropertyNames.size() == static_cast<size_t>(UserProperty::idfa_status) + 1);

// A value past the table gives an empty name. A negative one turns into a huge index in the cast
// and ends the same way.
template <size_t N, typename E>
std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
    const auto index = static_cast<size_t>(value);
    return index < N ? names[index] : std::string_view();
}

}  // namespace

std::string_view Event_DataTypeName(Event_DataType type) { return NameOf(kEventNames, type); }
std::string_view UserPropertyName(UserProperty property) { return NameOf(kUserPropertyNames, property); }
std::string_view ENUM_Device_TypeName(ENUM_Device_Type type) { return type == ENUM_Device_Type::Pad ? "Pad" : "Phone"; }

// With openTrack off the event is dropped, not queued; isStart is not looked at.
void AnalyticDataHelper::Track(std::string_view eventName, const AnalyticProperties& properties) {
    if (!S().openTrack) return;
    const std::string name(eventName);
    engine::Log::Info(name);
    Tracker().Get()->Track(name, properties);
}

void AnalyticDataHelper::Track(Event_DataType type, const AnalyticProperties& properties) {
    Track(Event_DataTypeName(type), properties);
}

void AnalyticDataHelper::TrackFirst(std::string_view eventName, const AnalyticProperties& properties) {
    if (!S().openTrack) return;
    const std::string name(eventName);
    engine::Log::Info(name);
    Tracker().Get()->TrackFirst(name, properties);
}

void AnalyticDataHelper::TrackOrCache(std::string_view eventName, const AnalyticProperties& properties) {
    State& s = S();
    if (s.isStart && s.openTrack) {
        // The waiting events go first, so the service receives them in the order they were raised.
        ClearCache();
        Track(eventName, properties);
        return;
    }
    // A full queue keeps its oldest events and drops the new one. The warning comes once per
    // State, since emptying the queue does not clear overflowWarned.
    if (s.cache.size() >= kCacheLimit) {
        if (!s.overflowWarned) {
            s.overflowWarned = true;
            engine::Log::Warning("AnalyticDataHelper: " + std::to_string(kCacheLimit) +
                                 " events wait for the tracking service; later ones are dropped (first: " +
                                 std::string(eventName) + ")");
        }
        return;
    }
    s.cache.push_back({std::string(eventName), properties});
}

void AnalyticDataHelper::ClearCache() {
    State& s = S();
    if (s.cache.empty() || !s.openTrack) return;
    // The queue is moved out before sending, so an event queued during the loop lands in the
    // emptied s.cache and cannot invalidate the iteration.
    std::deque<CachedEvent> waiting;
    waiting.swap(s.cache);
    for (const CachedEvent& event : waiting) Track(event.name, event.properties);
}

const std::deque<AnalyticDataHelper::CachedEvent>& AnalyticDataHelper::CachedEvents() { return S().cache; }

void AnalyticDataHelper::UserSetOnce(const AnalyticProperties& properties) {
    if (S().openTrack) Tracker().Get()->UserSetOnce(properties);
}

void AnalyticDataHelper::UserSet(const AnalyticProperties& properties) {
    if (S().openTrack) Tracker().Get()->UserSet(properties);
}

void AnalyticDataHelper::SetUserProperty(UserProperty type, AnalyticValue data) {
    UserSet({{std::string(UserPropertyName(type)), std::move(data)}});
}

void AnalyticDataHelper::SetThisOpenGameTime(double seconds) { Track("kestra_end", {{"kestra_duration", seconds}}); }

bool AnalyticDataHelper::OpenTrack() { return S().openTrack; }
void AnalyticDataHelper::SetOpenTrack(bool on) { S().openTrack = on; }
bool AnalyticDataHelper::IsStart() { return S().isStart; }
void AnalyticDataHelper::SetIsStart(bool started) { S().isStart = started; }

std::string AnalyticDataHelper::DoubleToString(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

double AnalyticDataHelper::StringToDouble(std::string_view text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12.5" gives 12.5, while "12.5s", " 1" and the out-of-range
    // "1e999" give 0 with a warning. Empty text gives 0 silently.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        if (!text.empty()) engine::Log::Warning("AnalyticDataHelper: '" + std::string(text) + "' is no number; read as 0");
        return 0;
    }
    return value;
}

void AnalyticDataHelper::SetDouble(std::string_view key, double value) { CryptoPrefs::SetString(key, DoubleToString(value)); }

double AnalyticDataHelper::GetDouble(std::string_view key) { return GetDouble(key, 0); }

// The default makes the same trip through text as a stored value. Stored text that is no number
// yields 0, not defaultValue.
double AnalyticDataHelper::GetDouble(std::string_view key, double defaultValue) {
    return StringToDouble(CryptoPrefs::GetString(key, DoubleToString(defaultValue)));
}

void AnalyticDataHelper::SetTracker(std::shared_ptr<IAnalyticsTracker> tracker) { Tracker().Set(std::move(tracker)); }

InMemoryAnalyticsTracker* AnalyticDataHelper::DefaultTracker() { return Tracker().DefaultService(); }
