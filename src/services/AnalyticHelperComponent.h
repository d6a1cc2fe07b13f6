#pragma once
// AnalyticHelper's instance (template component "AnalyticHelper" on the persistent main object): the user
// type sent as "u" and the foreground sessions, kept in the encrypted store.
//
// "user_type" (int) holds the day of the year of the last Initialize; above 0 marks a returning user. Creation
// calls Initialize, and the boot calls it once more while it loads the configuration, so on the very first
// launch the events before that second call carry "u" 0 and all later ones 1.
// Sessions: going to the background adds the stretch to sessionDuration and stores "session_duration" and
// "session_play"; coming back more than sessionTimeMinutes (strictly, in fractional minutes) after the pause
// starts a new session ("session_id" + 1, durations 0). The first instance is `instance`; a later one
// destroys its own object at creation.
#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class AnalyticHelperComponent : public engine::Behaviour {
public:
    static inline engine::Ref<AnalyticHelperComponent> instance;

    float sessionDuration = 0.0f;
    float playDuration = 0.0f;
    engine::DateTime startActiveTime;
    engine::DateTime lastActiveTime;
    float sessionTimeMinutes = 30.0f;

    // The user type from "user_type", then today's day of the year stored there.
    void Initialize();
    // A new session without touching the times.
    void IncreaseSession();
    // The session counter, over the stored "session_id" (0 when never written).
    static int sessionID();
    static void SetSessionID(int id);
    int mUseType() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
};
