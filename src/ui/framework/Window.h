#pragma once
// Window: the base of every screen and pop-up. A window class derives from Window of itself and declares its
// class name and the name of its template in the shipped resources:
//
//   class SongListWnd : public Window<SongListWnd> {
//   public:
//       RINGBEAT_WINDOW(SongListWnd, "SongListWnd");
//   protected:
//       bool OnOpen() override { mWindowStyle = mWindowStyle + WindowStyle::MainMenu; return Window::OnOpen(); }
//   };
//   window_opener::Register<SongListWnd>();   // in the library's Library.cpp: opening by name
//
//   GlobalFunc::OpenWnd<SongListWnd>();       // show it when open, open it otherwise
//   SongListWnd::Instance()->Close();
//
// A class without RINGBEAT_WINDOW does not compile. Each class has one live instance (`Instance`): while
// the class is closed every read gives a fresh one, so callers open first and then fill the open instance.
// `Open` builds the window object from the template (loaded once per class) on its layer's canvas (under
// "SafeArea" unless the style has InRootLayer), runs OnOpen, registers the window with the WindowManager,
// places the shared backgrounds and, when the active window changed, tells the old one Deactive and the new
// one Active; then it reports "show_" + template name. Opening makes the window its class's Instance; another
// still-open instance of the class is closed first. `Close` runs OnClose (which may veto through
// CancelClose), unregisters the window and lets go of its object at once: the object is deactivated and
// detached from its parent, and the engine destroys it at the end of the frame, so a window may close
// itself from a handler on its own button. `Hide` only deactivates the object, `Show` activates it again.
//
// Hook order: OnOpen runs after the object exists and before registration; OnClose before anything is torn
// down; OnShow before Show activates the object; OnHide after Hide deactivated it. Overrides call the base.
//
// Class-wide state (instance, templates, saved culling mask) is per window class and forgotten by
// Engine::Reset. Main thread only; the instance's creation takes the class's lock.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Loop.h"
#include "engine/core/Routine.h"
#include "platform/AnalyticsClient.h"
#include "ui/framework/IWindow.h"
#include "ui/framework/WindowManager.h"

namespace engine {
class CanvasGroup;
class GameObjectTemplate;
class Transform;
}  // namespace engine
class UIItem;

// The name of a window's template in the shipped resources (the class attribute of every window).
struct WindowPrefabAttribute {
    std::string_view prefabName;
    constexpr std::string_view PrefabeName() const { return prefabName; }
};

// Declares the window class's name and its template name inside the class body.
#define RINGBEAT_WINDOW(Class, prefab)                                 \
    static constexpr std::string_view WindowClassName = #Class;        \
    static constexpr WindowPrefabAttribute WindowPrefab { prefab }

// What the shared interface parts and backgrounds do for windows; they install these when they exist.
struct WindowHooks {
    // The style step when a window becomes active (the shared bar, return button and main menu).
    static inline std::function<void(IWindow&)> ApplyStyle;
    // Re-places the dimmed background under the topmost visible window with Background.
    static inline std::function<void()> LocateDimmedBackground;
    // Shows (true) or hides the blurred background.
    static inline std::function<void(bool)> LocateBlurBackground;
};

class WindowBase : public IWindow, public std::enable_shared_from_this<WindowBase> {
public:
    ~WindowBase() override;

    // The template names during whose activity the idle-ad timer runs.
    static const std::vector<std::string> CDMatchWnds;
    // The window manager's open windows.
    static const std::vector<std::shared_ptr<IWindow>>& AllWindows() { return WindowManager::AllWindows(); }

    engine::GameObject* WndObject() const override { return mWndObject.get(); }
    bool Visible() const override;
    bool CanBeActiveWindow() const override { return true; }
    bool CloseByClickBackground() const override { return false; }
    WindowStyle WinStyle() const override { return mWindowStyle; }
    void SetWinStyle(WindowStyle style) { mWindowStyle = style; }
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::SubWindow; }
    engine::Canvas* OwnCanvas() const override;
    // From the window's pop-up configuration row: its Priority (100 without a row) and IsCutOff == 1.
    int PopWndPriority() const override;
    bool IsCutOff() const override;
    void Open() override;
    void Close() override;
    void Show() override;
    void Hide() override;
    void Active() override { OnActive(); }
    void Deactive() override { OnDeactive(); }
    // Layer, then the own canvases' sorting order, then the objects' child index; 1 when the other is not
    // an open window with a canvas.
    int CompareTo(const IWindow* other) const override;

    virtual int PopUpConfigID() const { return popUpConfigID; }
    virtual void SetPopUpConfigID(int id) { popUpConfigID = id; }
    virtual bool LoadFromResources() const { return true; }
    virtual bool CheckGuide() const { return false; }
    // Plain preference "show_" + class name + "_first", 1 until the class was first active on this install.
    virtual int IsFirstShow() const;
    virtual void SetIsFirstShow(int value);

    const std::vector<std::shared_ptr<IWindow>>& PrevWindow() const { return mPrevWindow; }
    void SetPrevWindow(std::vector<std::shared_ptr<IWindow>> windows) { mPrevWindow = std::move(windows); }
    // The window object's alpha group, added when missing; null while closed.
    engine::CanvasGroup* CanvasGroup();
    // The first object named `name` (letter case ignored) in hierarchy order from `parent` (the window object)
    // itself, inactive ones included unless asked otherwise; null while closed or without a parent.
    engine::GameObject* Control(const std::string& name, bool includeInactive = true) const;
    engine::GameObject* Control(const std::string& name, engine::GameObject* parent, bool includeInactive = true) const;
    // Control (below `parent`, or the window object), with a warning that names the window and the control
    // when the template has none of that name.
    engine::GameObject* Need(const std::string& name, engine::GameObject* parent = nullptr) const;

    // Fades the alpha group in from 0 over the interface fade time.
    void FadeShow();
    // Fades it to 0; then closes when `needClose` and runs `fadeOverFunc` (when given).
    virtual void FadeClose(bool needClose, std::function<void()> fadeOverFunc = {});
    // Shows every window of PrevWindow in order, empties the list, then closes this window.
    virtual void GotoPrevWindow();
    // Clears CanBeClosed: inside OnClose, keeps the window open.
    void CancelClose() { CanBeClosed = false; }
    // Moves the window object to the end of its parent's children (drawn on top).
    void SetAsLastSibling();
    // Sends "show_" + the window object's name with "user_new" and "song_id" (when `data` is null).
    virtual void EventSubmit(platform::AnalyticsParams* data = nullptr);
    // The parameters of a page event whose caller gives none: "user_new" ("1" on the first play) and "song_id"
    // (the song to play, 0 for none or an own song).
    static platform::AnalyticsParams PageParams();
    // Plays the window object's Animation: the clip `animName`, or its default clip for an empty name.
    void PlayCustomAnim(const std::string& animName = "");
    // Ends the application's frame loop.
    void OnClickedTimeOutQuit(engine::GameObject* go);
    // Loads the class's template in the background and keeps it, so the first Open loads nothing. Start it
    // on a host behaviour before the first Open.
    engine::Routine PreLoad();

    // Interface parts owned by the window; Close closes them from the last to the first.
    std::vector<std::unique_ptr<UIItem>> itemList;

protected:
    WindowBase();

    virtual bool OnOpen() { return true; }
    virtual bool OnClose() { return true; }
    virtual bool OnShow() { return true; }
    virtual bool OnHide() { return true; }
    virtual void OnUpdate() {}
    // The style step, the first-show report and the idle-ad timer.
    virtual void OnActive();
    virtual void OnDeactive() {}

    // Class-wide state, kept by Window<T>.
    virtual std::map<std::string, std::shared_ptr<engine::GameObjectTemplate>>& WinPrefabs() const = 0;
    virtual int& ClassCullingMask() const = 0;
    // Makes this window its class's instance, closing another still-open one first; false when that one
    // stayed open.
    virtual bool BecomeInstance() = 0;

    WindowStyle mWindowStyle;
    std::vector<std::shared_ptr<IWindow>> mPrevWindow;
    engine::Ref<engine::GameObject> mWndObject;
    engine::Ref<engine::CanvasGroup> mCavnasGroup;
    bool CanBeClosed = true;
    int popUpConfigID = 6999;

private:
    // The parent of a new window object: the layer canvas, or its "SafeArea"; null (logged) without one.
    engine::Transform* ParentTransform() const;
    void SwitchActive(IWindow* before, IWindow* after);
    void LocateBackgroundsShown();
};

template <typename T>
class Window : public WindowBase {
public:
    // The live instance; while the class is closed every read gives a fresh one.
    static std::shared_ptr<T> Instance() {
        HookReset();
        if (msInstance && !msInstance->WndObject()) msInstance.reset();
        if (!msInstance) {
            std::lock_guard guard(syncRoot);
            if (!msInstance) msInstance = std::shared_ptr<T>(new T());
        }
        return msInstance;
    }
    // The instance is open (visible or hidden).
    static bool Exist() { return msInstance && msInstance->WndObject(); }

    std::string PrefabName() const override { return std::string(T::WindowPrefab.PrefabeName()); }
    std::string ClassName() const override { return std::string(T::WindowClassName); }
    std::type_index WindowClass() const override { return typeid(T); }

protected:
    Window() {
        static_assert(requires { T::WindowPrefab; } && requires { T::WindowClassName; },
                      "Window must set WindowPrefabAttribute (RINGBEAT_WINDOW) for its template name");
        static_assert(std::is_same_v<std::remove_cv_t<decltype(T::WindowPrefab)>, WindowPrefabAttribute>,
                      "RINGBEAT_WINDOW names the template with a WindowPrefabAttribute");
        HookReset();
    }

    std::map<std::string, std::shared_ptr<engine::GameObjectTemplate>>& WinPrefabs() const override {
        return msWinPrefabs;
    }
    int& ClassCullingMask() const override { return mCullingMask; }
    bool BecomeInstance() override {
        if (msInstance && msInstance.get() != this && msInstance->WndObject()) {
            std::shared_ptr<T> other = msInstance;
            other->Close();
            if (other->WndObject()) return false;
        }
        auto self = std::dynamic_pointer_cast<T>(weak_from_this().lock());
        if (!self) return false;
        msInstance = std::move(self);
        return true;
    }

private:
    static void HookReset() {
        if (sHooked) return;
        sHooked = true;
        engine::Engine::AddResetHook([] {
            msInstance.reset();
            msWinPrefabs.clear();
            mCullingMask = 0;
        });
    }

    static inline std::shared_ptr<T> msInstance;
    static inline std::mutex syncRoot;
    static inline int mCullingMask = 0;
    static inline std::map<std::string, std::shared_ptr<engine::GameObjectTemplate>> msWinPrefabs;
    static inline bool sHooked = false;
};
