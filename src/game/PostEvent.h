#pragma once
// The idle-ad timer: while it is checking, it counts the seconds in which the player does not touch the
// screen, and each time that count passes DataManager::GameLowerCD it starts again and asks for a native ad
// of the placement "ui" (GlobalFunc::ShowNativeAd). A tap that begins in a frame sets the count back to 0.
// A GameLowerCD of 0 or less switches the timer off. The windows of the idle-ad list start it when they
// become the active window; every other window stops it.
//
//   PostEvent::Instance()->StartCheck();    // count from 0
//   PostEvent::Instance()->DisableCheck();  // count nothing
//
// One component, created on first use on an object of its own that survives scene loads. Main thread only.
#include "core/MonoSingleton.h"

class PostEvent : public MonoSingleton<PostEvent> {
public:
    enum class CheckProgress : int { DisableCheck = 0, StartCheck = 1, Checking = 2, EndCheck = 3 };

    void StartCheck();
    void DisableCheck();
    float MaxCD() const;

    CheckProgress progress() const { return mProgress; }
    float idleTime() const { return mIdleTime; }

protected:
    void Update() override;

private:
    CheckProgress mProgress = CheckProgress::DisableCheck;
    float mIdleTime = 0.0f;
};
