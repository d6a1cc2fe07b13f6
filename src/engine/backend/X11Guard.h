#pragma once
// The window's X connection, guarded against the window going away under it: when something outside the
// program destroys the window (a tool, or a session without a window manager, where closing it is a destroy),
// Xlib's default answer to the requests that follow is to print an error and exit the process from inside a
// draw. The guard takes those errors about gone windows and drawables instead and reports the window as lost,
// so the backend ends the session as if the window had been closed: what the game stored is saved, exit 0.
// Any other X error goes to the handler that was there before.
//
// Only for the "x11" video driver; elsewhere Install does nothing and Lost stays false.
namespace engine::x11guard {

// Installs the guard once (later calls do nothing).
void Install();
// Whether an X error said the window is gone since the last call; clears it.
bool TakeLost();

}  // namespace engine::x11guard
