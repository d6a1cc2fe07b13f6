#pragma once
// A second reminder scheduler, over the local-notification client with a channel of its own (template
// component "DailyPushNotify"; on no shipped scene, where it would post every reminder a second time beside
// the DailyPushTest scheduler). It keeps two reminders scheduled: the universal one at 12:01 and the music
// one at 18:01, each on the local calendar (tomorrow when the current hour is at or past its hour).
//
// When it starts it survives scene loads and asks the activity "HasNotifyPermission" every 0.3 s until it
// answers true; then it registers the channel "default_channel", logs the notifications it receives and
// whether the app was opened from one, and runs its pause handler once as paused. The handler (every pause
// and resume of the app, once permitted) cancels a reminder the client reports delivered and sends a new one
// for a reminder the client knows nothing of (status Unknown; Unavailable sends nothing). Titles and texts
// are keys of the four- or six-slot lists (every planet lit or not) at the rotating counters
// DataManager::DailyPushID and DailyPushContentID (each read moves its counter on), looked up in the current
// language; icons "notify_icon_small" and "bigicon", no repeat.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class DailyPushNotify : public engine::Behaviour {
public:
    static constexpr const char* kChannelId = "default_channel";
    static constexpr float kPermissionPollSeconds = 0.3f;

    std::string defaultNotificationChannel;  // the registered channel, once registered
    int MusicPushID = 0;
    int UniversalPushID = 0;
    std::vector<std::string> pushTitleList;
    std::vector<std::string> pushContentList;
    bool hasPermission = false;

    DailyPushNotify();

    // The pause handler.
    void OnPause(bool paused);

    static void Register();

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine WaitForPermission();
    void Granted();
    // Cancels the reminder when delivered; sends a new one for `hour` when the client knows none.
    void Keep(int& pushId, int hour);
};
