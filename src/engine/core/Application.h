#pragma once
// Application facts and folders.
//   persistentDataPath: $XDG_DATA_HOME/ringbeat (or ~/.local/share/ringbeat), or --data-dir.
//   dataPath: the installed or source "assets" folder; streamingAssetsPath = dataPath + "/StreamingAssets".
//   generatedResourcesPath: the Resources folder of what the build makes from our own tools (the demo songs'
//     audio) and keeps in the build tree, never in the source tree: $RINGBEAT_GENERATED_ASSETS/Resources, else
//     the build's own folder; none once SetDataPath chose another asset folder.
//   overlayResourcesPath: a Resources folder laid over the shipped ones and searched first (test charts and
//     tables that must not go into the shipped folder); none unless set.
#include <functional>
#include <optional>
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class RuntimePlatform { LinuxPlayer, Android };

class Application {
public:
    static std::string persistentDataPath();
    // $HOME when it is an absolute path, else the home folder the password database gives the user; empty when
    // neither does (persistentDataPath then stops the program with a message rather than use a shared folder).
    static std::string homeFolder();
    static void SetPersistentDataPath(std::string path);
    static std::string dataPath();
    static void SetDataPath(std::string path);
    static std::string streamingAssetsPath();
    static std::string resourcesPath();
    static std::string generatedResourcesPath();
    static std::string overlayResourcesPath();
    // An empty path removes the overlay. Resources re-indexes on its next load.
    static void SetOverlayResourcesPath(std::string path);

    static std::string version();
    static void SetVersion(std::string v);
    static std::string productName() { return "ringbeat"; }
    static std::string identifier() { return "com.ringbeat.game"; }
    static RuntimePlatform platform() { return RuntimePlatform::LinuxPlayer; }
    static bool isEditor() { return false; }
    static bool isMobilePlatform() { return false; }
    static bool isPlaying() { return true; }
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Raises OnApplicationQuit on every active, enabled behaviour (once per run), then ends the frame loop.
    static void Quit();

    // App life events, raised by the backend (or a test): going to the background and back, and window focus.
    // Each change is raised once on every active, enabled behaviour; raising the state the app is already in
    // does nothing. Engine::Reset puts the app back in the foreground with the focus.
    static void SetPaused(bool paused);
    static bool isPaused();
    static void SetFocused(bool focused);
    static bool isFocused();
    static void ResetLifeState();

    // Opens a web page in the system's browser. Only http and https addresses are opened; anything else is
    // refused with a logged error. On the desktop the system URL opener (xdg-open) gets the address as its one
    // argument, no shell in between. Tests install a recording opener; Engine::Reset puts the system one back.
    using UrlOpener = std::function<void(const std::string& url)>;
    static void OpenURL(const std::string& url);
    static void SetUrlOpener(UrlOpener opener);

    // Which network the device can reach: none while it is offline (no network interface up besides the
    // loopback one), else the local-area network. Tests and offline runs set it; Engine::Reset clears that.
    static NetworkReachability internetReachability();
    static void SetInternetReachabilityOverride(std::optional<NetworkReachability> reachability);
};

}  // namespace engine
