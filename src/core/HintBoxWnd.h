#pragma once
// The short hint box ("toast") as the lower layers reach it:
//
//   HintBoxWnd::Show(UILocalization::Name("shop_unlock", skinName));   // type 0: a plain line
//   HintBoxWnd::Show2(UILocalization::Name("exit_tips"));              // type 1: a line higher up
//   HintBoxWnd::Show3(UILocalization::Name("permission_nonfirst"));    // type 2: tapping it opens the settings
//
// Each returns at once and never waits for the player. The interface installs the presenter that opens the
// toast window and queues the message there, with its type; until one is installed (start-up, tools,
// headless runs) the message goes to the log at info and is dropped. Engine::Reset removes the presenter.
// Main thread only.
#include <functional>
#include <string>
#include <string_view>

class HintBoxWnd {
public:
    using Presenter = std::function<void(const std::string& message, int type)>;

    static void Show(std::string_view message) { Present(message, 0); }
    static void Show2(std::string_view message) { Present(message, 1); }
    static void Show3(std::string_view message) { Present(message, 2); }

    // Installs the presenter (an empty function falls back to the log).
    static void SetPresenter(Presenter presenter);
    static bool HasPresenter();

private:
    static void Present(std::string_view message, int type);
};
