/*
 * Registers the in-song components and their window class once, the framework library first; on
 * later calls the static is already set and nothing runs.
 */
#include "ui/ingame/hud/Library.h"

#include "ui/framework/Library.h"
#include "ui/framework/WindowOpener.h"
#include "ui/ingame/hud/ComStar.h"
#include "ui/ingame/hud/InGamePanel.h"
#include "ui/ingame/hud/IngameWnd.h"

void library::ui_ingame_hud::Register() {
    static const bool registered = [] {
        ui_framework::Register();
        ComStar::Register();
        InGamePanel::Register();
        window_opener::Register<IngameWnd>();
        return true;
    }();
    (void)registered;
}
