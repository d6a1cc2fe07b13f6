#pragma once
// The native-ad manager: keeps the last known price of the mediation interstitial and rewarded ads and of six
// native ad units in price slots, requests native ads from the native-ad connector, picks by price whether a
// native ad is shown in place of an interstitial or a rewarded video, and turns the connector's answers into
// calls on the ad facade, the revenue reporting and the event tracking.
//
//   NativeSDKManager::Create(connector, interstitialUnit, rewardedUnit);   // when the mediation client is up
//   NativeSDKManager::Instance()->cacheNativeVideo();                     // request every unpriced native unit
//   const MaxPriceData* winner = NativeSDKManager::Instance()->NativeSDKPriceHigh(true, false);
//
// The connector answers with messages to the object "NativeSDK", one "*"-separated text each
// (platform/NativeAdConnector.h); an answer with fewer fields reads the missing ones as empty. The six
// native unit ids are the setting asset "Setting/NativeAds" ({"nativeUnits": [six ids]}).
//
// Price comparison: the candidates are the interstitial slot (useInter), the rewarded slot (useReward) and the
// native slots 1 to 6, each when it holds a price, in that order. The first whose price reads (a finite
// en-US number) wins and sets the reference price; a later one priced strictly above that reference wins in
// its place, the reference staying the first price. So with 0.02 (interstitial), 0.05 (native 1) and 0.03
// (native 2), native 2 wins.
//
// A slot holds its price from the unit's load report until the ad is used up or fails. The manager lives for
// the whole run on its own object; while it exists it answers the game's NativeAds slot. Main thread only.
#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/MaxPriceData.h"
#include "platform/MediationClient.h"
#include "platform/NativeAdConnector.h"

// What the facade's ad network does with the revenue of a paid impression (the mediation layer's network
// implements it); a network without it reports no native revenue.
class IAdRevenueReporter {
public:
    virtual ~IAdRevenueReporter() = default;
    virtual void ReportRevenue(double revenue, const std::string& adUnitId) = 0;
};

class NativeSDKManager : public engine::Behaviour {
public:
    // The slot kinds of ad units: the six native units, every other unit Normal.
    enum class AdType : int { Normal = 0, Price = 1, Price_1 = 2, Price_2, Price_3, Price_4, Price_5, Price_6 };

    static constexpr const char* kObjectName = "NativeSDK";
    static constexpr int kNativeUnits = 6;

    // The manager, or null before Create.
    static NativeSDKManager* Instance();
    // Creates the manager on a new object "NativeSDK" kept across scene loads (the one there is when it
    // exists), with empty prices in all eight slots; it calls "initMaxNativeAd" when it starts.
    static NativeSDKManager* Create(std::shared_ptr<platform::INativeAdConnector> connector,
                                    const std::string& interstitialUnit, const std::string& rewardedUnit);

    std::shared_ptr<platform::INativeAdConnector> androidJava;
    MaxPriceData MaxInterPrice;
    MaxPriceData MaxRewardPrice;
    MaxPriceData NativePrice_1, NativePrice_2, NativePrice_3, NativePrice_4, NativePrice_5, NativePrice_6;
    std::string priceADUnitId_1, priceADUnitId_2, priceADUnitId_3, priceADUnitId_4, priceADUnitId_5,
        priceADUnitId_6;
    bool m_useOnlyNative = false;        // the last comparison had neither mediation slot
    bool m_useNativeInsteadAdv = false;  // a native ad stands in for a rewarded video until the next close
    int showCount = 0;                   // native ads shown in this run
    std::vector<MaxPriceData*> ComparePrice;  // the candidates of the last comparison

    // Unless the install counts as in China: tracks "native_request" and asks the connector to load the unit.
    void RequestPriceAd(const std::string& adUnitId);
    void RequestPriceAd_1() { RequestPriceAd(priceADUnitId_1); }
    void RequestPriceAd_2() { RequestPriceAd(priceADUnitId_2); }
    void RequestPriceAd_3() { RequestPriceAd(priceADUnitId_3); }
    void RequestPriceAd_4() { RequestPriceAd(priceADUnitId_4); }
    void RequestPriceAd_5() { RequestPriceAd(priceADUnitId_5); }
    void RequestPriceAd_6() { RequestPriceAd(priceADUnitId_6); }
    // Requests every native unit whose slot is empty, 1 to 6 (not in China).
    void cacheNativeVideo();
    // Shows the unit's native ad with DataManager::NativeDisplayCD; in China the facade's play state is FAIL.
    void ShowNativeAd(const std::string& adUnitId);
    MaxPriceData* NativeSDKPriceHigh(bool useInter, bool useReward);
    bool CanShowNative() const;
    void UseNativeInsteadAdVideo() { m_useNativeInsteadAdv = true; }
    AdType GetAdType(const std::string& adUnitId) const;
    // The native slot of a unit; null for other units.
    MaxPriceData* NativeSlot(const std::string& adUnitId);

    // The mediation client's ads: a load report prices the slot of its unit, a finished or failed ad empties it.
    void SetMaxInterPrice(const platform::MediationAdInfo& info);
    void SetMaxRewardPrice(const platform::MediationAdInfo& info);
    void SetMaxInterClosed(const platform::MediationAdInfo& info);
    void SetMaxRewardClosed(const platform::MediationAdInfo& info);

    // The connector's answers.
    void AdRequestLoadedCallBack(const std::string& msg);
    void AdRequestErrorCallBack(const std::string& msg);
    void AdShowCallBack(const std::string& msg);
    void AdClickedCallBack(const std::string& msg);
    void AdCloseCallBack(const std::string& msg);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The connector's messages (one text) to the answers above.
    void LoadedMessage(const std::any& msg);
    void ErrorMessage(const std::any& msg);
    void ShowMessage(const std::any& msg);
    void ClickedMessage(const std::any& msg);
    void CloseMessage(const std::any& msg);
    static void RegisterMessages();

    std::array<MaxPriceData*, kNativeUnits> NativeSlots();
    std::array<const MaxPriceData*, kNativeUnits> NativeSlots() const;
    // "native_show" and "native_click" share their properties but for "ad_position" of a native-only ad.
    void TrackShowOrClick(const char* eventName, const std::string& network, const std::string& unit, bool click);
};
