#include "ui/home/prepare/PrepareAds.h"

#include "core/ServiceSlot.h"
#include "game/AdsManager.h"

namespace {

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
    AdNetwork* network = Network();
    return network && network->isInitialized();
}

bool AdNetworkPrepareAds::FacadeExists() { return AdsManager::Instance() != nullptr; }

void AdNetworkPrepareAds::CatchIntersition() {
    if (AdNetwork* network = Network()) network->cacheInterstitialVideo();
}

void AdNetworkPrepareAds::ShowBanner() {
    if (AdNetwork* network = Network()) network->showBanner();
}

void AdNetworkPrepareAds::HideBanner() {
    if (AdNetwork* network = Network()) network->hideBanner();
}

void AdNetworkPrepareAds::DestroryBanner() { HideBanner(); }

void AdNetworkPrepareAds::HideMREC() {
    if (AdNetwork* network = Network()) network->hideMrec();
}
