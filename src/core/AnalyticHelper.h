#pragma once
// The one entry through which the game reports named analytics events. FireEvent adds the common
// parameters and hands the event to the installed analytics client (platform/AnalyticsClient.h):
//
//   AnalyticHelper::FireEvent("show_" + name, &params, true, false);      // params gains "u" (and "p")
//   AnalyticHelper::FireEvent(Event_Type::gt_open, nullptr, true, false);  // the event "gt_open" with "u"
//   AnalyticHelper::FirstShowWndEvnet("SongListWnd");                     // "show_SongListWnd_first"
//
// Common parameters: "u" = the user type (0 new, 1 returning). By name it is always written over what the
// caller put there; by Event_Type a caller's "u" is kept. With `paged`, when a current location is known and
// the caller gave no "p", "p" = the location in lower case. WXFireEvent appends both without looking (for
// callers that never pass them). The caller's map is changed in place, as its owner may send it again.
//
// The client decides what reaches which outside service: the services layer installs one at start-up that
// sends to the analytics platform only once that platform is ready and to the attribution service when asked.
// Until then a RecordingAnalyticsClient keeps the events; Engine::Reset puts a fresh one back and forgets the
// location and the user type. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/Event_Type.h"
#include "platform/AnalyticsClient.h"

class AnalyticHelper {
public:
    using Params = platform::AnalyticsParams;

    static void FireEvent(std::string_view name, Params* data, bool paged, bool reportAttribution);
    static void FireEvent(std::string_view name, Params&& data, bool paged, bool reportAttribution) {
        FireEvent(name, &data, paged, reportAttribution);
    }
    static void FireEvent(Event_Type type, Params* data, bool paged, bool reportAttribution);
    static void FireEvent(Event_Type type, Params&& data, bool paged, bool reportAttribution) {
        FireEvent(type, &data, paged, reportAttribution);
    }
    static void WXFireEvent(std::string_view name, Params* data, bool paged, bool reportAttribution);
    static void WXFireEvent(Event_Type type, Params* data, bool paged, bool reportAttribution);
    // Straight to the client, without common parameters (null: an event without parameters).
    static void LogEvent(std::string_view name, const Params* param, bool reportAttribution);
    // "show_" + name + "_first", without parameters and without the attribution copy.
    static void FirstShowWndEvnet(std::string_view name);
    // The attribution service alone: every value as its text (FireEventToAF) or the texts as given; a missing
    // map sends an empty one.
    static void FireEventToAF(std::string_view name, const Params* data);
    static void FireEventToAF2(std::string_view name, const std::map<std::string, std::string>* data);
    // {"sid": songId} followed by the caller's entries, by type, paged.
    static void SongEvent(Event_Type type, int songId, const Params* data, bool reportAttribution);
    // {"eid": equip}, by type, paged, no attribution copy.
    static void EquipEvent(Event_Type type, std::string equip);

    // The page becomes "show_" + location in lower case, and an event of that name goes out without
    // parameters and without the attribution copy.
    static void SetLocaltion(std::string_view location);
    // The page sent as "p"; empty (the start value) sends none.
    static void SetCurrentLocation(std::string location);
    static const std::string& CurrentLocation();
    // The user type sent as "u": 0 new (the start value), 1 returning.
    static void SetUseType(int type);
    static int UseType();

    // A value as the services that take texts see it: integers in decimal, booleans "True" / "False", floats
    // and doubles in the shortest form that reads back to the same value ("0.25"), always with a point.
    static std::string ValueText(const platform::AnalyticsValue& value);

    // nullptr installs a fresh recording client.
    static void SetClient(std::shared_ptr<platform::IAnalyticsClient> client);
    static std::shared_ptr<platform::IAnalyticsClient> Client();
    // The recording client while it is the installed one; nullptr after SetClient with another.
    static platform::RecordingAnalyticsClient* RecordingClient();
};
