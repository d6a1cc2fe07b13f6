#pragma once
// UIAdPopups: the ad facade's pop-ups (game/AdPopups.h) as this library's windows: the waiting overlay
// (AdWatingWnd), the lead-in before an interstitial (BeforeAdiWnd) and the rewarded-interstitial offer
// (ConfirmShowAdWnd). Install also gives the facade the interface's touch event (ClickManger.PointDownEvent)
// for its touch hook. The app's boot installs it:
//
//   UIAdPopups::Install();
#include "game/AdPopups.h"

class UIAdPopups : public IAdPopups {
public:
    static void Install();

    void ShowWaiting(float seconds) override;
    void CloseWaiting() override;
    bool WaitingNeedClose() const override;
    void OpenBeforeAdi() override;
    void OfferRewardedInterstitial(RewardedInterstitialOffer offer) override;
};
