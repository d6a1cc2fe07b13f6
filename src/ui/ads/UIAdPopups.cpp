/*
 * Connects the ads facade to the windows that show its pop-ups. Install puts an instance in the
 * AdPopups slot, and each call on it is passed to the waiting overlay or opens a window through
 * OpenWnd. The class holds no data of its own: the state of a wait or an offer lives in its
 * window.
 */
#include "ui/ads/UIAdPopups.h"

#include <memory>
#include <utility>

#include "game/AdsManager.h"
#include "ui/ads/AdWatingWnd.h"
#include "ui/ads/BeforeAdiWnd.h"
#include "ui/ads/ConfirmShowAdWnd.h"
#include "ui/framework/WindowOpener.h"
#include "ui/widgets/SmallComponents.h"


void UIAdPopups::Install() {
    AdPopups::Slot().Set(std::make_shared<UIAdPopups>());
    // The facade's touch hook listens to the interface's touch event.
    AdsManager::SetPointDownSource(
        [](std::function<void()> handler) { ClickManger::Instance()->AddPointDownEvent(std::move(handler)); });
}

void UIAdPopups::ShowWaiting(float seconds) { AdWatingWnd::Show(seconds); }

void UIAdPopups::CloseWaiting() { AdWatingWnd::SetClose(); }

bool UIAdPopups::WaitingNeedClose() const { return AdWatingWnd::NeedClose(); }

void UIAdPopups::OpenBeforeAdi() { GlobalFunc::OpenWnd<BeforeAdiWnd>(); }

void UIAdPopups::OfferRewardedInterstitial(RewardedInterstitialOffer offer) {
    // The callback shares ownership of the offer, so the texts and actions stay valid if it runs
    // after this function returns.
    auto shared = std::make_shared<RewardedInterstitialOffer>(std::move(offer));
    GlobalFunc::OpenWnd<ConfirmShowAdWnd>([shared] {
        if (!ConfirmShowAdWnd::Exist()) return;
        std::shared_ptr<ConfirmShowAdWnd> wnd = ConfirmShowAdWnd::Instance();
        if (engine::Text* text = wnd->TitleTxt()) text->SetText(shared->title);
        if (engine::Text* text = wnd->InfoTxt()) text->SetText(shared->info);
        if (engine::Text* text = wnd->ShowTxt()) text->SetText(shared->showText);
        if (engine::Text* text = wnd->CloseTxt()) text->SetText(shared->closeText);
        // Moving the actions out empties the shared offer, so the callback can fill one window
        // only.
        wnd->ConfirmAction = std::move(shared->confirm);
        wnd->ClickCloseAction = std::move(shared->decline);
    });
}
