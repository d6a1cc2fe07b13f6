/*
 * Checks the player's setting, then the optional switch, and initialises on the first request that
 * passes both. An engine reset clears all of this state, so the next such request starts afresh.
 */
#include "core/Vibration.h"

#include "core/CryptoPrefs.h"
#include "core/VibrationBehaviour.h"
#include "engine/core/Loop.h"
#include "platform/AndroidBridge.h"

void Vibration::HookReset() {
    if (sResetHooked) return;
    sResetHooked = true;
    engine::Engine::AddResetHook([] {
        enabled = nullptr;
        sInited = false;
        currentActivity.reset();
        vibrator = nullptr;
        sVb.Reset();
    });
}

VibrationBehaviour* Vibration::vb() { return sVb.get(); }

void Vibration::Init() {
    HookReset();
    if (sInited) return;
    currentActivity = platform::AndroidBridge::currentActivityShared();
    vibrator = currentActivity ? currentActivity->getSystemService("vibrator") : nullptr;
    // Set even when no vibrator was found: the lookup is not repeated until a reset, and Vibrate
    // then does nothing.
    sInited = true;
    engine::GameObject* go = engine::GameObject::Create("VibrationBehaviour");
    sVb = go->AddComponent<VibrationBehaviour>();
}

void Vibration::Vibrate(long long milliseconds) {
    HookReset();
    if (CryptoPrefs::GetInt("IsVibrate", 1) != 1) return;
    if (enabled && !enabled()) return;
    if (!sInited) Init();
    if (vibrator) vibrator->vibrate(milliseconds);
}
