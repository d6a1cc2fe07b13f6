/*
 * Hands the level and planet windows to the window opener inside the initialiser of a
 * function-local static, so the whole sequence runs on the first call and later calls skip it.
 */
#include "ui/home/levels/Library.h"

#include "ui/framework/WindowOpener.h"
#include "ui/home/levels/LevelRewardWnd.h"
#include "ui/home/levels/LevelUpWnd.h"
#include "ui/home/levels/PlanetListWnd.h"
#include "ui/home/levels/PlanetWnd.h"
#include "ui/rewards/Library.h"

void library::ui_home_levels::Register() {
    static const bool registered = [] {
        ui_rewards::Register();
        RegisterLevelComponents();
        window_opener::Register<LevelUpWnd>();
        window_opener::Register<PlanetListWnd>();
        window_opener::Register<PlanetWnd>();
        window_opener::Register<LevelRewardWnd>();
        return true;
    }();
    (void)registered;
}
