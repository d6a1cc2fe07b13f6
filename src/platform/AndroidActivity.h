#pragma once
// Desktop stand-in of the game's Android activity. The game calls the activity's methods by name, as the
// engine's Android bridge does; the stand-in answers them from the desktop:
//   "GetSDKInt"         -> the Android SDK level it pretends to run (33 unless set)
//   "GetFreeDiskSpace"  -> free space in MB of the file system holding the persistent data folder
//   "GetSimCountryCode" -> the SIM card's country code: a desktop has no SIM card, so "" unless set
//   getSystemService("vibrator") -> a vibrator that logs instead of shaking
//   "OpenSetting"       -> (no result) would open the system settings: logged and counted
// A method it does not know is logged as an error and answers nothing.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/AndroidVibrator.h"

namespace platform {

class AndroidActivity {
public:
    AndroidActivity();

    // A method without a result.
    void Call(std::string_view method);
    std::optional<int> CallInt(std::string_view method);
    std::optional<long long> CallLong(std::string_view method);
    std::optional<std::string> CallString(std::string_view method);
    // The system service of that name ("vibrator"); nullptr for others.
    AndroidVibrator* getSystemService(std::string_view name);

    // Desktop answers (tests set them).
    void SetSDKInt(int level) { mSdkInt = level; }
    void SetFreeDiskSpaceOverride(std::optional<long long> megabytes) { mFreeDiskOverride = megabytes; }
    void SetSimCountryCode(std::string code) { mSimCountryCode = std::move(code); }
    // How many times "OpenSetting" was called.
    int openSettingCalls() const { return mOpenSettingCalls; }
    // How many times the vibrator service was asked for.
    int vibratorRequests() const { return mVibratorRequests; }

private:
    long long FreeDiskSpaceMB() const;

    int mSdkInt = 33;
    std::optional<long long> mFreeDiskOverride;
    std::string mSimCountryCode;
    std::unique_ptr<AndroidVibrator> mVibrator;
    int mVibratorRequests = 0;
    int mOpenSettingCalls = 0;
};

}  // namespace platform
