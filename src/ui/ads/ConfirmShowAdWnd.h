#pragma once
// ConfirmShowAdWnd: offers a rewarded interstitial and plays it by itself after a countdown of three seconds
// of game time (3, 2, 1, 0 shown) unless the player declines. "ShowAdBtn" plays it now, "CloseBtn" declines.
// Playing runs ConfirmAction, then lets the activity show the ad when it still has it loaded; when it does
// not, the offer counts as declined. Declining runs ClickCloseAction once and closes the window. Closing the
// window stops the countdown. Each offer opens a new window; the facade fills its texts and actions once it
// is open.
#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "ui/framework/Window.h"

class ConfirmShowAdWnd : public Window<ConfirmShowAdWnd> {
public:
    RINGBEAT_WINDOW(ConfirmShowAdWnd, "ConfirmShowAdWnd");

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }

    std::function<void()> ConfirmAction;
    std::function<void()> ClickCloseAction;
    float m_autoPlayVideoTime = 3.0f;
    float m_currentTime = 0.0f;
    engine::RoutineHandle m_timingCor;

    engine::Ref<engine::GameObject> m_showAdBtn;
    engine::Ref<engine::Text> m_titleTxt;
    engine::Ref<engine::Text> m_infoTxt;
    engine::Ref<engine::Text> m_showAdTxt;
    engine::Ref<engine::Text> m_closeTxt;
    engine::Ref<engine::Text> m_TimingTxt;

    engine::Text* TitleTxt() const { return m_titleTxt.get(); }
    engine::Text* InfoTxt() const { return m_infoTxt.get(); }
    engine::Text* ShowTxt() const { return m_showAdTxt.get(); }
    engine::Text* CloseTxt() const { return m_closeTxt.get(); }

    void PlayAd();
    void OnShowAdBtn();
    void OnClickClose();
    void ClickClose() { OnClickClose(); }

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    void Timing();
    void ShowTime();
    // Runs ClickCloseAction once (it is cleared first) and closes the window.
    void Decline();
    static engine::Routine _Timing(std::weak_ptr<ConfirmShowAdWnd> self);
};
