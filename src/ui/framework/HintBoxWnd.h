#pragma once
// ui::HintBoxWnd: the toast window behind the core hook ::HintBoxWnd (core/HintBoxWnd.h). A line of text
// rises 50 units, stays 1.5 s and goes; a new line appears at most every 0.3 s while texts wait, and only the
// newest line is visible. At most three texts wait (a fourth is dropped), and before each new line the
// queue is trimmed to the two newest.
//
//   type 0: template "message",  starts 250 units above the window's anchor
//   type 1: template "message2", starts 200 units plus half the window's height above it
//   type 2: template "message3", placed as type 1; a tap on its "bg"/"cancelRaycaster" opens the settings
//
// The window sits on the Guide layer and never becomes the active window. The interface root installs it as
// the hook's presenter when it wakes and removes it when it goes. While the window object is inactive
// nothing advances. Main thread only.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "ui/framework/Window.h"

namespace engine {
class RectTransform;
}
class ControlHelper;

namespace ui {

class HintBoxWnd : public Window<HintBoxWnd> {
public:
    RINGBEAT_WINDOW(HintBoxWnd, "HintBoxWnd");

    static constexpr float delay = 0.3f;
    static constexpr int MaxMessages = 2;
    static constexpr float kRise = 50.0f;
    static constexpr float kRiseSeconds = 0.15f;
    static constexpr float kStaySeconds = 1.5f;
    static constexpr float kFadeSeconds = 0.3f;

    // Open (or show) the window, then queue the text with its type and put the window object under its
    // layer's canvas.
    static void Show(const std::string& text) { Raise(text, 0); }
    static void Show2(const std::string& text) { Raise(text, 1); }
    static void Show3(const std::string& text) { Raise(text, 2); }
    static void Raise(const std::string& text, int type);
    // Make this window (not) the presenter of the core hook.
    static void Install();
    static void Uninstall();

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }
    bool CanBeActiveWindow() const override { return false; }

    void ShowMessage(const std::string& text, int type);

    const std::vector<engine::Ref<engine::RectTransform>>& Lines() const { return mLines; }
    size_t WaitingCount() const { return mMessageQueue.size(); }

protected:
    bool OnOpen() override;

private:
    void FrameUpdate();
    void SpawnMessageLine(const std::string& text, int type);
    void RemoveLine(engine::RectTransform* line);
    void RemoveTween(const engine::Sequence& sequence);

    engine::Ref<engine::RectTransform> _RT;
    engine::Ref<engine::GameObject> mMessagePrefab;
    engine::Ref<engine::GameObject> mMessage2Prefab;
    engine::Ref<engine::GameObject> mMessage3Prefab;
    std::deque<std::string> mMessageQueue;
    std::deque<int> mMessageTypeQueue;
    std::vector<engine::Ref<engine::RectTransform>> mLines;
    std::vector<engine::Sequence> mTweens;
    engine::Ref<ControlHelper> mControlHelper;
    float mTimer = 0.0f;
    engine::Ref<engine::GameObject> last;
};

}  // namespace ui
