/*
 * Runs a short countdown bar and hands over to the interstitial when the window hides. OnOpen and
 * OnShow start the countdown, and WaitToClose empties the bar and calls Hide. The handover sits in
 * OnHide, so an early hide takes the same path as a finished countdown.
 */
#include "ui/ads/BeforeAdiWnd.h"

#include "engine/core/Time.h"
#include "game/AdsManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"


bool BeforeAdiWnd::OnOpen() {
    engine::GameObject* bar = Control("progressImg");
    m_progressImg = bar ? bar->GetComponent<engine::Image>() : nullptr;
    GameWindows::BeforeAdi.Register(&mView);
    const bool opened = Window::OnOpen();
    StartCountdown();
    return opened;
}

bool BeforeAdiWnd::OnShow() {
    StartCountdown();
    return Window::OnShow();
}

bool BeforeAdiWnd::OnHide() {
    StopCountdown();
    AdsManager::Instance()->ShowInterstitialAfterLeadIn();
    return Window::OnHide();
}

bool BeforeAdiWnd::OnClose() {
    StopCountdown();
    GameWindows::BeforeAdi.Unregister(&mView);
    return Window::OnClose();
}

void BeforeAdiWnd::StartCountdown() {
    AdsManager::Instance()->isInInterAd = true;
    // Keeps one countdown at a time; two would both drive the bar and hide the window.
    StopCountdown();
    if (engine::Image* bar = m_progressImg.get()) bar->SetFillAmount(1.0f);
    if (UIRoot* root = UIRoot::Instance())
        mCountdown = root->StartRoutine(WaitToClose(std::static_pointer_cast<BeforeAdiWnd>(shared_from_this())));
}

void BeforeAdiWnd::StopCountdown() {
    if (!mCountdown) return;
    if (UIRoot* root = UIRoot::Instance()) root->StopRoutine(mCountdown);
    mCountdown = {};
}

engine::Routine BeforeAdiWnd::WaitToClose(std::weak_ptr<BeforeAdiWnd> self) {
    // The first step waits for the next frame: the window is opened and registered by then.
    float elapsed = 0.0f;
    while (true) {
        co_await engine::NextFrame{};
        std::shared_ptr<BeforeAdiWnd> wnd = self.lock();
        if (!wnd) co_return;
        engine::Image* bar = wnd->m_progressImg.get();
        elapsed += engine::Time::deltaTime();
        // At 0.25 s the fill is 0.75; from the full second on it is held at 0 instead of going
        // negative.
        if (bar) bar->SetFillAmount(elapsed >= kSeconds ? 0.0f : (kSeconds - elapsed) / kSeconds);
        // Without a bar the window hides on the first step, so the ad is not held up.
        if (!bar || elapsed >= kSeconds) {
            wnd->mCountdown = {};  // this routine ends here: nothing to stop
            wnd->Hide();
            co_return;
        }
    }
}
