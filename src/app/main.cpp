// ringbeat: boots the engine and runs the game loop, in a window or headless (app/AppMain.h).
#include <exception>
#include <string>

#include "app/AppMain.h"
#include "engine/core/Log.h"

// Callbacks are guarded where the engine calls them; what still escapes (boot, shutdown, the engine itself) ends
// the run here with a logged error and a failing exit code instead of an abort.
int main(int argc, char** argv) {
    try {
        return app::Main(argc, argv);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ringbeat stopped on an unexpected error: ") + e.what());
    } catch (...) {
        engine::Log::Error("ringbeat stopped on an unexpected error of unknown type");
    }
    return 70;  // EX_SOFTWARE
}
