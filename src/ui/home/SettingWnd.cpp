#include "ui/home/SettingWnd.h"

#include "ui/framework/BackWnd.h"
#include "ui/framework/WindowOpener.h"
#include "ui/widgets/EventTriggerListener.h"

RINGBEAT_REGISTER_WINDOW(SettingWnd);

bool SettingWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::Background;
    BackWnd::Instance()->AddBackListen(BackCallback(this, &SettingWnd::BackBtn));
    if (engine::GameObject* close = Control("BackBtn"))
        EventTriggerListener::Get(close)->onPointerClick = [this](engine::GameObject*, engine::PointerEventData&) {
            BackBtn();
        };
    return Window::OnOpen();
}

bool SettingWnd::OnClose() {
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &SettingWnd::BackBtn));
    return Window::OnClose();
}
