/*
 * Asks the current Android activity to open settings; without one, it only logs.
 */
#include "core/log/GameLog.h"
#include "game/GlobalFunc.h"
#include "platform/AndroidBridge.h"

void GlobalFunc::OpenSetting() {
    GameLog::Info("OpenSetting");
    if (platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity()) activity->Call("OpenSetting");
}
