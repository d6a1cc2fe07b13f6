/*
 * Registers the pause window's class once, after the framework library it builds on; later calls
 * do nothing.
 */
#include "ui/ingame/pause/Library.h"

#include "ui/framework/Library.h"
#include "ui/framework/WindowOpener.h"
#include "ui/ingame/pause/PauseWnd.h"

void library::ui_ingame_pause::Register() {
    static const bool registered = [] {
        ui_framework::Register();
        window_opener::Register<PauseWnd>();
        return true;
    }();
    (void)registered;
}
