#pragma once
// BeforeAdiWnd: the one-second countdown bar shown just before an interstitial. Opening it (or showing it
// again) marks the facade's isInInterAd and starts the countdown on game time; the bar "progressImg" empties
// as the second runs out and the window then hides. Hiding it, early or at the end, stops the countdown and
// hands over to the ad: the facade shows the loaded interstitial, or ends the interstitial when none is
// loaded. The window is hidden, never closed, and serves the next interstitial too.
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/GameWindows.h"
#include "ui/framework/GameWindowView.h"
#include "ui/framework/Window.h"

class BeforeAdiWnd : public Window<BeforeAdiWnd> {
public:
    RINGBEAT_WINDOW(BeforeAdiWnd, "BeforeAdiWnd");

    static constexpr float kSeconds = 1.0f;

    ~BeforeAdiWnd() override { GameWindows::BeforeAdi.Unregister(&mView); }
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }

    engine::Ref<engine::Image> m_progressImg;

protected:
    bool OnOpen() override;
    bool OnShow() override;
    bool OnHide() override;
    bool OnClose() override;

private:
    void StartCountdown();
    void StopCountdown();
    static engine::Routine WaitToClose(std::weak_ptr<BeforeAdiWnd> self);

    engine::RoutineHandle mCountdown;
    GameWindowView<BeforeAdiWnd, IBeforeAdiWnd> mView{*this};
};
