#pragma once
// The event-tracking service's start (template component "AnalyticDataHelper", on the main object's tracking
// child that the boot activates). It drives AnalyticDataHelper's statics (core/AnalyticDataHelper.h):
//
// Creation: the stored switch "Analytic_Data_Helper" (-1 until set) takes DefaultOpen on the very first run;
// OpenTrack = switch is 1 for the whole run; the client's tracking follows it.
// First frame, only with tracking on: the super properties ("is_phone", "brand", "ram", "a_btest",
// "is_firstStart", "#country"), `device_active` as the first-time event on the first run, the user
// properties "first_install_time_3" (set once, from "FirstPlayTime_UTC", month/day/year of the first start
// by the UTC clock) and "last_game_start_time", `game_start` {"is_first"} and "kestra_open"; then IsStart.
// Foreground clock: each pause tracks "kestra_end" with the stretch's seconds, each resume "kestra_open"
// with "kestra_resume_from_background" true; quitting tracks the last stretch.
// InitTableTrack (the boot, once the configuration is loaded) starts the attribution routine and flushes the
// events cached before the start. The attribution routine gives the attribution client the tracking ids,
// starts it, sends "af_install", waits frame by frame for the install's conversion data and sets once
// "af_ad_status", "af_ad_channel" and "af_media_source" from it.
// FetchRemoteSetting (no caller in the game) reads the remote switch; only a body of exactly "0" or "1"
// (after trimming) changes the stored switch, from the next creation on.
//
// No log line carries the tracking ids: the first frame says only whether they are set.
#include <map>
#include <memory>
#include <string>

#include "core/AnalyticDataHelper.h"
#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class WebRequest;
}

class AnalyticDataHelperComponent : public engine::Behaviour {
public:
    static constexpr const char* kSwitchKey = "Analytic_Data_Helper";
    static constexpr const char* kFirstPlayTimeKey = "FirstPlayTime_UTC";
    static inline engine::Ref<AnalyticDataHelperComponent> instance;

    bool DefaultOpen = true;

    bool IsGameStart = false;
    engine::DateTime TimeGameStart;
    int onApplicationPauseTimes = 0;

    void InitTableTrack();
    void SendAttribution();
    void RecordGameTime();
    void TrackKestraOPen();
    void FetchRemoteSetting();

    // The stored switch (-1 when not set) and whether it is 1.
    static int IsOpenState();
    static void SetIsOpenState(int state);
    static bool IsOpen() { return IsOpenState() == 1; }

    // Pad when the long side is shorter than twice the short one and the diagonal is above 6.5 inches;
    // a side or a density of 0 counts as Phone.
    static ENUM_Device_Type DeviceType(int width, int height, float dpi);
    // "3/7/2024" -> 2024-03-07; nullopt when it is no such date.
    static std::optional<engine::DateTime> ParseShortDate(const std::string& text);
    static std::string ShortDate(const engine::DateTime& date);          // "3/7/2024"
    static std::string DateTimeText(const engine::DateTime& when);       // "2024-03-07 00:00:00"
    static std::string LastStartText(const engine::DateTime& when);      // "2024-03-07 09：05：01：0420"

    static void Register();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    engine::Routine AttributionRoutine();
    void SetSuperProperties();
    void SetFirstInstallTime();

    std::shared_ptr<engine::WebRequest> mSwitchRequest;
};
