#pragma once
// What the game asks of the native-ad manager (NativeSDKManager of the services library): the price
// comparison between the mediation ads and the native units, showing a native ad, and whether any native
// unit holds a price. The manager installs itself in the slot while it exists; before the mediation client
// has created it (and after Engine::Reset) NoNativeAds answers: no slot is priced and nothing is shown.
//
//   const MaxPriceData* winner = NativeAds::Get()->NativeSDKPriceHigh(true, false);
//   if (winner && winner->Native) NativeAds::Get()->ShowNativeAd(winner->adUnitId);
//
// Main thread only.
#include <memory>
#include <string>

#include "core/ServiceSlot.h"
#include "game/MaxPriceData.h"

class INativeAds {
public:
    virtual ~INativeAds() = default;
    // The winning slot of the price comparison (the mediation interstitial with `useInter`, the rewarded
    // video with `useReward`, and the six native units), or null when no candidate's price reads. The slot
    // belongs to the manager: read it at once.
    virtual const MaxPriceData* NativeSDKPriceHigh(bool useInter, bool useReward) = 0;
    virtual void ShowNativeAd(const std::string& adUnitId) = 0;
    // Any native unit holds a price.
    virtual bool CanShowNative() const = 0;
    // The next native ad stands in for a rewarded video: its close grants the video's reward.
    virtual void UseNativeInsteadAdVideo() = 0;
};

class NoNativeAds : public INativeAds {
public:
    const MaxPriceData* NativeSDKPriceHigh(bool, bool) override { return nullptr; }
    void ShowNativeAd(const std::string& adUnitId) override;
    bool CanShowNative() const override { return false; }
    void UseNativeInsteadAdVideo() override {}
};

class NativeAds {
public:
    NativeAds() = delete;
    static ServiceSlot<INativeAds, NoNativeAds>& Slot();
    static std::shared_ptr<INativeAds> Get() { return Slot().Get(); }
};
