#pragma once
// The `ringbeat` command line.
#include <optional>
#include <string>
#include <vector>

#include "devtools/AuthorCommand.h"
#include "engine/core/Math.h"

namespace app {

struct AppOptions {
    bool headless = false;
    long long frames = 600;
    std::string dataDir;
    double fixedStep = 1.0 / 60.0;
    bool quiet = false;
    // `ringbeat author <folder>`: the song authoring tool instead of the game.
    bool author = false;
    AuthorSettings authorSettings;
    std::string contentUrl;  // the content server to update from; empty: offline
    // Headless screen size in pixels ("--screen WxH").
    int screenWidth = 1080;
    int screenHeight = 1920;
    // Headless safe area in pixels, origin bottom left ("--safe-area x,y,w,h"); none: the whole screen.
    std::optional<engine::Rect> safeArea;
};

// Parses argv. Returns an exit code when the program should stop at once (help, version, bad input);
// `out` receives the text to print.
std::optional<int> ParseOptions(int argc, const char* const* argv, AppOptions& options, std::string& out);

}  // namespace app
