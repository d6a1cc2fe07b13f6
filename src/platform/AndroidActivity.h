#pragma once
// Desktop stand-in of the game's Android activity. The game calls the activity's methods by name, as the
// engine's Android bridge does; the stand-in answers them from the desktop:
//   "GetSDKInt"         -> the Android SDK level it pretends to run (33 unless set)
//   "GetFreeDiskSpace"  -> free space in MB of the file system holding the persistent data folder
//   "GetSimCountryCode" -> the SIM card's country code: a desktop has no SIM card, so "" unless set
//   "GetPermission"     -> 1: the music-file permission is granted (settable)
//   "GetPermission1"    -> true: access to the player's own files is granted (settable)
//   "myRequestPersmission", "OpenSetting" -> logged (a desktop has no permission dialog or settings app)
//   "GetIsColdStart"    -> true at the run's first ask, false afterwards
//   "HasNotch"          -> whether the display has a cut-out at the top: false unless set
//   "GetNotchHeight"    -> the cut-out's height in pixels: 80 unless set
//   "newclip"           -> scans the music folder: every regular audio file the decoder reads, in its
//                          subfolders too, sorted by path; links are not followed
//   "listcount"         -> the number of files the last scan found
//   "getMusic"(i)       -> the full path of file i of the last scan ("" out of range)
//   getSystemService("vibrator") -> a vibrator that logs instead of shaking
// The music folder is --music-dir when given, else XDG_MUSIC_DIR (environment, then ~/.config/user-dirs.dirs),
// else ~/Music.
// A method it does not know is logged as an error and answers nothing.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AndroidVibrator.h"

namespace platform {

class AndroidActivity {
public:
    AndroidActivity();

    std::optional<int> CallInt(std::string_view method);
    std::optional<long long> CallLong(std::string_view method);
    std::optional<std::string> CallString(std::string_view method);
    std::optional<std::string> CallString(std::string_view method, int argument);
    std::optional<bool> CallBool(std::string_view method);
    // A method with no answer; false (logged) when the activity has none of that name.
    bool Call(std::string_view method);
    // The system service of that name ("vibrator"); nullptr for others.
    AndroidVibrator* getSystemService(std::string_view name);

    // Desktop answers (tests set them).
    void SetSDKInt(int level) { mSdkInt = level; }
    void SetFreeDiskSpaceOverride(std::optional<long long> megabytes) { mFreeDiskOverride = megabytes; }
    void SetSimCountryCode(std::string code) { mSimCountryCode = std::move(code); }
    void SetPermission(int answer) { mPermission = answer; }
    void SetPermission1(bool granted) { mPermission1 = granted; }
    void SetMusicFolder(std::string folder) { mMusicFolder = std::move(folder); }
    // A display cut-out to try a notched phone on the desktop.
    void SetNotch(bool hasNotch, int heightPixels) {
        mHasNotch = hasNotch;
        mNotchHeight = heightPixels;
    }
    // The folder "newclip" scans.
    std::string musicFolder() const;
    // How many times a logged-only method ("myRequestPersmission", "OpenSetting") was called.
    int calls(std::string_view method) const;
    // How many times the vibrator service was asked for.
    int vibratorRequests() const { return mVibratorRequests; }

private:
    long long FreeDiskSpaceMB() const;

    int mSdkInt = 33;
    std::optional<long long> mFreeDiskOverride;
    std::string mSimCountryCode;
    std::unique_ptr<AndroidVibrator> mVibrator;
    int mVibratorRequests = 0;
    int mPermission = 1;
    bool mPermission1 = true;
    bool mHasNotch = false;
    int mNotchHeight = 80;
    bool mColdStartAsked = false;
    std::string mMusicFolder;
    std::vector<std::string> mMusic;
    int mPermissionRequests = 0;
    int mSettingsOpened = 0;
};

}  // namespace platform
