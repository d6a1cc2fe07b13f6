/*
 * Answers the ad facade's popup calls without windows, counting them in public fields and calling
 * straight back into AdsManager or the offer.
 */
#include "game/AdPopups.h"

#include <utility>

#include "core/log/GameLog.h"
#include "engine/core/Time.h"
#include "game/AdsManager.h"

ServiceSlot<IAdPopups, HeadlessAdPopups>& AdPopups::Slot() {
    static ServiceSlot<IAdPopups, HeadlessAdPopups> slot;
    return slot;
}

void HeadlessAdPopups::ShowWaiting(float seconds) {
    ++waitingShown;
    waitingOpen = true;
    // Opened for 3 s at 100.0, the overlay needs closing from 103.0 on.
    waitingUntil = engine::Time::realtimeSinceStartupAsDouble() + static_cast<double>(seconds);
}

bool HeadlessAdPopups::WaitingNeedClose() const {
    return !waitingOpen || engine::Time::realtimeSinceStartupAsDouble() >= waitingUntil;
}

void HeadlessAdPopups::OpenBeforeAdi() {
    ++leadIns;
    // Set first, because ShowInterstitialAfterLeadIn clears it again when no interstitial is
    // loaded.
    AdsManager::Instance()->isInInterAd = true;
    AdsManager::Instance()->ShowInterstitialAfterLeadIn();
}

void HeadlessAdPopups::OfferRewardedInterstitial(RewardedInterstitialOffer offer) {
    ++offers;
    GameLog::Info("rewarded interstitial offered without a window: declined");
    if (offer.decline) offer.decline();
}
