#include "core/HintBoxWnd.h"

#include "core/log/GameLog.h"
#include "engine/core/Loop.h"

namespace {

HintBoxWnd::Presenter& CurrentPresenter() {
    static HintBoxWnd::Presenter presenter;
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] { CurrentPresenter() = nullptr; });
        return true;
    }();
    (void)hooked;
    return presenter;
}

HintBoxWnd::StyledPresenter& CurrentStyledPresenter() {
    static HintBoxWnd::StyledPresenter presenter;
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] { CurrentStyledPresenter() = nullptr; });
        return true;
    }();
    (void)hooked;
    return presenter;
}

void ShowStyled(int style, std::string_view message) {
    if (const HintBoxWnd::StyledPresenter presenter = CurrentStyledPresenter()) {
        presenter(style, std::string(message));
        return;
    }
    HintBoxWnd::Show(message);
}

}  // namespace

void HintBoxWnd::Show2(std::string_view message) { ShowStyled(2, message); }
void HintBoxWnd::Show3(std::string_view message) { ShowStyled(3, message); }
void HintBoxWnd::SetStyledPresenter(StyledPresenter presenter) { CurrentStyledPresenter() = std::move(presenter); }

void HintBoxWnd::Show(std::string_view message) {
    const std::string text(message);
    // A copy, so a presenter that replaces itself while it runs stays alive.
    if (const Presenter presenter = CurrentPresenter()) {
        presenter(text);
        return;
    }
    GameLog::Info("[HintBox] " + text);
}

void HintBoxWnd::SetPresenter(Presenter presenter) { CurrentPresenter() = std::move(presenter); }

bool HintBoxWnd::HasPresenter() { return static_cast<bool>(CurrentPresenter()); }
