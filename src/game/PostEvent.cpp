/*
 * Counts the player's idle seconds against a limit read afresh each frame and asks for a native ad
 * when they pass it.
 */
#include "game/PostEvent.h"

#include "data/DataManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/GlobalFunc.h"

void PostEvent::StartCheck() {
    mIdleTime = 0.0f;
    mProgress = CheckProgress::StartCheck;
}

void PostEvent::DisableCheck() {
    mIdleTime = 0.0f;
    mProgress = CheckProgress::DisableCheck;
}

float PostEvent::MaxCD() const { return DataManager::GameLowerCD(); }

void PostEvent::Update() {
    const float maxCD = MaxCD();
    if (maxCD <= 0.0f) return;
    if (mProgress == CheckProgress::DisableCheck) return;
    if (mProgress == CheckProgress::StartCheck) mProgress = CheckProgress::Checking;
    // The press clears the count before this frame's time is added, so a tapped frame ends at one
    // frame's delta, not at 0.
    if (engine::Input::pointerDown()) mIdleTime = 0.0f;
    // Idle time is the player's: a paused game (time scale 0) still counts.
    mIdleTime += engine::Time::unscaledDeltaTime();
    if (mIdleTime > maxCD) {
        mIdleTime = 0.0f;
        GlobalFunc::ShowNativeAd(NativeAdShowType::ui);
    }
}
