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
//   "showNotification"(id, title, text, delay ms), "clearNotification" -> the installed notification store
//                          (SetNotifications); without one they are logged and kept nowhere
//   "HasNotifyPermission" -> the store's answer, true without one
//   "ShowInterRewardAd"  -> shows the activity's rewarded interstitial (unit "activity-inter-reward" of the ad
//                          simulation): "SetInterRewardLoaded", "OnInterRewardLoadFail", "OnInterRewardShowed",
//                          "OnUserEarnedReward", "OnDismissedFullScreenContent",
//                          "OnInterRewardFailedToShowFullScreen" go to the object "AdsManager"
//   "SetNeedShowOpenAd"(bool), "SetFirstShowOpenAd"(bool), "ShowOpenAds" -> the activity's app-open ad (unit
//                          "activity-app-open"): "OpenAdLoad", "OpenAdLoadSuccess", "OpenAdLoadFailed",
//                          "OpenAdShowFailed", "OpenAdCallBack", "OpenAdDismiss" and, on ReturnToForeground
//                          while allowed, "ShouldShowOpenAdHot" go to the object "OpenAdEventer"
//   "creatShortCut", "RequestNetworkSet" -> logged
//   "HaveSimtogetIP", "DeviceTogetIP" -> false: a desktop cannot be located through a SIM card or the device
// Messages reach their objects at the next frame step (NativeMessages.h). The ad simulation reads the setting
// "DesktopAds" (DesktopSettings.h) when the activity is made.
// The music folder is --music-dir when given, else XDG_MUSIC_DIR (environment, then ~/.config/user-dirs.dirs),
// else ~/Music.
// A method it does not know is logged as an error and answers nothing.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/AdSimulation.h"
#include "platform/AndroidVibrator.h"
#include "platform/NotificationClient.h"

namespace platform {

// One argument of a call with arguments, as the bridge boxes it.
using ActivityArg = std::variant<bool, int, int64_t, std::string>;

class AndroidActivity {
public:
    AndroidActivity();
    ~AndroidActivity();

    std::optional<int> CallInt(std::string_view method);
    std::optional<long long> CallLong(std::string_view method);
    std::optional<std::string> CallString(std::string_view method);
    std::optional<std::string> CallString(std::string_view method, int argument);
    std::optional<bool> CallBool(std::string_view method);
    // A method with no answer; false (logged) when the activity has none of that name.
    bool Call(std::string_view method);
    // A method with arguments and no answer; false (logged) when the activity has no such method or the
    // arguments do not fit it.
    bool Call(std::string_view method, std::initializer_list<ActivityArg> args);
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
    // How many times a logged-only method ("myRequestPersmission", "OpenSetting"), "creatShortCut",
    // "RequestNetworkSet" or "ShowInterRewardAd" was called; also counted: "clearNotification",
    // "SetNeedShowOpenAd", "SetFirstShowOpenAd" and "ShowOpenAds".
    int calls(std::string_view method) const;
    // Where "showNotification" and "clearNotification" go (the desktop services install their store).
    void SetNotifications(std::shared_ptr<IActivityNotifications> notifications) {
        mNotifications = std::move(notifications);
    }
    // The simulation of the activity's own ads (tests script it).
    AdSimulation& adSimulation();
    // The activity's start, as the Android activity's creation does it: the rewarded interstitial starts
    // loading ("SetInterRewardLoaded" when it fills). The desktop calls it once the ad facade that hears the
    // answers exists.
    void StartAds() { LoadAd(kInterReward); }
    // The app came back from the background: a warm start may show the app-open ad.
    void ReturnToForeground();
    bool needShowOpenAd() const { return mNeedShowOpenAd; }
    bool firstShowOpenAd() const { return mFirstShowOpenAd; }
    // How many times the vibrator service was asked for.
    int vibratorRequests() const { return mVibratorRequests; }

private:
    long long FreeDiskSpaceMB() const;
    struct ActivityAd;
    static const ActivityAd kInterReward;
    static const ActivityAd kOpenAd;
    void LoadAd(const ActivityAd& ad);
    void ShowAd(const ActivityAd& ad);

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
    int mShortcuts = 0;
    std::map<std::string, int, std::less<>> mCounted;  // the further counted methods
    int mNetworkSettingsOpened = 0;
    int mInterRewardShows = 0;
    std::shared_ptr<IActivityNotifications> mNotifications;
    std::unique_ptr<AdSimulation> mAds;
    bool mNeedShowOpenAd = false;
    bool mFirstShowOpenAd = false;
};

}  // namespace platform
