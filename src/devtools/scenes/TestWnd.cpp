/*
 * Adds two window styles before the base OnOpen runs.
 */
#include "devtools/scenes/TestWnd.h"

#include "ui/framework/WindowOpener.h"


bool TestWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::Background + WindowStyle::Return;
    return Window::OnOpen();
}
