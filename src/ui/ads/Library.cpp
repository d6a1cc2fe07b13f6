/*
 * Registers the ad windows with the window opener inside a static initialiser, so the body runs
 * once however often Register is called.
 */
#include "ui/ads/Library.h"

#include "ui/ads/AdWatingWnd.h"
#include "ui/ads/BeforeAdiWnd.h"
#include "ui/ads/ConfirmShowAdWnd.h"
#include "ui/framework/Library.h"
#include "ui/framework/WindowOpener.h"

void library::ui_ads::Register() {
    static const bool registered = [] {
        ui_framework::Register();
        window_opener::Register<ConfirmShowAdWnd>();
        window_opener::Register<BeforeAdiWnd>();
        window_opener::Register<AdWatingWnd>();
        return true;
    }();
    (void)registered;
}
