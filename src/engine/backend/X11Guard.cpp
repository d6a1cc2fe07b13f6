/*
 * Filters Xlib's process-wide error callback: errors about a gone window or drawable become an
 * atomic flag, which TakeLost reads and clears in one step.
 */
#include "engine/backend/X11Guard.h"

#include <X11/Xlib.h>

#include <atomic>

namespace engine::x11guard {

namespace {

XErrorHandler gPrevious = nullptr;
std::atomic<bool> gInstalled{false};
std::atomic<bool> gLost{false};

int OnError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
        gLost = true;
        return 0;
    }
    return gPrevious ? gPrevious(display, error) : 0;
}

}  // namespace

void Install() {
    // A second XSetErrorHandler call would return OnError itself as gPrevious, and other errors
    // would then recurse.
    if (gInstalled.exchange(true)) return;
    gPrevious = XSetErrorHandler(OnError);
}

bool TakeLost() { return gLost.exchange(false); }

}  // namespace engine::x11guard
