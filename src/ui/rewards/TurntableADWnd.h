#pragma once
// TurntableADWnd: the offer opened when the bonus wheel stops on x4. It shows the extra diamonds at stake
// ("+" and CalculateDiamond(1) x (multiplier - 1)); one rewarded ad keeps the x4, the decline ("CloseRaycast",
// or the text "noTxt" that shows 2 s after opening) sets the multiplier back to 1. Whenever it closes it hands
// the wheel back, which then ends its run 2 s later.
//
//   GlobalFunc::OpenWnd("TurntableADWnd", ...);   // the wheel opens it and gives itself (m_Turntable)
//
// An ad that does not pay leaves the window open. The wheel is held weakly: a wheel destroyed first reads as
// none. Main thread only.
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/GameWindows.h"
#include "ui/framework/GameWindowView.h"
#include "ui/framework/Window.h"

class TurntableADWnd : public Window<TurntableADWnd> {
public:
    RINGBEAT_WINDOW(TurntableADWnd, "TurntableADWnd");
    static constexpr float kDeclineTextSeconds = 2.0f;
    static constexpr const char* kPositionType = "X4";

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }

    engine::Ref<engine::GameObject> m_noText;
    // The wheel that opened the window (none once it is gone or handed back).
    engine::Ref<Turntable>& m_Turntable() { return mView.m_Turntable; }

    ~TurntableADWnd() override;
    // The ad button.
    void ADCallback();
    // The ad paid: the toast, closed; the multiplier stays.
    void OnRewardCallback();
    // Declined: the multiplier back to 1, closed.
    void NotReward();
    // The step on the interface root that shows the decline text; empty once it ran or was stopped.
    engine::RoutineHandle DeclineStep() const { return mDecline; }

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    engine::Routine ShowDecline();

    GameWindowView<TurntableADWnd, ITurntableADWnd> mView{*this};
    engine::RoutineHandle mDecline;
};
