/*
 * Routes each hint to the installed presenter, or to the log when there is none. The presenter
 * lives in one function-local static, which sending, installing and the reset hook all reach
 * through the same accessor.
 */
#include "core/HintBoxWnd.h"

#include "core/log/GameLog.h"
#include "engine/core/Loop.h"

namespace {

HintBoxWnd::Presenter& CurrentPresenter() {
    static HintBoxWnd::Presenter presenter;
    // The static initialiser runs once, so repeated calls don't add further reset hooks.
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] { CurrentPresenter() = nullptr; });
        return true;
    }();
    (void)hooked;
    return presenter;
}

}  // namespace

void HintBoxWnd::Present(std::string_view message, int type) {
    const std::string text(message);
    // A copy, so a presenter that replaces itself while it runs stays alive.
    if (const Presenter presenter = CurrentPresenter()) {
        presenter(text, type);
        return;
    }
    GameLog::Info("[HintBox] " + text);
}

void HintBoxWnd::SetPresenter(Presenter presenter) { CurrentPresenter() = std::move(presenter); }

bool HintBoxWnd::HasPresenter() { return static_cast<bool>(CurrentPresenter()); }
