#pragma once
// What the shared parts of this library need of the window framework above it (the back-key overlay, the
// interface root's camera and resource bar). The interface root installs them while it lives; unset, the
// parts go without (no back-key handling, flying icons find no target and are recycled unflown).
#include <functional>

namespace engine {
class Camera;
}
class UIMainMenu;
class UIResourceBar;

struct WidgetHooks {
    // Registers and removes the main menu's back-key handler with the back-key overlay.
    static inline std::function<void(UIMainMenu&)> AddMenuBackListen;
    static inline std::function<void(UIMainMenu&)> RemoveMenuBackListen;
    // The interface camera and the shared resource bar, or null.
    static inline std::function<engine::Camera*()> UICamera;
    static inline std::function<UIResourceBar*()> ResourceBar;
};
