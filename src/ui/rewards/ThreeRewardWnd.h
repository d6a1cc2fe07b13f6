#pragma once
// ThreeRewardWnd: the free-resources window, opened by the resource bar's "+" buttons. This version is its
// frame (a pop-up over the dimmed background, closed by the back key); while it is on screen the bar's "+"
// buttons and the developer gesture do nothing. The reward rows fill it later.
#include "game/GameWindows.h"
#include "ui/framework/GameWindowView.h"
#include "ui/framework/Window.h"

class ThreeRewardWnd : public Window<ThreeRewardWnd> {
public:
    RINGBEAT_WINDOW(ThreeRewardWnd, "ThreeRewardWnd");
    ~ThreeRewardWnd() override;
    void BackBtn() { Close(); }
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    GameWindowView<ThreeRewardWnd, IThreeRewardWnd> mView{*this};
};
