#include "data/tables/GroupThemeDataManager.h"
#include "engine/core/Loop.h"
#include "game/GlobalFunc.h"

namespace {

struct ThemeState {
    int currentTheme = -1;
};

ThemeState& T() {
    static ThemeState state;
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] {
            state.currentTheme = -1;
            GlobalFunc::GroupSort.clear();
        });
        return true;
    }();
    (void)hooked;
    return state;
}

}  // namespace

int GlobalFunc::currentTheme() {
    ThemeState& state = T();
    if (state.currentTheme == -1) state.currentTheme = GroupThemeDataManager::Instance()->DefaultThemeId();
    return state.currentTheme;
}

void GlobalFunc::SetCurrentTheme(int themeId) { T().currentTheme = themeId; }

namespace {
// The reset hook joins when the program starts, so a GroupSort filled before the first theme read is cleared too.
const bool kThemeResetHooked = (T(), true);
}  // namespace
