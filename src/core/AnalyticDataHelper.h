#pragma once
// Events and their properties for the event-tracking service.
//
//   AnalyticDataHelper::Track("unlock_item", {{"item_id", int64_t{4003}}, {"unlock_type", "ad"}});
//   AnalyticDataHelper::TrackOrCache("ads_request", props);   // held back until the service has started
//
// While tracking is switched on (OpenTrack), Track writes the event name to the engine's log and hands the
// event to the installed tracker; switched off it drops it and never caches. TrackOrCache sends at once only
// once the service has started (IsStart) with tracking on, flushing what waits first; otherwise it keeps the
// event: at most kCacheLimit wait, later ones are dropped with one warning per run. ClearCache sends what
// waits, in call order, while tracking is on; switched off the cache is kept. User properties and the
// foreground time ("kestra_end") go out only while tracking is on.
//
// The services layer's scene component (template name "AnalyticDataHelper") sets the switch from the stored
// one at creation and marks the start; until it exists tracking is on and not started, and an
// InMemoryAnalyticsTracker keeps the events. Engine::Reset switches tracking on, forgets the start and the
// cache and installs a fresh in-memory tracker. Main thread only.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "core/IAnalyticsTracker.h"

class InMemoryAnalyticsTracker;

// Names of the events sent by constant; an event sent by constant carries the constant's name.
enum class Event_DataType {
    device_active,
    game_start,
    load_ta_success,
    enter_game_success,
    page_show,
    button_click,
    game_play,
    game_finish,
    click_revive,
    click_revive_success,
    song_load_request,
    song_load_success,
    song_load_fail,
    show_idfa,
    allow_result,
    ads_shouldshow,
    ads_request,
    ads_request_fail,
    ads_request_success,
    ads_show,
    ads_show_success,
    ads_click,
};

// Names of the user properties SetUserProperty sets.
enum class UserProperty {
    total_game_time,
    total_game_play,
    total_star,
    diamond,
    total_adv_show,
    total_adi_show,
    total_song,
    last_Song_id,
    total_car,
    idfa_status,
};

// The device class sent as the super property "is_phone".
enum class ENUM_Device_Type { Pad, Phone };

std::string_view Event_DataTypeName(Event_DataType type);
std::string_view UserPropertyName(UserProperty property);
std::string_view ENUM_Device_TypeName(ENUM_Device_Type type);

class AnalyticDataHelper {
public:
    static constexpr size_t kCacheLimit = 1000;
    struct CachedEvent {
        std::string name;
        AnalyticProperties properties;
    };

    static void Track(std::string_view eventName, const AnalyticProperties& properties = {});
    static void Track(Event_DataType type, const AnalyticProperties& properties = {});
    // The service's first-time event (counted once per device), while tracking is on.
    static void TrackFirst(std::string_view eventName, const AnalyticProperties& properties = {});
    static void TrackOrCache(std::string_view eventName, const AnalyticProperties& properties = {});
    static void ClearCache();
    static const std::deque<CachedEvent>& CachedEvents();

    static void UserSetOnce(const AnalyticProperties& properties);
    static void SetUserProperty(UserProperty type, AnalyticValue data);
    static void UserSet(const AnalyticProperties& properties);
    // Tracks "kestra_end" with {"kestra_duration": seconds} while tracking is on.
    static void SetThisOpenGameTime(double seconds);

    // Tracking switched on for this run.
    static bool OpenTrack();
    static void SetOpenTrack(bool on);
    // The same switch under its older names.
    static bool IsTrackingOn() { return OpenTrack(); }
    static void SetTrackingOn(bool on) { SetOpenTrack(on); }
    // The service has been started in this run.
    static bool IsStart();
    static void SetIsStart(bool started);

    // A double kept in the encrypted store as the shortest text that reads back to the same value. A key never
    // written reads as the default; an empty or unreadable stored text reads as 0.
    static void SetDouble(std::string_view key, double value);
    static double GetDouble(std::string_view key);
    static double GetDouble(std::string_view key, double defaultValue);
    static std::string DoubleToString(double value);
    // 0 for an empty or unreadable text.
    static double StringToDouble(std::string_view text);

    // nullptr installs a fresh in-memory tracker.
    static void SetTracker(std::shared_ptr<IAnalyticsTracker> tracker);
    // The in-memory tracker while it is the installed one; nullptr after SetTracker with another.
    static InMemoryAnalyticsTracker* DefaultTracker();
};
