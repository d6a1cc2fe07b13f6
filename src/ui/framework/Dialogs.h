#pragma once
// The two network dialogs. They hold no logic of their own: whoever opens one hands it what its buttons do
// with SetListenerCallback, right after opening. Both sit on the Guide layer and never become the active
// window, so the back key and the shared return button pass them by.
//
// Template contract: "frame" holds the button group "ButtonGroup" with the retry button "CommonBtnItem" and
// the back button "CommonBtnItem1"; LoadFailWnd also has "CommonBtnItem2" (close) and "CountDownText"
// anywhere in it. Inactive objects count in every lookup.
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "ui/framework/Window.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The lookups and the callback wiring both dialogs share.
class NetworkDialogBase {
public:
    static constexpr const char* kButtonGroup = "ButtonGroup";

    engine::Ref<engine::Button> retryButton;
    engine::Ref<engine::Button> backButton;

protected:
    // Finds the retry and back buttons in the button group under "frame" of `wnd`.
    void FindButtons(const WindowBase& wnd);
    // Takes every click listener off `button`, then adds `call` (when set).
    static void Rebind(engine::Button* button, const std::function<void()>& call);
};

class NetworkWnd : public Window<NetworkWnd>, public NetworkDialogBase {
public:
    RINGBEAT_WINDOW(NetworkWnd, "NetworkWnd");

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }
    bool CanBeActiveWindow() const override { return false; }

    void SetListenerCallback(std::function<void()> retry, std::function<void()> back);

protected:
    bool OnOpen() override;
};

class LoadFailWnd : public Window<LoadFailWnd>, public NetworkDialogBase {
public:
    RINGBEAT_WINDOW(LoadFailWnd, "LoadFailWnd");

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }
    bool CanBeActiveWindow() const override { return false; }

    // The close button runs `back` as well.
    void SetListenerCallback(std::function<void()> retry, std::function<void()> back);
    // The localised "popup_loadfail_offline" followed by "(count)".
    void SetCountDownText(int count);

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> countDownText;

protected:
    bool OnOpen() override;
};
