#include "devtools/scenes/TestWnd.h"

#include "ui/framework/WindowOpener.h"

RINGBEAT_REGISTER_WINDOW(TestWnd);

bool TestWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::Background + WindowStyle::Return;
    return Window::OnOpen();
}
