/*
 * Makes the settings windows known to the window opener; a window type left out of this list is
 * not registered here.
 */
#include "ui/home/settings/Library.h"

#include "ui/framework/Library.h"
#include "ui/framework/WindowOpener.h"
#include "ui/home/settings/AboutUsWnd.h"
#include "ui/home/settings/AdjustDelayWnd.h"
#include "ui/home/settings/IDFAWnd.h"
#include "ui/home/settings/LanguageWnd.h"
#include "ui/home/settings/RateUsWnd.h"
#include "ui/home/settings/SensitivityWnd.h"
#include "ui/home/settings/SettingWnd.h"

void library::ui_home_settings::Register() {
    // The initialiser of a function-local static runs once, so repeated calls, even from several
    // threads, register nothing twice.
    static const bool registered = [] {
        ui_framework::Register();
        RegisterSettingsComponents();
        window_opener::Register<SettingWnd>();
        window_opener::Register<SensitivityWnd>();
        window_opener::Register<LanguageWnd>();
        window_opener::Register<AboutUsWnd>();
        window_opener::Register<AdjustDelayWnd>();
        window_opener::Register<RateUsWnd>();
        window_opener::Register<IDFAWnd>();
        return true;
    }();
    (void)registered;
}
