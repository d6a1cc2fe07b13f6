#pragma once
// The small windows around full-screen ads, as the ad facade asks for them: the waiting overlay while a
// rewarded video loads, the one-second lead-in before an interstitial and the offer of a rewarded
// interstitial. The interface library installs its windows at start-up (AdPopups::Slot().Set); until then,
// and after Engine::Reset, HeadlessAdPopups stands in without windows:
//   - the waiting overlay is a countdown on the real clock (NeedClose once it is up or closed);
//   - the lead-in hides at once, so a loaded interstitial is shown at once;
//   - an offer nobody can see is declined at once.
//
//   AdPopups::Get()->ShowWaiting(3);
//   if (AdPopups::Get()->WaitingNeedClose()) AdPopups::Get()->CloseWaiting();
//
// Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "core/ServiceSlot.h"

// The texts and the two actions of a rewarded-interstitial offer.
struct RewardedInterstitialOffer {
    std::string title;
    std::string info;
    std::string showText;
    std::string closeText;
    std::function<void()> confirm;  // runs when the ad is played
    std::function<void()> decline;  // runs when the offer is declined (or the ad is gone at play time)
};

class IAdPopups {
public:
    virtual ~IAdPopups() = default;
    // Opens the waiting overlay for `seconds` of real time; the overlay stays open when the time is up.
    virtual void ShowWaiting(float seconds) = 0;
    // Closes the waiting overlay when it is open.
    virtual void CloseWaiting() = 0;
    // The overlay is not open, its time is up or it was closed.
    virtual bool WaitingNeedClose() const = 0;
    // Opens (or shows again) the lead-in; AdsManager::ShowInterstitialAfterLeadIn runs when it hides.
    virtual void OpenBeforeAdi() = 0;
    virtual void OfferRewardedInterstitial(RewardedInterstitialOffer offer) = 0;
};

class HeadlessAdPopups : public IAdPopups {
public:
    void ShowWaiting(float seconds) override;
    void CloseWaiting() override { waitingOpen = false; }
    bool WaitingNeedClose() const override;
    void OpenBeforeAdi() override;
    void OfferRewardedInterstitial(RewardedInterstitialOffer offer) override;

    bool waitingOpen = false;
    double waitingUntil = 0;  // real seconds since start-up
    int waitingShown = 0;
    int leadIns = 0;
    int offers = 0;
};

class AdPopups {
public:
    AdPopups() = delete;
    static ServiceSlot<IAdPopups, HeadlessAdPopups>& Slot();
    static std::shared_ptr<IAdPopups> Get() { return Slot().Get(); }
};
