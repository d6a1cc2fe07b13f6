#include "ui/home/HomeBackKey.h"

#include <cmath>

#include "core/HintBoxWnd.h"
#include "data/UILocalization.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "ui/framework/UIRoot.h"
#include "ui/widgets/UIMainMenu.h"

void HomeBackKey::Press() {
    UIMainMenu* menu = UIRoot::Instance() ? UIRoot::Instance()->MainMenu() : nullptr;
    if (menu && !menu->GetToggles(0)) {
        menu->BackBtn();
        return;
    }
    const auto now = static_cast<int64_t>(std::llround(static_cast<double>(engine::Time::realtimeSinceStartup()) * 1000.0));
    if (mLastPressMs >= 0 && now - mLastPressMs <= kQuitWindowMs) {
        engine::Application::Quit();
        return;
    }
    mLastPressMs = now;
    HintBoxWnd::Show2(UILocalization::Name("exit_tips"));
}
