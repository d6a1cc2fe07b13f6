#pragma once
// Vibrates the phone through the Android vibrator service, honouring the player's vibration switch.
//
// The switch is the encrypted preference "IsVibrate" (1 = on, the default), the same stored value the player
// data exposes as DataManager.IsVibrate; it is read at every request.
#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "platform/AndroidActivity.h"

class VibrationBehaviour;

class Vibration {
public:
    // A further switch asked before every vibration, after the player's setting. The in-song controller sets
    // one that always answers true; until then (or when it is cleared) requests pass as if it answered true.
    static inline std::function<bool()> enabled;

    // Obtains the vibrator from the current activity and makes the "VibrationBehaviour" object, once.
    static void Init();
    // Vibrates for `milliseconds` when the player's setting is on and `enabled` agrees; initialises first.
    static void Vibrate(long long milliseconds);

    static bool inited() { return sInited; }
    static VibrationBehaviour* vb();

private:
    static void HookReset();
    static inline bool sInited = false;
    static inline std::shared_ptr<platform::AndroidActivity> currentActivity;
    static inline platform::AndroidVibrator* vibrator = nullptr;
    static inline engine::Ref<VibrationBehaviour> sVb;
    static inline bool sResetHooked = false;
};
