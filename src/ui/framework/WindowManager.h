#pragma once
// WindowManager: the registry of every open window, in drawing order, the active window (the topmost one
// that may take the shared interface parts), closing groups of windows, and one pop-up queue per screen.
//
// Windows register in Open and unregister in Close (Window.h); a class is registered at most once. The
// active window is the last open window, after sorting by CompareTo, that is visible, may be active and is
// not the back-key overlay ("BackWnd").
//
// Pop-up queues: a screen queues windows (instances not yet open) with AddPopWnd; a queue keeps, by rising
// PopWndPriority, its first windows up to and including the first cut-off window and at most
// ConstantData::MaxPopWndCount (2); the others go, in queue order, to the screen's set-aside list. GetPopWnd
// opens the head and runs the callback it was queued with; ReadyPopWndToNormal returns a screen's set-aside
// windows to its queue (and drops every screen's set-aside windows).
//
// Engine::Reset empties everything. Main thread only; Add and Remove(w) hold one registry-wide lock.
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "ui/framework/IWindow.h"
#include "ui/framework/PopListType.h"

class WindowManager {
public:
    using WindowPtr = std::shared_ptr<IWindow>;

    static void SetSortingOrderDirty();
    static bool IsSortingOrderDirty();
    static const std::vector<WindowPtr>& AllWindows();
    static IWindow* ActiveWindow();
    static void Sort();

    static void Add(WindowPtr w);
    static void Remove(const IWindow* w);
    static void Remove(std::type_index windowType);
    // Closes the first open window of exactly that class.
    static void Close(std::type_index windowType);
    template <typename T>
    static T* GetWindow() {
        for (const WindowPtr& w : AllWindows())
            if (w->WindowClass() == typeid(T)) return static_cast<T*>(w.get());
        return nullptr;
    }
    // Whether a window of the class is open or waits in any pop-up queue.
    static bool HasWindowOf(std::type_index windowType);

    static void CloseAll();
    // Keeps the open windows whose class is the class of any of `noCloseWnds`.
    static void CloseAll(const std::vector<const IWindow*>& noCloseWnds);
    // Keeps the last open window of that class.
    static void CloseAll(std::type_index exceptType);
    // As CloseAll(typeid(T)), and the kept window is told Active.
    template <typename T>
    static void CloseAll() {
        CloseAllExcept(typeid(T), true);
    }

    static int SortPriority(const IWindow* w1, const IWindow* w2);
    static bool PopWindosContains(const IWindow* window, PopListType popListType);
    static void AddPopWnd(WindowPtr window, PopListType popListType, std::function<void()> openEvent = {});
    static void ProcessPopWnd(PopListType popListType);
    static WindowPtr GetPopWnd(PopListType popListType);
    static void ReadyPopWndToNormal(PopListType popListType);

    // The queue and set-aside list of a screen, head first (empty when the screen has none).
    static std::vector<WindowPtr> PopWindows(PopListType popListType);
    static std::vector<WindowPtr> ReadyPopWindows(PopListType popListType);
    // How many open-event callbacks are waiting (leak checks).
    static size_t PopEventCount();

private:
    static void CloseAllExcept(std::type_index exceptType, bool activateKept);
};
