/*
 * Adds the interface root and this library's own windows to their registries, after the widget
 * library's entries.
 */
#include "ui/framework/Library.h"

#include "ui/framework/BackWnd.h"
#include "ui/framework/Dialogs.h"
#include "ui/framework/HintBoxWnd.h"
#include "ui/framework/MaskWnd.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/widgets/Library.h"

void library::ui_framework::Register() {
    // The static's initializer runs once, so a repeated call falls through and adds nothing twice.
    static const bool registered = [] {
        ui_widgets::Register();
        UIRoot::Register();
        window_opener::Register<BackWnd>();
        window_opener::Register<ui::HintBoxWnd>();
        window_opener::Register<MaskWnd>();
        window_opener::Register<NetworkWnd>();
        window_opener::Register<LoadFailWnd>();
        return true;
    }();
    (void)registered;
}
