#pragma once
// The `ringbeat` command line.
#include <optional>
#include <string>
#include <vector>

#include "devtools/AuthorCommand.h"
#include "engine/core/Math.h"

namespace app {

enum class Backend { Automatic, Headless, Sdl };

struct AppOptions {
    // "--headless" or "--backend headless|sdl"; automatic: headless without a reachable display.
    bool headless = false;
    Backend backend = Backend::Automatic;
    long long frames = 600;
    bool framesGiven = false;  // a window runs until closed unless "--frames" was given
    bool fixedStepGiven = false;  // a window runs on the real clock unless "--fixed-step" was given
    std::string dataDir;
    // "--keep-data": a headless run without --data-dir keeps its private folder at exit (and prints where).
    bool keepData = false;
    std::string musicDir;
    // "--import FILE": a music file handed to the game after the boot, as the phone's file picker hands one over.
    std::string importPath;
    double fixedStep = 1.0 / 60.0;
    bool quiet = false;
    // `ringbeat author <folder>`: the song authoring tool instead of the game.
    bool author = false;
    AuthorSettings authorSettings;
    std::string contentUrl;  // the content server to update from; empty: offline
    std::string storeUrl;    // the app store's address the rating button opens; empty: none
    // Headless screen size in pixels ("--screen WxH").
    int screenWidth = 1080;
    int screenHeight = 1920;
    // Headless safe area in pixels, origin bottom left ("--safe-area x,y,w,h"); none: the whole screen.
    std::optional<engine::Rect> safeArea;
    // A display cut-out of that height in pixels that the desktop activity reports ("--notch PX"); none: no cut-out.
    std::optional<int> notchHeight;
    // The window ("--window WxH", "--fullscreen"): portrait by default.
    int windowWidth = 540;
    int windowHeight = 960;
    bool fullscreen = false;
    // "--gles": draw on an OpenGL ES 3.0 context only (the path of machines without desktop OpenGL 3.3).
    bool gles = false;
    // "--screenshot PATH --screenshot-frame N": frame N (1 = the first), once drawn, as a PNG; 0 = the last.
    std::string screenshotPath;
    long long screenshotFrame = 0;
    // Play: "--song ID" (0: the last played), "--hard" (the song's harder chart), "--auto"/"--no-auto"
    // (auto-steering; unset: on headless, off in a window), "--record FILE", "--replay FILE".
    int songId = 0;
    bool hard = false;
    std::optional<bool> autoSteer;
    // "--channel NAME": the install's ad channel, stored in the data folder as a drawn one is (e.g. "107_adv").
    std::string channel;
    std::string recordPath;
    std::string replayPath;
    // "--song-count N": N songs in a row, each started by the results window's next button.
    int songCount = 1;
    // "--results-window NAME": the results window a finished run opens (default the game's own).
    std::string resultsWindow;
    // "--demo": the demo scene instead of a song.
    bool demo = false;
    // "--list-songs": print the songs there are to play and stop.
    bool listSongs = false;
    // "--list-windows": print the registered window classes and component types, then exit.
    bool listWindows = false;
    // "--tour DIR" (developer builds): the screen tour's pictures and tour.json go to DIR; "--tour-language".
    std::string tourDir;
    std::string tourLanguage;

    // The backend this run uses: the one asked for, else the window when a display is reachable.
    Backend ChosenBackend() const;
};

// Whether a window could be shown: SDL's driver is named, or an X or Wayland display is set.
bool DisplayReachable();

// Parses argv. Returns an exit code when the program should stop at once (help, version, bad input);
// `out` receives the text to print.
std::optional<int> ParseOptions(int argc, const char* const* argv, AppOptions& options, std::string& out);

}  // namespace app
