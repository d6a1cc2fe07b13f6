#include "platform/AndroidActivity.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "platform/FreeSpace.h"

namespace platform {

AndroidActivity::AndroidActivity() : mVibrator(std::make_unique<AndroidVibrator>()) {}

void AndroidActivity::Call(std::string_view method) {
    if (method == "OpenSetting") {
        ++mOpenSettingCalls;
        engine::Log::Info("[AndroidActivity] OpenSetting: the desktop has no system settings to open");
        return;
    }
    engine::Log::Error("[AndroidActivity] no method " + std::string(method));
}

std::optional<int> AndroidActivity::CallInt(std::string_view method) {
    if (method == "GetSDKInt") return mSdkInt;
    engine::Log::Error("[AndroidActivity] no int method " + std::string(method));
    return std::nullopt;
}

std::optional<long long> AndroidActivity::CallLong(std::string_view method) {
    if (method == "GetFreeDiskSpace") return FreeDiskSpaceMB();
    engine::Log::Error("[AndroidActivity] no long method " + std::string(method));
    return std::nullopt;
}

std::optional<std::string> AndroidActivity::CallString(std::string_view method) {
    if (method == "GetSimCountryCode") return mSimCountryCode;
    engine::Log::Error("[AndroidActivity] no string method " + std::string(method));
    return std::nullopt;
}

AndroidVibrator* AndroidActivity::getSystemService(std::string_view name) {
    if (name != "vibrator") return nullptr;
    ++mVibratorRequests;
    return mVibrator.get();
}

long long AndroidActivity::FreeDiskSpaceMB() const {
    if (mFreeDiskOverride) return *mFreeDiskOverride;
    return FreeMegabytes(engine::Application::persistentDataPath());
}

}  // namespace platform
