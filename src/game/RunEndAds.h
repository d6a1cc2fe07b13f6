#pragma once
// What the end of a run asks of the ad facade: the interstitial policy at the results and the banner. The ad
// layer installs its facade in Gamer::runEndAds; with none installed (a build without ads) the end of a run
// shows no ad.
#include <string_view>

class IRunEndAds {
public:
    virtual ~IRunEndAds() = default;
    // AdsManager.isInInterAd.
    virtual void SetInInterAd(bool inInterAd) = 0;
    // An interstitial is loaded.
    virtual bool IsInterstitVideoAvailable() = 0;
    // A rewarded interstitial is loaded (and no test-group channel code is set).
    virtual bool IsInterRewardAvailable() = 0;
    // The facade's interstitial policy and show call for that position.
    virtual void ShowIntersAd(bool settlement, std::string_view position, bool windowBefore, bool native,
                              bool priceComparison) = 0;
    // Asks the player in a confirmation window, then shows the rewarded interstitial of the results.
    virtual void ShowRewardedInterstitialSettlement() = 0;
    virtual void LoadBanner() = 0;
};

// The run end's view of the ad facade (AdsManager and GlobalFunc's interstitial call).
class FacadeRunEndAds : public IRunEndAds {
public:
    void SetInInterAd(bool inInterAd) override;
    bool IsInterstitVideoAvailable() override;
    bool IsInterRewardAvailable() override;
    void ShowIntersAd(bool settlement, std::string_view position, bool windowBefore, bool native,
                      bool priceComparison) override;
    void ShowRewardedInterstitialSettlement() override;
    void LoadBanner() override;

    // The one instance start-up installs in Gamer::runEndAds.
    static FacadeRunEndAds& Shared();
};
