#include "ui/rewards/ThreeRewardWnd.h"

#include "ui/framework/BackWnd.h"
#include "ui/framework/WindowOpener.h"

RINGBEAT_REGISTER_WINDOW(ThreeRewardWnd);

ThreeRewardWnd::~ThreeRewardWnd() { GameWindows::ThreeReward.Unregister(&mView); }

bool ThreeRewardWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::Background;
    GameWindows::ThreeReward.Register(&mView);
    BackWnd::Instance()->AddBackListen(BackCallback(this, &ThreeRewardWnd::BackBtn));
    return Window::OnOpen();
}

bool ThreeRewardWnd::OnClose() {
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &ThreeRewardWnd::BackBtn));
    GameWindows::ThreeReward.Unregister(&mView);
    return Window::OnClose();
}
