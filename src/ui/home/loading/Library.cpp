/*
 * Registers both loading windows with the window opener on the first call, after the UI framework;
 * later calls do nothing.
 */
#include "ui/home/loading/Library.h"

#include "ui/framework/Library.h"
#include "ui/framework/WindowOpener.h"
#include "ui/home/loading/LoadingWnd.h"

void library::ui_home_loading::Register() {
    static const bool registered = [] {
        ui_framework::Register();
        window_opener::Register<LoadingWnd>();
        window_opener::Register<FakeLoadingWnd>();
        return true;
    }();
    (void)registered;
}
