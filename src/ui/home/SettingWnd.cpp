#include "ui/home/SettingWnd.h"

#include "ui/framework/BackWnd.h"
#include "ui/framework/WindowOpener.h"

RINGBEAT_REGISTER_WINDOW(SettingWnd);

bool SettingWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::Background;
    BackWnd::Instance()->AddBackListen(BackCallback(this, &SettingWnd::BackBtn));
    return Window::OnOpen();
}

bool SettingWnd::OnClose() {
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &SettingWnd::BackBtn));
    return Window::OnClose();
}
