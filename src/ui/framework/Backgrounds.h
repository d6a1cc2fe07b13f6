#pragma once
// The two backgrounds all windows share, created from their templates on first use and kept for the run
// under the interface root's canvases. The window base re-places them after every Open, Close, Show and
// Hide (through WindowHooks, installed by the interface root).
//
// The blurred background ("BackgroundBlurWnd") is the first child of the Main canvas while shown; given a
// camera other than the scene's main one it goes under the MessageBox canvas instead, turned to face it.
//
// The dimmed background ("BackgroundExtWnd") lies immediately before the topmost visible window whose style
// has Background. The siblings before it move to render layer 10 (drawn dimmed by the interface camera) with
// their graphic raycasters off; the target and the siblings after it are on layer 5 with taps. It is placed
// again only when the target changes, so hiding and showing the same window leaves it where it was.
//
// Main thread only; Engine::Reset forgets both objects.
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class CanvasGroup;
struct PointerEventData;
}  // namespace engine
class IWindow;

class BackgroundBlurWnd {
public:
    // The object, placed on every read; null when its template cannot be loaded.
    static engine::GameObject* BackgroundBlur();
    static bool Visible();
    static void SetVisible(bool visible);
    // Remembers `cam` for the placement, then shows or hides the background.
    static void Locate(bool show, engine::Camera* cam);

    static inline engine::Ref<engine::Camera> blurCamera;
    static inline engine::Ref<engine::GameObject> mBackgroundBlurWnd;
};

class BackgroundExtWnd {
public:
    // The object, made on first read; null when its template cannot be loaded.
    static engine::GameObject* ExtBackground();
    static engine::CanvasGroup* CanvasGroup();
    static bool Visible();
    // True also sets the alpha to 1.
    static void SetVisible(bool visible);
    static std::shared_ptr<IWindow> LastReferenceWindow() { return mLastReferenceWindow.lock(); }
    static void SetLastReferenceWindow(const std::shared_ptr<IWindow>& window) { mLastReferenceWindow = window; }

    // Places the background under the last window of the open list, from position `depth` on, that has
    // Background and is visible; hides it when there is none.
    static void Locate(int depth = 0);
    // From the start of the open list, the first visible Background window that is not LastReferenceWindow;
    // null without a LastReferenceWindow or such a window.
    static std::shared_ptr<IWindow> GetPrevRefWindow();
    // A tap on the background: closes LastReferenceWindow when it wants that.
    static void OnClick(engine::PointerEventData& eventData);
    // Fades in or out over `duration` seconds after `delay`; a duration of 0 or less switches at once.
    static void PlayVisiable(bool visiable, float duration, float delay);
    // The template's image and fade stay as authored.
    static void SetInitBackGroud(engine::GameObject* image) {}
    static void FadeVisiable(float duration, float delay) {}

    static inline engine::Ref<engine::GameObject> mExtBackground;
    static inline engine::Ref<engine::CanvasGroup> mCavnasGroup;

private:
    static inline std::weak_ptr<IWindow> mLastReferenceWindow;
};
