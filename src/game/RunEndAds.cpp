/*
 * Forwards the requests of a run's end to the ad manager and the shared interstitial call, holding
 * no state of its own, so callers depend on the interface alone.
 */
#include "game/RunEndAds.h"

#include "game/AdsManager.h"
#include "game/GlobalFunc.h"

void FacadeRunEndAds::SetInInterAd(bool inInterAd) { AdsManager::Instance()->isInInterAd = inInterAd; }

bool FacadeRunEndAds::IsInterstitVideoAvailable() { return AdsManager::Instance()->IsInterstitVideoAvailable(); }

bool FacadeRunEndAds::IsInterRewardAvailable() { return AdsManager::Instance()->IsInterRewardAvailable(); }

void FacadeRunEndAds::ShowRewardedInterstitialSettlement() {
    // Watched to its reward, it pays the results window (GlobalFunc::OnAdDidCallback, reason SettlementWndNew).
    AdsManager::Instance()->showRewardedInterstitialVideoUI(AdType::SettlementWndNew);
}

void FacadeRunEndAds::ShowIntersAd(bool settlement, std::string_view position, bool windowBefore, bool native,
                                   bool priceComparison) {
    GlobalFunc::ShowIntersAd(settlement, position, windowBefore, native, priceComparison);
}

void FacadeRunEndAds::LoadBanner() { AdsManager::Instance()->LoadBanner(); }

FacadeRunEndAds& FacadeRunEndAds::Shared() {
    // Built on the first call and kept until the program exits, so a pointer to it stays valid for
    // the whole session.
    static FacadeRunEndAds ads;
    return ads;
}
