/*
 * Registers the revive window with the window opener, once however often it is called, after the
 * in-game display and ad registrations.
 */
#include "ui/ingame/revive/Library.h"

#include "ui/ads/Library.h"
#include "ui/framework/WindowOpener.h"
#include "ui/ingame/hud/Library.h"
#include "ui/ingame/revive/ReviveWnd.h"

void library::ui_ingame_revive::Register() {
    static const bool registered = [] {
        ui_ingame_hud::Register();
        ui_ads::Register();
        window_opener::Register<ReviveWnd>();
        return true;
    }();
    (void)registered;
}
