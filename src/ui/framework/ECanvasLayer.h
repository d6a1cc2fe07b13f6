#pragma once
// The interface's canvas layers, lowest first; the window manager orders open windows by this value first.
enum class ECanvasLayer : int {
    Main = 0,        // no window by default; the blurred and dimmed backgrounds start here
    SubWindow = 1,   // the default layer of windows (full-screen windows)
    Popup = 2,       // pop-ups such as settings, chests and reward choices
    MessageBox = 3,  // dialogs and reward windows
    Common = 4,      // the resource bar, the main menu and the return button
    Guide = 5,       // overlays above everything: back-key overlay, input mask, loading, toasts ...
    unknown = 6,     // no canvas is registered for it
};
