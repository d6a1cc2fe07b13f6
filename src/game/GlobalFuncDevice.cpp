/*
 * Answers questions about the device and player's country, and hands songs stored on the phone to
 * the rest of the game. Requests to the phone go through the current Android activity; when there
 * is none, they fall back to a default such as false, zero or an empty list. A scan fills the
 * shared songsDIY map and songsDIYOrder list, which ScannedSongs later joins into one ordered
 * list. Country checks compare a code with the SIM, locale and IP sources, while the page openers
 * build addresses from the content server's base URL.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

#include "core/HintBoxWnd.h"
#include "core/log/GameLog.h"
#include "data/CountryCode.h"
#include "data/DIYData.h"
#include "data/DataManager.h"
#include "data/UILocalization.h"
#include "data/tables/SongDataManager.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "game/GlobalFunc.h"
#include "platform/AndroidBridge.h"
#include "resources/AWSUrl.h"
#include "resources/DiskSpace.h"
#include "resources/ResmgrNative.h"

namespace {

// Remembers that the reset hook is installed, so repeated calls to D() do not stack up further
// hooks.
struct DeviceState {
    bool hooked = false;
};
// Called at the start of the methods here that fill the static song lists or Country, so that an
// engine reset empties them and no values carry over.
DeviceState& D() {
    static DeviceState d;
    if (!d.hooked) {
        d.hooked = true;
        engine::Engine::AddResetHook([] {
            GlobalFunc::songsDIY.clear();
            GlobalFunc::songsDIYOrder.clear();
            GlobalFunc::Country.clear();
        });
    }
    return d;
}

platform::AndroidActivity* Activity() { return platform::AndroidBridge::currentActivity(); }

// A missing country never equals a code.
bool SameCountry(std::string_view country, std::string_view code) { return !country.empty() && country == code; }

// The path is appended to the server's base URL as it stands, so it has to bring its own leading
// slash.
void OpenPage(std::string_view path) {
    const std::string server = Pelkan::AWSUrl().baseUrl();
    if (server.empty()) {
        GameLog::Info("no content server is set: the page {0} is not opened", std::string(path));
        return;
    }
    engine::Application::OpenURL(server + std::string(path));
}

}  // namespace

// Answer 1 opens the search window at once. Answers 0 and -1 ask for the permission and then show
// a hint; any other answer shows the hint alone. Without an activity the answer counts as 0, but
// the request is skipped.
void GlobalFunc::GetPerMissionScanning() {
    platform::AndroidActivity* activity = Activity();
    const int answer = activity ? activity->CallInt("GetPermission").value_or(0) : 0;
    if (answer == 1) {
        OpenWnd("DIYSearchWnd");
        return;
    }
    if ((answer == 0 || answer == -1) && activity) activity->Call("myRequestPersmission");
    if (DataManager::IsFirstGetPermission())
        HintBoxWnd::Show2(UILocalization::Name("permission_first"));
    else
        HintBoxWnd::Show3(UILocalization::Name("permission_nonfirst"));
}

void GlobalFunc::ScanningSongs() {
    D();
    platform::AndroidActivity* activity = Activity();
    if (!activity) return;
    activity->Call("newclip");
    const int count = activity->CallInt("listcount").value_or(0);
    // Cleared only once an activity is known, so a scan without one keeps the previous list, while
    // a scan that finds nothing leaves it empty.
    songsDIY.clear();
    songsDIYOrder.clear();
    for (int i = 0; i < count; ++i) {
        const std::string path = activity->CallString("getMusic", i).value_or("");
        if (path.empty()) continue;
        AddToDictionary(engine::AudioDecoder::ClipNameFromPath(path), path);
    }
}

void GlobalFunc::AddToDictionary(const std::string& key, const std::string& value) {
    // The first path stored under a name wins. The name joins the order list only when the map
    // took it, which keeps that list free of duplicates.
    if (songsDIY.emplace(key, value).second) songsDIYOrder.push_back(key);
}

// Scan order comes first: with B and A scanned in that order and C only in the map, the result is
// B, A, C. An ordered name no longer in the map is skipped.
std::vector<std::pair<std::string, std::string>> GlobalFunc::ScannedSongs() {
    std::vector<std::pair<std::string, std::string>> songs;
    for (const std::string& name : songsDIYOrder)
        if (auto found = songsDIY.find(name); found != songsDIY.end()) songs.emplace_back(name, found->second);
    // Names put in the map by other means come after, in name order.
    if (songs.size() < songsDIY.size())
        for (const auto& [name, path] : songsDIY)
            if (std::find(songsDIYOrder.begin(), songsDIYOrder.end(), name) == songsDIYOrder.end())
                songs.emplace_back(name, path);
    return songs;
}

std::vector<SongData> GlobalFunc::GetDIYSongs() {
    std::vector<SongData> songs;
    platform::AndroidActivity* activity = Activity();
    if (!activity || !activity->CallBool("GetPermission1").value_or(false)) return songs;
    namespace fs = std::filesystem;
    const fs::path folder = engine::Application::persistentDataPath() + "/DIYNotes";
    std::error_code ec;
    // A folder that already exists is not an error, so this also serves later calls.
    fs::create_directories(folder, ec);
    if (ec) {
        GameLog::Error("GetDIYSongs: the folder {0} cannot be made", folder.string());
        return songs;
    }
    SongDataManager* table = SongDataManager::Instance();
    // Subfolders are walked too, and files of every extension are passed on. The error_code
    // overloads keep a failed step from throwing; the walk then ends and the songs read so far are
    // returned.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) songs.push_back(table->GetOneDIYData(it->path().string()));
    }
    return songs;
}

int GlobalFunc::GetDIYSongId(std::string_view fileName) { return DIYData::SongIdOf(fileName); }

std::string GlobalFunc::GetCountryCode() {
    D();
    // An empty answer is not kept as a result: the next call asks again. A found code stays until
    // the reset hook clears it.
    if (Country.empty()) Country = CountryCode::GetCountryCode();
    GameLog::Debug("country code:" + Country);
    return Country;
}

std::string GlobalFunc::GetSimCountryCode() { return CountryCode::GetSimCountryCode(); }

bool GlobalFunc::IsIpCode(std::string_view code) {
    GameLog::Info("检查ip------ " + DataManager::CountryCodeByIp + " " + std::string(code));
    return SameCountry(DataManager::CountryCodeByIp, code);
}

// One matching source is enough, so two different codes can both be true, for instance with a SIM
// from one country and an IP address in another.
bool GlobalFunc::IsCountryCode(std::string_view code) {
    return SameCountry(CountryCode::GetCountryCode(), code) || SameCountry(GetSimCountryCode(), code) ||
           SameCountry(DataManager::CountryCodeByIp, code);
}

bool GlobalFunc::IsChinaCountryCode(std::string_view code) {
    const std::string sim = GetSimCountryCode();
    const std::string locale = CountryCode::GetCountryCode();
    const engine::SystemLanguage language = DataManager::SystemLanguage();
    GameLog::Info("[NativeAd]  SystemInfo: {0} {1} {2} {3}", sim, DataManager::CountryCodeByIp, locale,
                  static_cast<int>(language));
    // A Chinese system language makes this true whatever code was passed in.
    return SameCountry(sim, code) || SameCountry(DataManager::CountryCodeByIp, code) || SameCountry(locale, code) ||
           language == engine::SystemLanguage::Chinese;
}

// The argument is ignored; the volume measured is the one holding the persistent data path.
int64_t GlobalFunc::GetFreeDiskSpace(std::string_view) {
    return Pelkan::DiskSpace::GetFreeDiskSpace(engine::Application::persistentDataPath());
}

bool GlobalFunc::IsFreeDiskSpace() { return Pelkan::DiskSpace::IsFreeDiskSpace(engine::Application::persistentDataPath()); }

void GlobalFunc::OpenSetting() {
    GameLog::Info("OpenSetting");
    if (platform::AndroidActivity* activity = Activity()) activity->Call("OpenSetting");
}

bool GlobalFunc::IsAndroidColdStart() {
    GameLog::Info("IsAndroidColdStart ");
    platform::AndroidActivity* activity = Activity();
    // With no activity or no answer the start counts as not cold.
    const bool cold = activity && activity->CallBool("GetIsColdStart").value_or(false);
    GameLog::Info(std::string("IsAndroidColdStart：") + (cold ? "True" : "False"));
    return cold;
}

bool GlobalFunc::IsWifi() {
    return engine::Application::internetReachability() == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

bool GlobalFunc::InternetReachability() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void GlobalFunc::StopBackgroudLoad(std::string_view exclude) {
    if (Pelkan::ResmgrNative* kit = Pelkan::ResmgrNative::Instance()) kit->ClearTask(std::string(exclude));
}

std::string GlobalFunc::GetPersisentPath() { return "file://" + engine::Application::persistentDataPath(); }

// The order of the two dates does not matter, and part seconds are dropped: 10 s to 7.5 s gives 2.
int GlobalFunc::GetSubSeconds(const engine::DateTime& start, const engine::DateTime& end) {
    const int64_t ticks = end.Ticks() - start.Ticks();
    const int64_t seconds = (ticks < 0 ? -ticks : ticks) / engine::DateTime::TicksPerSecond;
    // From a date never set (MinValue) to now is beyond 32 bits: the largest value, not a wrapped one.
    return seconds > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(seconds);
}

void GlobalFunc::Privacy() { OpenPage("/Public/other/Resources_PPTOS_PrivacyPolicy-2.html"); }
void GlobalFunc::TermOfService() { OpenPage("/Public/other/Contact_Us.html"); }
