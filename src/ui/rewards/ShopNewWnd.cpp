/*
 * Keeps the tab's view registered in GameWindows::ShopNew from opening until closing or
 * destruction, and sets the menu's WindowToggle to 2 whenever the window becomes active.
 */
#include "ui/rewards/ShopNewWnd.h"

#include "ui/framework/WindowOpener.h"

RINGBEAT_REGISTER_WINDOW(ShopNewWnd);

ShopNewWnd::~ShopNewWnd() { GameWindows::ShopNew.Unregister(&mView); }

bool ShopNewWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::ShowResources + WindowStyle::MainMenu;
    GameWindows::ShopNew.Register(&mView);
    return Window::OnOpen();
}

bool ShopNewWnd::OnClose() {
    GameWindows::ShopNew.Unregister(&mView);
    return Window::OnClose();
}

void ShopNewWnd::OnActive() {
    IMainMenu::WindowToggle = 2;
    Window::OnActive();
}
