#pragma once
// The short hint box ("toast") as the lower layers reach it:
//
//   HintBoxWnd::Show(UILocalization::Name("shop_unlock", skinName));
//
// Show returns at once and never waits for the player. The window layer installs the presenter that opens the
// hint box window and puts the message in it once open; until one is installed (and in headless runs) the
// message goes to the log. Engine::Reset removes the presenter. Main thread only.
#include <functional>
#include <string>
#include <string_view>

class HintBoxWnd {
public:
    using Presenter = std::function<void(const std::string& message)>;

    static void Show(std::string_view message);
    // The second style (a longer note) and the third (its button leads to the system settings). The window
    // layer tells the styles apart through the styled presenter; without one they show as Show does.
    static void Show2(std::string_view message);
    static void Show3(std::string_view message);
    using StyledPresenter = std::function<void(int style, const std::string& message)>;
    static void SetStyledPresenter(StyledPresenter presenter);

    // Installs the presenter (an empty function falls back to the log).
    static void SetPresenter(Presenter presenter);
    static bool HasPresenter();
};
