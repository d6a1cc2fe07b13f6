#pragma once
// The one entry through which the game reports named analytics events. FireEvent adds the common
// parameters and hands the event to the installed analytics client (platform/AnalyticsClient.h):
//
//   AnalyticHelper::FireEvent("show_" + name, &params, true, false);   // params gains "u" (and "p")
//   AnalyticHelper::FirstShowWndEvnet("SongListWnd");                  // "show_SongListWnd_first"
//
// Common parameters: "u" = the user type (0 new, 1 returning), always written over what the caller put
// there; with `paged`, when a current location is known and the caller gave no "p", "p" = the location in
// lower case. The caller's map is changed in place, as its owner may send it again.
//
// Until the app installs its client (the desktop writer at start-up), a RecordingAnalyticsClient keeps the
// events; Engine::Reset puts a fresh one back and forgets the location and the user type. Main thread only.
#include <memory>
#include <string>
#include <string_view>

#include "platform/AnalyticsClient.h"

class AnalyticHelper {
public:
    static void FireEvent(std::string_view name, platform::AnalyticsParams* data, bool paged, bool reportAttribution);
    static void FireEvent(std::string_view name, platform::AnalyticsParams&& data, bool paged, bool reportAttribution) {
        FireEvent(name, &data, paged, reportAttribution);
    }
    // "show_" + name + "_first", without parameters and without the attribution copy.
    static void FirstShowWndEvnet(std::string_view name);

    // The page sent as "p"; empty (the start value) sends none.
    static void SetCurrentLocation(std::string location);
    static const std::string& CurrentLocation();
    // The user type sent as "u": 0 new (the start value), 1 returning.
    static void SetUseType(int type);
    static int UseType();

    // nullptr installs a fresh recording client.
    static void SetClient(std::shared_ptr<platform::IAnalyticsClient> client);
    static std::shared_ptr<platform::IAnalyticsClient> Client();
    // The recording client while it is the installed one; nullptr after SetClient with another.
    static platform::RecordingAnalyticsClient* RecordingClient();
};
