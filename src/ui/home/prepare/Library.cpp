/*
 * Registers the rewards windows and then the four windows of this folder with the window opener.
 */
#include "ui/home/prepare/Library.h"

#include "ui/framework/WindowOpener.h"
#include "ui/home/prepare/GuildWnd.h"
#include "ui/home/prepare/PlotWnd.h"
#include "ui/home/prepare/PrepareWnd.h"
#include "ui/home/prepare/TutorialWnd.h"
#include "ui/rewards/Library.h"

void library::ui_home_prepare::Register() {
    // The initialiser of a static local runs on the first call, so repeated calls register nothing
    // twice.
    static const bool registered = [] {
        ui_rewards::Register();
        window_opener::Register<PrepareWnd>();
        window_opener::Register<PlotWnd>();
        window_opener::Register<GuildWnd>();
        window_opener::Register<TutorialWnd>();
        return true;
    }();
    (void)registered;
}
