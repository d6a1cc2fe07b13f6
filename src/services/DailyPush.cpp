/*
 * Fills its text lists from DailyPushTestComponent on construction and, in Start, checks the
 * Android version before asking for the notification permission.
 */
#include "services/DailyPush.h"

#include "core/log/GameLog.h"
#include "engine/assets/ComponentRegistry.h"
#include "game/MainScript.h"
#include "platform/DeviceInfo.h"
#include "platform/RuntimePermissions.h"
#include "services/DailyPushTestComponent.h"

DailyPush::DailyPush()
    : titles(DailyPushTestComponent::TitleKeys(true)), contents(DailyPushTestComponent::ContentKeys(true)) {}

void DailyPush::Register() { engine::ComponentRegistry::Add<DailyPush>("DailyPush"); }

void DailyPush::Start() {
    const double version = MainScript::AndroidVersion(platform::DeviceInfo::OperatingSystem());
    // A version of 7.1 sets the flag and 8 does not; with it set, the return below also skips
    // DontDestroyOnLoad.
    IsAndroid7 = version >= 7 && version < 8;
    if (IsAndroid7) return;
    platform::RuntimePermissions::RequestUserPermission(platform::RuntimePermissions::kPostNotifications);
    GameLog::Debug("DailyPush Notification Init");
    engine::Object::DontDestroyOnLoad(gameObject());
}
