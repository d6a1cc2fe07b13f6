/*
 * Keeps one surviving instance and passes focus changes to the shared away-time bookkeeping.
 */
#include "services/OpenAdPlayer.h"

#include "engine/assets/ComponentRegistry.h"

void OpenAdPlayer::Register() { engine::ComponentRegistry::Add<OpenAdPlayer>("OpenAdPlayer"); }

void OpenAdPlayer::Awake() {
    instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
    isLaunchGame = !TakeFirstOpen();
}

void OpenAdPlayer::OnDestroy() {
    // A later instance may have taken over; destroying the older one must not clear it.
    if (instance.get() == this) instance.Reset();
}

void OpenAdPlayer::OnApplicationFocus(bool focused) {
    AppStateChanged(focused, pauseOnOther, "[OpenAdPlayer] focus");
}
