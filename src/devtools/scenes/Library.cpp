/*
 * Runs four registrations in a fixed order, the home songs' first, and only on the first call,
 * since the static's initialiser executes once.
 */
#include "devtools/scenes/Library.h"

#include "devtools/scenes/DevScenes.h"
#include "devtools/scenes/TestWnd.h"
#include "ui/framework/WindowOpener.h"
#include "ui/home/songs/Library.h"

void library::devtools_scenes::Register() {
    static const bool registered = [] {
        ui_home_songs::Register();
        DevScenes::RegisterComponents();
        DevScenes::RegisterScenes();
        window_opener::Register<TestWnd>();
        return true;
    }();
    (void)registered;
}
