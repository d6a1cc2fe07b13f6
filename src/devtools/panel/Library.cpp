/*
 * Registers the home prepare library before the developer panel, once however often it is called.
 */
#include "devtools/panel/Library.h"

#include "devtools/panel/DevPanel.h"
#include "ui/home/prepare/Library.h"

void library::devtools_panel::Register() {
    static const bool registered = [] {
        ui_home_prepare::Register();
        DevPanel::Register();
        return true;
    }();
    (void)registered;
}
