/*
 * Handles one back-key press by trying the tab switch first, then the quit, and only then the
 * toast, which alone restarts the wait.
 */
#include "ui/home/HomeBackKey.h"

#include "core/HintBoxWnd.h"
#include "data/UILocalization.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "ui/framework/UIRoot.h"
#include "ui/widgets/UIMainMenu.h"

int64_t HomeBackKey::NowMs() {
    return engine::DateTime::Now().Ticks() / engine::DateTime::TicksPerMillisecond;
}

void HomeBackKey::Press() {
    UIMainMenu* menu = UIRoot::Instance() ? UIRoot::Instance()->MainMenu() : nullptr;
    if (menu && !menu->GetToggles(0)) {
        menu->BackBtn();
        return;
    }
    const int64_t now = NowMs();
    // The limit is inclusive: after a toast at 10000, a press at 11500 quits.
    if (now - BackTick <= kQuitWindowMs) {
        engine::Application::Quit();
        return;
    }
    BackTick = now;
    HintBoxWnd::Show2(UILocalization::Name("exit_tips"));
}
