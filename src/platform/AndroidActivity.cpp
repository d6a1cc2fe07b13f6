/*
 * Answers the game's by-name calls on an Android activity from member fields, the file system and
 * a simulated ad source. Each Call overload compares the name against the methods of its return
 * type; an unknown name is logged and comes back as nullopt or false. Music works in two stages:
 * "newclip" fills mMusic, and "listcount" and "getMusic" read that stored scan. Both ads share
 * LoadAd and ShowAd, driven by an ActivityAd record, and every outcome leaves as a NativeMessages
 * post. A dismissed or failed show starts the next load, so one ad is normally kept in stock.
 */
#include "platform/AndroidActivity.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "platform/DesktopSettings.h"
#include "platform/FreeSpace.h"
#include "platform/NativeMessages.h"

namespace platform {
namespace {

// XDG_MUSIC_DIR of ~/.config/user-dirs.dirs ("$HOME/Music" form or an absolute path); "" when not set there.
std::string UserDirsMusic(const std::string& home) {
    // A relative XDG_CONFIG_HOME is passed over in favour of ~/.config.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string file = (config && config[0] == '/' ? std::string(config) : home + "/.config") + "/user-dirs.dirs";
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("XDG_MUSIC_DIR=", 0) != 0) continue;
        // 14 is the length of "XDG_MUSIC_DIR=". With home /home/a, the line
        // XDG_MUSIC_DIR="$HOME/Songs" loses its prefix, then its quotes, then the five characters
        // of $HOME, and gives /home/a/Songs.
        std::string value = line.substr(14);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        // The first matching line decides: an empty or relative value ends the search with "" and
        // later lines are not read.
        return value.empty() || value[0] != '/' ? std::string() : value;
    }
    return {};
}

// Regular audio files under the folder, sorted by path; links (to files or folders) are left out.
std::vector<std::string> ScanMusic(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> found;
    std::error_code ec;
    // The error_code form reports a missing folder through ec instead of throwing, so a machine
    // without a music folder just gets an empty list.
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    if (ec) {
        engine::Log::Info("[AndroidActivity] no music folder at " + folder);
        return found;
    }
    for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
        // A failed step ends the walk but keeps the files found so far.
        if (ec) break;
        const fs::directory_entry& entry = *it;
        // Tested before is_regular_file, which follows links and would accept a link to a file.
        if (entry.is_symlink(ec)) continue;
        if (!entry.is_regular_file(ec)) continue;
        if (!engine::AudioDecoder::IsAudioExtension(entry.path().extension().string())) continue;
        found.push_back(entry.path().string());
    }
    // Directory order is unspecified; sorting gives the indexes of "getMusic" the same meaning
    // after each scan of an unchanged folder.
    std::sort(found.begin(), found.end());
    return found;
}

constexpr const char* kOpenAdObject = "OpenAdEventer";

// A failed load of one of the activity's ads is tried again this much later.
constexpr double kAdLoadRetrySeconds = 10;

// The argument at that index, or nullptr when it is missing or boxed as another type. Nothing is
// converted: an int 5 is not found by Arg<int64_t>. The pointer leads into the caller's argument
// list and is good only during the call.
template <typename T>
const T* Arg(std::initializer_list<ActivityArg> args, size_t index) {
    if (index >= args.size()) return nullptr;
    return std::get_if<T>(args.begin() + index);
}

}  // namespace

// The activity's two full-screen ads: their unit in the ad simulation, the object their messages go to and
// the messages' names (a null name is not sent).
struct AndroidActivity::ActivityAd {
    const char* unit;
    const char* object;
    // Only this name and `rewarded` are tested for null before a post; the other names must be set
    // in each record.
    const char* loading;
    const char* loaded;
    const char* loadFailed;
    const char* shown;
    const char* rewarded;
    const char* dismissed;
    const char* showFailed;
};

// The null third field makes the start of a load silent. Both records are static, so callbacks may
// hold references to them for as long as they wait.
const AndroidActivity::ActivityAd AndroidActivity::kInterReward{
    "activity-inter-reward", "AdsManager",           nullptr,      "SetInterRewardLoaded",
    "OnInterRewardLoadFail", "OnInterRewardShowed",  "OnUserEarnedReward", "OnDismissedFullScreenContent",
    "OnInterRewardFailedToShowFullScreen"};
// The null after "OpenAdCallBack" means this ad pays no reward. LoadAd recognises the record by
// its address, so it must be passed by reference and not copied.
const AndroidActivity::ActivityAd AndroidActivity::kOpenAd{
    "activity-app-open", kOpenAdObject, "OpenAdLoad", "OpenAdLoadSuccess", "OpenAdLoadFailed",
    "OpenAdCallBack",    nullptr,       "OpenAdDismiss", "OpenAdShowFailed"};

AndroidActivity::AndroidActivity() : mVibrator(std::make_unique<AndroidVibrator>()) {}

AndroidActivity::~AndroidActivity() = default;

// Made at the first ad call, so an activity that shows no ad reads no setting.
AdSimulation& AndroidActivity::adSimulation() {
    if (!mAds) {
        mAds = std::make_unique<AdSimulation>(1);
        mAds->Apply(DesktopSettings::Load("DesktopAds"));
    }
    return *mAds;
}

// nullopt means an unknown method, so callers can tell it from a real answer of 0.
std::optional<int> AndroidActivity::CallInt(std::string_view method) {
    if (method == "GetSDKInt") return mSdkInt;
    if (method == "GetPermission") return mPermission;
    // 0 until the first "newclip".
    if (method == "listcount") return static_cast<int>(mMusic.size());
    if (method == "GetNotchHeight") return mNotchHeight;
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

std::optional<std::string> AndroidActivity::CallString(std::string_view method, int argument) {
    if (method == "getMusic") {
        // A bad index is still a known method, so it answers "" and not nullopt: with three files,
        // 0 to 2 give paths while -1 and 3 give "".
        if (argument < 0 || static_cast<size_t>(argument) >= mMusic.size()) return std::string();
        return mMusic[static_cast<size_t>(argument)];
    }
    engine::Log::Error("[AndroidActivity] no string method " + std::string(method) + "(int)");
    return std::nullopt;
}

std::optional<bool> AndroidActivity::CallBool(std::string_view method) {
    if (method == "GetPermission1") return mPermission1;
    // Asking changes the state: exchange returns the old false the first time, giving true, and
    // leaves true behind, so later asks give false. The flag belongs to this object; a new
    // activity answers true again.
    if (method == "GetIsColdStart") return !std::exchange(mColdStartAsked, true);
    if (method == "HasNotch") return mHasNotch;
    if (method == "HasNotifyPermission") return mNotifications ? mNotifications->HasPermission() : true;
    if (method == "HaveSimtogetIP" || method == "DeviceTogetIP") return false;
    engine::Log::Error("[AndroidActivity] no bool method " + std::string(method));
    return std::nullopt;
}

bool AndroidActivity::Call(std::string_view method) {
    if (method == "myRequestPersmission") {
        ++mPermissionRequests;
        engine::Log::Info("[AndroidActivity] music-file permission asked for; granted on the desktop");
        return true;
    }
    if (method == "OpenSetting") {
        ++mSettingsOpened;
        engine::Log::Info("[AndroidActivity] the system settings would open here");
        return true;
    }
    if (method == "newclip") {
        // The scan runs within the call and replaces the whole list, so indexes from an earlier
        // scan no longer hold.
        mMusic = ScanMusic(musicFolder());
        return true;
    }
    if (method == "clearNotification") {
        ++mCounted["clearNotification"];
        if (mNotifications) mNotifications->ClearAll();
        else engine::Log::Info("[AndroidActivity] no notification store: nothing to clear");
        return true;
    }
    if (method == "ShowInterRewardAd") {
        // Counts requests, including those that find no ad loaded.
        ++mInterRewardShows;
        ShowAd(kInterReward);
        return true;
    }
    if (method == "ShowOpenAds") {
        ++mCounted["ShowOpenAds"];
        if (mNeedShowOpenAd) ShowAd(kOpenAd);
        else engine::Log::Info("[AndroidActivity] app-open ads are not allowed yet");
        return true;
    }
    if (method == "creatShortCut") {
        ++mShortcuts;
        engine::Log::Info("[AndroidActivity] a home-screen shortcut would be placed here");
        return true;
    }
    if (method == "RequestNetworkSet") {
        ++mNetworkSettingsOpened;
        engine::Log::Info("[AndroidActivity] the network settings would open here");
        return true;
    }
    engine::Log::Error("[AndroidActivity] no method " + std::string(method));
    return false;
}

// Checks the number and types of the arguments before any state changes, so a refused call is
// neither counted nor partly applied.
bool AndroidActivity::Call(std::string_view method, std::initializer_list<ActivityArg> args) {
    if (method == "showNotification") {
        const int* id = Arg<int>(args, 0);
        const std::string* title = Arg<std::string>(args, 1);
        const std::string* text = Arg<std::string>(args, 2);
        const int64_t* delay = Arg<int64_t>(args, 3);
        // The delay must be boxed as int64_t; a plain int leaves `delay` null and the call is
        // refused. The size test also catches a surplus fifth argument, which the pointers alone
        // would not show.
        if (args.size() != 4 || !id || !title || !text || !delay) {
            engine::Log::Error("[AndroidActivity] showNotification takes (int, text, text, 64-bit int)");
            return false;
        }
        if (mNotifications) mNotifications->Show(*id, *title, *text, *delay);
        else engine::Log::Info("[AndroidActivity] no notification store: notification " + std::to_string(*id) + " dropped");
        return true;
    }
    if (method == "SetNeedShowOpenAd" || method == "SetFirstShowOpenAd") {
        const bool* value = Arg<bool>(args, 0);
        if (args.size() != 1 || !value) {
            engine::Log::Error("[AndroidActivity] " + std::string(method) + " takes one bool");
            return false;
        }
        ++mCounted[std::string(method)];
        if (method == "SetFirstShowOpenAd") {
            mFirstShowOpenAd = *value;
            return true;
        }
        mNeedShowOpenAd = *value;
        // Loading starts as soon as the ad is allowed, so that a later "ShowOpenAds" can find one
        // ready. Setting true again starts no second load, and setting false cancels nothing
        // already loading or loaded.
        if (mNeedShowOpenAd) LoadAd(kOpenAd);
        return true;
    }
    // An empty list means the same as the overload without arguments.
    if (args.size() == 0) return Call(method);
    engine::Log::Error("[AndroidActivity] no method " + std::string(method) + " with " + std::to_string(args.size()) +
                       " arguments");
    return false;
}

// Starts a load and posts its result; a failure sets a timer that calls this method again, until a
// load succeeds or the app-open ad is no longer allowed.
void AndroidActivity::LoadAd(const ActivityAd& ad) {
    AdSimulation& sim = adSimulation();
    // Loads are asked for from several places: start, permission, dismissal, failed show and retry
    // timer. This test lets them overlap, as a retry that finds the ad loading or ready does
    // nothing.
    if (sim.IsReady(ad.unit) || sim.IsLoading(ad.unit)) return;
    if (ad.loading) NativeMessages::Post(ad.object, ad.loading, "");
    // The failure callback and its timer hold a plain `this`, so they must not run after the
    // activity is gone.
    sim.Load(
        ad.unit, [&ad](const SimulatedAd&) { NativeMessages::Post(ad.object, ad.loaded, ""); },
        [this, &ad](int code, const std::string& message) {
            // Code and text travel as one string: code 3 with "no fill" becomes "3 no fill".
            NativeMessages::Post(ad.object, ad.loadFailed, std::to_string(code) + " " + message);
            // As the activity's ad code does, a failed load is tried again a while later (the app-open ad
            // only while it is allowed).
            adSimulation().After(kAdLoadRetrySeconds, 1, [this, &ad] {
                // Permission is read when the timer fires, not when it was set. If it was
                // withdrawn meanwhile the retries end, and the next "SetNeedShowOpenAd" with true
                // starts them again.
                if (&ad != &kOpenAd || mNeedShowOpenAd) LoadAd(ad);
            });
        });
}

// Fills in the callbacks that report the show step by step, then asks the simulation to show the
// ad.
void AndroidActivity::ShowAd(const ActivityAd& ad) {
    ShowCallbacks c;
    c.displayed = [&ad](const SimulatedAd&) { NativeMessages::Post(ad.object, ad.shown, ""); };
    // Without a reward name the callback stays empty.
    if (ad.rewarded) c.reward = [&ad](const SimulatedAd&) { NativeMessages::Post(ad.object, ad.rewarded, ""); };
    c.hidden = [this, &ad](const SimulatedAd&) {
        NativeMessages::Post(ad.object, ad.dismissed, "");
        LoadAd(ad);
    };
    c.displayFailed = [this, &ad](int, const std::string& message) {
        NativeMessages::Post(ad.object, ad.showFailed, message);
        LoadAd(ad);
    };
    // When Show refuses, the failure is posted here under the same name the displayFailed callback
    // uses, and a load is started for the next attempt.
    if (adSimulation().Show(ad.unit, std::move(c))) return;
    NativeMessages::Post(ad.object, ad.showFailed, "no ad loaded");
    LoadAd(ad);
}

// Only sends a message; the ad itself is shown when "ShowOpenAds" is called.
void AndroidActivity::ReturnToForeground() {
    if (mNeedShowOpenAd) NativeMessages::Post(kOpenAdObject, "ShouldShowOpenAdHot", "");
}

int AndroidActivity::calls(std::string_view method) const {
    if (method == "myRequestPersmission") return mPermissionRequests;
    if (method == "OpenSetting") return mSettingsOpened;
    if (method == "creatShortCut") return mShortcuts;
    // mCounted gains a name at its first call, so one never called falls through to 0, as does any
    // method that is not counted. Its transparent comparison lets find take the string_view
    // directly.
    if (auto it = mCounted.find(method); it != mCounted.end()) return it->second;
    if (method == "RequestNetworkSet") return mNetworkSettingsOpened;
    if (method == "ShowInterRewardAd") return mInterRewardShows;
    return 0;
}

// Worked out anew on each call, so a changed environment or user-dirs file counts at the next
// scan. A relative XDG_MUSIC_DIR is passed over like an unset one.
std::string AndroidActivity::musicFolder() const {
    if (!mMusicFolder.empty()) return mMusicFolder;
    const std::string home = engine::Application::homeFolder();
    if (const char* xdg = std::getenv("XDG_MUSIC_DIR"); xdg && xdg[0] == '/') return xdg;
    if (std::string fromFile = UserDirsMusic(home); !fromFile.empty()) return fromFile;
    return home + "/Music";
}

// The pointer stays owned by the activity and must not be deleted or kept beyond it. Only requests
// for "vibrator" are counted.
AndroidVibrator* AndroidActivity::getSystemService(std::string_view name) {
    if (name != "vibrator") return nullptr;
    ++mVibratorRequests;
    return mVibrator.get();
}

long long AndroidActivity::FreeDiskSpaceMB() const {
    // Tests whether an override is set, not its value, so 0 can stand for a full disk.
    if (mFreeDiskOverride) return *mFreeDiskOverride;
    return FreeMegabytes(engine::Application::persistentDataPath());
}

}  // namespace platform
