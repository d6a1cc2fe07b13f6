#pragma once
// The engine's bridge to the Android player: its static field "currentActivity". On the desktop a stand-in
// activity (AndroidActivity) is present from the start; tests may replace it, or remove it to run as if
// there were no bridge. Engine::Reset puts a fresh stand-in back.
#include <memory>

#include "platform/AndroidActivity.h"

namespace platform {

class AndroidBridge {
public:
    // The running activity; nullptr when there is none.
    static AndroidActivity* currentActivity();
    // The same, shared, for holders that keep it (a replaced activity stays alive while held).
    static std::shared_ptr<AndroidActivity> currentActivityShared();
    static void SetCurrentActivity(std::shared_ptr<AndroidActivity> activity);
};

}  // namespace platform
