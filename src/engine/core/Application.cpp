/*
 * Holds the process-wide facts about the app in one AppState that the static methods read and
 * change. The persistent and data folders are worked out on first use and kept until their setter
 * clears them, and the streaming, resources and generated folders build on the data folder. Pause,
 * focus and quit requests are passed on to World when they change the stored state. A second group
 * opens web addresses and reports reachability; both have an override in WebState that an engine
 * reset clears.
 */
#include "engine/core/Application.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"

extern char** environ;

#ifndef RINGBEAT_DEFAULT_ASSETS
#define RINGBEAT_DEFAULT_ASSETS ""
#endif
#ifndef RINGBEAT_GENERATED_ASSETS
#define RINGBEAT_GENERATED_ASSETS ""
#endif
#ifndef RINGBEAT_VERSION
#define RINGBEAT_VERSION "0.0.0"
#endif

namespace fs = std::filesystem;

namespace engine {
namespace {
struct AppState {
    std::string persistentOverride;
    std::string persistentResolved;  // computed once (the folder is created then)
    std::string dataOverride;
    std::string dataResolved;  // computed once: Resources asks for it on every load
    bool dataInstalled = false;  // the resolved folder is the installed one, which holds the generated content too
    std::string overlayResources;
    std::string version = RINGBEAT_VERSION;
    int targetFrameRate = -1;
    bool paused = false;
    bool focused = true;
    bool quitting = false;
};
// The local static is built on the first call, so static initialisers elsewhere can already use
// it.
AppState& A() {
    static AppState s;
    return s;
}

// A folder that already exists is no error. When creation fails the path is still returned and the
// failure only logged, so callers meet it when they write.
std::string EnsureDir(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) Log::Error("Cannot create folder " + path + ": " + ec.message());
    return path;
}

std::string ExecutableDir() {
    std::error_code ec;
    // The kernel's link names the running binary whatever argv[0] or the working directory say; a
    // failed read gives an empty string, which FindDataPath takes as not installed.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string{} : exe.parent_path().string();
}
}  // namespace

std::string Application::persistentDataPath() {
    auto& a = A();
    if (!a.persistentResolved.empty()) return a.persistentResolved;
    if (!a.persistentOverride.empty()) {
        // Only an absolute XDG_DATA_HOME counts below, since a relative one would tie the player's
        // data to the working directory.
        a.persistentResolved = EnsureDir(a.persistentOverride);
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        a.persistentResolved = EnsureDir(std::string(xdg) + "/ringbeat");
    } else {
        const std::string home = homeFolder();
        if (home.empty()) {
            // A shared folder such as /tmp would let another local user plant the player's data first.
            Log::Error("No home folder: HOME is not set and the password database names none");
            std::fprintf(stderr, "ringbeat: no home folder to keep the player's data in (HOME is not set and the "
                                 "password database names none); give one with --data-dir\n");
            std::exit(2);
        }
        a.persistentResolved = EnsureDir(home + "/.local/share/ringbeat");
    }
    return a.persistentResolved;
}

std::string Application::homeFolder() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    // sysconf gives -1 when it knows no limit, hence the fixed fall-back size. The entry's strings
    // lie inside the buffer, so pw_dir has to become a std::string before this function ends.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 16384));
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    return {};
}

void Application::SetPersistentDataPath(std::string path) {
    if (!path.empty()) {
        std::error_code ec;
        fs::path abs = fs::absolute(path, ec);
        // Made absolute now, so a later change of working directory does not move the data. From
        // /home/p, "saves/../data/" becomes "/home/p/data/" and the loop below drops the last
        // slash; a lone "/" stays. If the lookup fails, the path is kept as given.
        if (!ec) path = abs.lexically_normal().string();
        while (path.size() > 1 && path.back() == '/') path.pop_back();
    }
    A().persistentOverride = std::move(path);
    // Makes the next persistentDataPath call resolve and create the folder again; an empty
    // override goes back to the environment's choice.
    A().persistentResolved.clear();
}

namespace {
// An installed program finds its content beside it (<prefix>/bin/ringbeat, <prefix>/share/ringbeat/assets),
// wherever the prefix is; the build tree's program falls back on the source tree's folder.
std::string FindDataPath(bool& installed) {
    installed = false;
    // Taken as it stands, without a check that the folder exists, and not counted as installed.
    if (const char* env = std::getenv("RINGBEAT_ASSETS"); env && env[0]) return env;
    std::error_code ec;
    std::string exeDir = ExecutableDir();
    if (!exeDir.empty()) {
        fs::path folder = fs::path(exeDir) / ".." / "share" / "ringbeat" / "assets";
        // With the error code a missing or unreadable folder is just false instead of an
        // exception. A binary in /opt/rb/bin gives /opt/rb/share/ringbeat/assets once the ".." is
        // resolved.
        if (fs::is_directory(folder, ec)) {
            installed = true;
            return fs::weakly_canonical(folder, ec).string();
        }
    }
    return RINGBEAT_DEFAULT_ASSETS;
}
}  // namespace

std::string Application::dataPath() {
    auto& a = A();
    if (!a.dataOverride.empty()) return a.dataOverride;
    if (a.dataResolved.empty()) a.dataResolved = FindDataPath(a.dataInstalled);
    return a.dataResolved;
}

void Application::SetDataPath(std::string path) {
    // Stored as given, unlike the persistent path. An empty path brings back the automatic search,
    // and the installed flag has to go with the folder it described.
    A().dataOverride = std::move(path);
    A().dataResolved.clear();
    A().dataInstalled = false;
}
std::string Application::streamingAssetsPath() { return dataPath() + "/StreamingAssets"; }
std::string Application::resourcesPath() { return dataPath() + "/Resources"; }
std::string Application::generatedResourcesPath() {
    if (!A().dataOverride.empty()) return {};
    const char* env = std::getenv("RINGBEAT_GENERATED_ASSETS");
    // Called for its side effect: the search sets dataInstalled. Without it, a first call here
    // would read the flag as false and an installed program would go on to the build's folder.
    dataPath();
    // The install puts what the build made into the installed folder itself: nothing of the build tree is read.
    if (!env && A().dataInstalled) return {};
    // A variable that is set but empty still wins over the build's folder, and so turns generated
    // content off.
    const std::string root = env ? env : RINGBEAT_GENERATED_ASSETS;
    return root.empty() ? std::string() : root + "/Resources";
}

std::string Application::overlayResourcesPath() { return A().overlayResources; }
void Application::SetOverlayResourcesPath(std::string path) { A().overlayResources = std::move(path); }

std::string Application::version() { return A().version; }
void Application::SetVersion(std::string v) { A().version = std::move(v); }
int Application::targetFrameRate() { return A().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { A().targetFrameRate = fps; }
void Application::Quit() {
    if (!A().quitting) {
        // Set before the broadcast, so a behaviour that calls Quit from its quit handler does not
        // start a second one. The loop is told to end on every call.
        A().quitting = true;
        World::SendApplicationQuit();
    }
    Loop::Quit();
}

void Application::SetPaused(bool paused) {
    if (A().paused == paused) return;
    // Stored before the event goes out, so handlers that ask isPaused see the new state and a
    // nested call with the same value returns at once. SetFocused keeps the same order.
    A().paused = paused;
    World::SendApplicationPause(paused);
}
bool Application::isPaused() { return A().paused; }

void Application::SetFocused(bool focused) {
    if (A().focused == focused) return;
    A().focused = focused;
    World::SendApplicationFocus(focused);
}
bool Application::isFocused() { return A().focused; }

// Writes the fields directly, so no pause or focus event is raised; folders, version and frame
// rate stay as they are.
void Application::ResetLifeState() {
    A().quitting = false;
    A().paused = false;
    A().focused = true;
}

}  // namespace engine

namespace engine {
namespace {

struct WebState {
    Application::UrlOpener opener;
    std::optional<NetworkReachability> reachability;
    bool hooked = false;
};
// The first use registers the reset hook. The hook calls W() again, which by then finds hooked set
// and does not register another.
WebState& W() {
    static WebState w;
    if (!w.hooked) {
        w.hooked = true;
        Engine::AddResetHook([] {
            W().opener = nullptr;
            W().reachability.reset();
        });
    }
    return w;
}

// Only the text is folded, so the prefix must be given in lower case. The cast matters because
// tolower is undefined for negative char values.
bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// xdg-open with the address as argv[1]. It returns once it has handed the address to the browser, so the
// child is waited for here and leaves no zombie behind.
void SystemOpen(const std::string& url) {
    std::vector<char*> argv{const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // Looks the program up in PATH and returns the error number itself rather than setting errno.
    const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), ::environ);
    if (error != 0) {
        Log::Error("OpenURL: the system URL opener could not be started");
        return;
    }
    int status = 0;
    waitpid(pid, &status, 0);
}

NetworkReachability SystemReachability() {
    std::error_code ec;
    // There is one entry per network interface. If the folder cannot be opened, the loop has no
    // entries and the answer is NotReachable. With lo skipped, eth0 "down" and wlan0 "up", the
    // result is the local-area network.
    for (const auto& entry : fs::directory_iterator("/sys/class/net", ec)) {
        if (entry.path().filename() == "lo") continue;
        std::ifstream state(entry.path() / "operstate");
        std::string word;
        state >> word;
        if (word == "up") return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    return NetworkReachability::NotReachable;
}

}  // namespace

void Application::OpenURL(const std::string& url) {
    // Checked before the opener is chosen, so an installed opener gets web addresses only too. It
    // also means that xdg-open's argument starts with "http" and cannot be taken for an option.
    if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) {
        Log::Error("OpenURL: only http and https addresses are opened, not '" + url.substr(0, 64) + "'");
        return;
    }
    if (W().opener) {
        W().opener(url);
        return;
    }
    SystemOpen(url);
}

void Application::SetUrlOpener(UrlOpener opener) { W().opener = std::move(opener); }

NetworkReachability Application::internetReachability() {
    // The override answers without touching the file system; setting nullopt returns to the live
    // lookup on each call.
    if (W().reachability) return *W().reachability;
    return SystemReachability();
}

void Application::SetInternetReachabilityOverride(std::optional<NetworkReachability> reachability) {
    W().reachability = reachability;
}

}  // namespace engine
