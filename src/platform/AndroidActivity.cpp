#include "platform/AndroidActivity.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "platform/FreeSpace.h"

namespace platform {
namespace {

// XDG_MUSIC_DIR of ~/.config/user-dirs.dirs ("$HOME/Music" form or an absolute path); "" when not set there.
std::string UserDirsMusic(const std::string& home) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string file = (config && config[0] == '/' ? std::string(config) : home + "/.config") + "/user-dirs.dirs";
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("XDG_MUSIC_DIR=", 0) != 0) continue;
        std::string value = line.substr(14);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        return value.empty() || value[0] != '/' ? std::string() : value;
    }
    return {};
}

// Regular audio files under the folder, sorted by path; links (to files or folders) are left out.
std::vector<std::string> ScanMusic(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> found;
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    if (ec) {
        engine::Log::Info("[AndroidActivity] no music folder at " + folder);
        return found;
    }
    for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        const fs::directory_entry& entry = *it;
        if (entry.is_symlink(ec)) continue;
        if (!entry.is_regular_file(ec)) continue;
        if (!engine::AudioDecoder::IsAudioExtension(entry.path().extension().string())) continue;
        found.push_back(entry.path().string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

AndroidActivity::AndroidActivity() : mVibrator(std::make_unique<AndroidVibrator>()) {}

std::optional<int> AndroidActivity::CallInt(std::string_view method) {
    if (method == "GetSDKInt") return mSdkInt;
    if (method == "GetPermission") return mPermission;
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
        if (argument < 0 || static_cast<size_t>(argument) >= mMusic.size()) return std::string();
        return mMusic[static_cast<size_t>(argument)];
    }
    engine::Log::Error("[AndroidActivity] no string method " + std::string(method) + "(int)");
    return std::nullopt;
}

std::optional<bool> AndroidActivity::CallBool(std::string_view method) {
    if (method == "GetPermission1") return mPermission1;
    if (method == "GetIsColdStart") return !std::exchange(mColdStartAsked, true);
    if (method == "HasNotch") return mHasNotch;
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
        mMusic = ScanMusic(musicFolder());
        return true;
    }
    engine::Log::Error("[AndroidActivity] no method " + std::string(method));
    return false;
}

int AndroidActivity::calls(std::string_view method) const {
    if (method == "myRequestPersmission") return mPermissionRequests;
    if (method == "OpenSetting") return mSettingsOpened;
    return 0;
}

std::string AndroidActivity::musicFolder() const {
    if (!mMusicFolder.empty()) return mMusicFolder;
    const std::string home = engine::Application::homeFolder();
    if (const char* xdg = std::getenv("XDG_MUSIC_DIR"); xdg && xdg[0] == '/') return xdg;
    if (std::string fromFile = UserDirsMusic(home); !fromFile.empty()) return fromFile;
    return home + "/Music";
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
