/*
 * Registers the three results window classes once, with the framework library before them. The
 * flag is a static local, so its initialiser runs on the first call only.
 */
#include "ui/ingame/results/Library.h"

#include "ui/framework/Library.h"
#include "ui/framework/WindowOpener.h"
#include "ui/ingame/results/SettlementWnd1.h"
#include "ui/ingame/results/SettlementWndNew.h"
#include "ui/ingame/results/SettlementWndNew2.h"

void library::ui_ingame_results::Register() {
    static const bool registered = [] {
        ui_framework::Register();
        window_opener::Register<SettlementWndNew2>();
        window_opener::Register<SettlementWndNew>();
        window_opener::Register<SettlementWnd1>();
        return true;
    }();
    (void)registered;
}
