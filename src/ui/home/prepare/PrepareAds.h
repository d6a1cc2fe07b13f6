#pragma once
// PrepareAds: what the preparation window asks of the ad layer around it: the banner and the medium
// rectangle, and the first caching of an interstitial and of the native ads once the clients are up.
//
//   PrepareAds::Get()->ShowBanner();
//   PrepareAds::Set(std::make_shared<MyAds>());   // tests and a fuller ad layer install their own
//
// The default (AdNetworkPrepareAds) drives the ad facade AdsManager (its banner and MREC switches and its
// interstitial caching) and the native-ad manager, which exists once the mediation client reports itself
// initialised. Main thread only.
#include <memory>

class IPrepareAds {
public:
    virtual ~IPrepareAds() = default;
    // The ad-mediation client reports itself initialised.
    virtual bool ClientInitialized() = 0;
    // The ad facade and the native-ad manager exist.
    virtual bool FacadeExists() = 0;
    virtual bool NativeManagerExists() = 0;
    // Asks the facade to load an interstitial and the native-ad manager to request its native ads.
    virtual void CatchIntersition() = 0;
    virtual void CacheNativeVideo() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // Takes the banner off for good (the song starts).
    virtual void DestroryBanner() = 0;
    virtual void HideMREC() = 0;
};

class AdNetworkPrepareAds : public IPrepareAds {
public:
    bool ClientInitialized() override;
    bool FacadeExists() override;
    bool NativeManagerExists() override;
    void CatchIntersition() override;
    void CacheNativeVideo() override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroryBanner() override;
    void HideMREC() override;
};

class PrepareAds {
public:
    PrepareAds() = delete;
    static std::shared_ptr<IPrepareAds> Get();
    // nullptr puts the default back (Engine::Reset does too).
    static void Set(std::shared_ptr<IPrepareAds> ads);
};
