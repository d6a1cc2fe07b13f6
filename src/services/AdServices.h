#pragma once
// The ad stack of a run: the facade's object "AdsManager" (kept across scene loads) carrying the mediation
// network AdMax over the outside clients and the ad facade AdsManager, which drives it.
//
//   AdServices::Install(mediationClient, nativeAdConnector);   // the app, once at start-up
//
// After Install every persistent main object (MainScript) made creates the facade as it is created, so the
// mediation client starts with the boot and the cold start's app-open ad can be shown. CreateFacade makes it
// at once (tests). Engine::Reset forgets the clients. Main thread only.
#include <memory>

#include "platform/MediationClient.h"
#include "platform/NativeAdConnector.h"

class AdMax;
class AdsManager;

class AdServices {
public:
    AdServices() = delete;

    static void Install(std::shared_ptr<platform::IMediationClient> mediation,
                        std::shared_ptr<platform::INativeAdConnector> nativeAds);
    static bool installed();
    // The facade with an AdMax over the clients as its network; an existing facade is kept as it is.
    static AdsManager* CreateFacade(std::shared_ptr<platform::IMediationClient> mediation,
                                    std::shared_ptr<platform::INativeAdConnector> nativeAds);
    // The facade's network when it is an AdMax.
    static AdMax* Network();
};
