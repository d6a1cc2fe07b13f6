#include "ui/rewards/ThreeRewardWnd.h"

#include "ui/framework/BackWnd.h"
#include "ui/framework/WindowOpener.h"
#include "ui/widgets/EventTriggerListener.h"

RINGBEAT_REGISTER_WINDOW(ThreeRewardWnd);

ThreeRewardWnd::~ThreeRewardWnd() { GameWindows::ThreeReward.Unregister(&mView); }

bool ThreeRewardWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::Background;
    GameWindows::ThreeReward.Register(&mView);
    BackWnd::Instance()->AddBackListen(BackCallback(this, &ThreeRewardWnd::BackBtn));
    if (engine::GameObject* close = Control("BackBtn"))
        EventTriggerListener::Get(close)->onPointerClick = [this](engine::GameObject*, engine::PointerEventData&) {
            BackBtn();
        };
    return Window::OnOpen();
}

bool ThreeRewardWnd::OnClose() {
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &ThreeRewardWnd::BackBtn));
    GameWindows::ThreeReward.Unregister(&mView);
    return Window::OnClose();
}
