/*
 * Offers a rewarded ad with a countdown that accepts it by default. OnOpen finds the controls,
 * wires the two buttons and starts _Timing on UIRoot. The end of the count and the show button
 * both go through PlayAd, the close button through Decline. PlayAd can itself end in Decline,
 * which closes the window, so its callers test WndObject before closing.
 */
#include "ui/ads/ConfirmShowAdWnd.h"

#include <string>
#include <utility>

#include "core/AnalyticDataHelper.h"
#include "game/AdsManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/widgets/EventTriggerListener.h"


namespace {

engine::Text* TextIn(engine::GameObject* go) { return go ? go->GetComponent<engine::Text>() : nullptr; }

// Assigns the handler, so a second call for the same object replaces the first action. A missing
// control is skipped.
void OnTap(engine::GameObject* go, std::function<void()> action) {
    if (!go) return;
    EventTriggerListener::Get(go)->onPointerClick = [action = std::move(action)](engine::GameObject*,
                                                                                 engine::PointerEventData&) {
        action();
    };
}

}  // namespace

bool ConfirmShowAdWnd::OnOpen() {
    m_currentTime = m_autoPlayVideoTime;
    m_showAdBtn = Control("ShowAdBtn");
    m_titleTxt = TextIn(Control("TitleTxt"));
    m_infoTxt = TextIn(Control("InfoTxt"));
    m_showAdTxt = TextIn(Control("ShowAdTxt"));
    m_closeTxt = TextIn(Control("CloseTxt"));
    m_TimingTxt = TextIn(Control("TimingTxt"));
    OnTap(m_showAdBtn.get(), [this] { OnShowAdBtn(); });
    OnTap(Control("CloseBtn"), [this] { OnClickClose(); });
    Timing();
    AnalyticDataHelper::Track("show_rwd_adi_pop");
    return Window::OnOpen();
}

bool ConfirmShowAdWnd::OnClose() {
    // Without this stop, a countdown still running could play the ad after the offer was answered.
    if (m_timingCor) {
        if (UIRoot* root = UIRoot::Instance()) root->StopRoutine(m_timingCor);
        m_timingCor = {};
    }
    return Window::OnClose();
}

void ConfirmShowAdWnd::Timing() {
    if (UIRoot* root = UIRoot::Instance())
        m_timingCor = root->StartRoutine(_Timing(std::static_pointer_cast<ConfirmShowAdWnd>(shared_from_this())));
}

void ConfirmShowAdWnd::ShowTime() {
    // The cast drops the fraction: 2.5 shows as 2.
    if (engine::Text* text = m_TimingTxt.get()) text->SetText(std::to_string(static_cast<int>(m_currentTime)));
}

engine::Routine ConfirmShowAdWnd::_Timing(std::weak_ptr<ConfirmShowAdWnd> self) {
    if (auto wnd = self.lock()) wnd->ShowTime();
    while (true) {
        {
            // The inner scope drops the shared pointer before the wait below, so the countdown
            // does not keep the window alive.
            auto wnd = self.lock();
            if (!wnd) co_return;
            if (wnd->m_currentTime <= 0.0f) break;
        }
        co_await engine::Seconds{1.0f};
        auto wnd = self.lock();
        if (!wnd) co_return;
        wnd->m_currentTime -= 1.0f;
        wnd->ShowTime();
    }
    if (auto wnd = self.lock()) {
        wnd->m_timingCor = {};  // this routine ends here: nothing to stop
        wnd->PlayAd();
        if (wnd->WndObject()) wnd->Close();
    }
}

void ConfirmShowAdWnd::PlayAd() {
    if (ConfirmAction) ConfirmAction();
    if (AdsManager::Instance()->InterRewardLoaded()) {
        GlobalFunc::ShowInterRewardAd();
        return;
    }
    Decline();
}

void ConfirmShowAdWnd::OnShowAdBtn() {
    PlayAd();
    if (WndObject()) Close();
}

void ConfirmShowAdWnd::OnClickClose() { Decline(); }

void ConfirmShowAdWnd::Decline() {
    // The action is taken out before it runs, so an action that leads back here finds nothing to
    // run twice.
    std::function<void()> action = std::move(ClickCloseAction);
    // A moved-from std::function is not guaranteed to be empty, hence the explicit reset.
    ClickCloseAction = nullptr;
    if (action) action();
    if (WndObject()) Close();
}
