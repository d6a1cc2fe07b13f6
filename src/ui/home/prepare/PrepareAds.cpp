/*
 * Forwards the preparation window's ad requests to AdsManager and NativeSDKManager, behind a
 * replaceable service slot. Callers poll the three readiness questions first and ask for caching
 * once all of them answer yes. Network() looks the ad network up afresh on each call, so one
 * installed later is picked up.
 */
#include "ui/home/prepare/PrepareAds.h"

#include "core/ServiceSlot.h"
#include "game/AdsManager.h"
#include "services/NativeSDKManager.h"

namespace {

// The slot is a function-local static, made on first use, so Get and Set work on the same one
// whatever the start-up order.
ServiceSlot<IPrepareAds, AdNetworkPrepareAds>& Slot() {
    static ServiceSlot<IPrepareAds, AdNetworkPrepareAds> slot;
    return slot;
}

// The network the facade drives; none until the facade has been given or made one.
AdNetwork* Network() {
    AdsManager* ads = AdsManager::Instance();
    return ads ? ads->mAdNetwork.get() : nullptr;
}

}  // namespace

std::shared_ptr<IPrepareAds> PrepareAds::Get() { return Slot().Get(); }
void PrepareAds::Set(std::shared_ptr<IPrepareAds> ads) { Slot().Set(std::move(ads)); }

bool AdNetworkPrepareAds::ClientInitialized() {
    // No facade or no network reads as not initialised, so a caller that polls goes on waiting.
    AdNetwork* network = Network();
    return network && network->isInitialized();
}

bool AdNetworkPrepareAds::FacadeExists() { return AdsManager::Instance() != nullptr; }

bool AdNetworkPrepareAds::NativeManagerExists() { return NativeSDKManager::Instance() != nullptr; }

void AdNetworkPrepareAds::CatchIntersition() { AdsManager::Instance()->CatchIntersition(); }

void AdNetworkPrepareAds::CacheNativeVideo() {
    if (NativeSDKManager* native = NativeSDKManager::Instance()) native->cacheNativeVideo();
}

void AdNetworkPrepareAds::ShowBanner() { AdsManager::Instance()->ShowBanner(); }

void AdNetworkPrepareAds::HideBanner() { AdsManager::Instance()->HideBanner(false); }

void AdNetworkPrepareAds::DestroryBanner() { AdsManager::Instance()->DestroryBanner(false); }

void AdNetworkPrepareAds::HideMREC() { AdsManager::Instance()->HideMREC(false); }
