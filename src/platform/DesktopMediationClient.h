#pragma once
// The desktop mediation client: the ad simulation (AdSimulation.h) behind the mediation client's calls and
// callbacks. Its setting is "DesktopAds" (DesktopSettings.h); ids and keys are fake. Banners load after
// their unit's latency and pay one impression each time they are shown. The consent region is a setting
// ("consentRegion", false unless set); the consent form closes at the next step. The debugger logs the
// simulation's state.
#include <functional>
#include <map>
#include <string>

#include "platform/AdSimulation.h"
#include "platform/MediationClient.h"

namespace platform {

class DesktopMediationClient : public IMediationClient {
public:
    static constexpr const char* kSettingName = "DesktopAds";

    // Reads its setting (seed, units, pause, consent region).
    DesktopMediationClient();
    // Settings set in code (tests).
    explicit DesktopMediationClient(const nlohmann::json& settings);

    AdSimulation& simulation() { return mSim; }
    void SetConsentRegion(bool applies) { mConsentRegion = applies; }

    void SetListener(const MediationListener* listener) override { mListener = listener; }
    void SetSdkKey(const std::string& key) override { mHasKey = !key.empty(); }
    void Initialize() override;
    bool IsInitialized() const override { return mInitialized; }

    void CreateBanner(const std::string& unit, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& unit, float r, float g, float b, float a) override;
    void SetBannerExtraParameter(const std::string& unit, const std::string& name, const std::string& value) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;

    void LoadInterstitial(const std::string& unit) override;
    bool IsInterstitialReady(const std::string& unit) const override { return mSim.IsReady(unit); }
    void ShowInterstitial(const std::string& unit) override;

    void LoadAppOpenAd(const std::string& unit) override;
    bool IsAppOpenAdReady(const std::string& unit) const override { return mSim.IsReady(unit); }
    void ShowAppOpenAd(const std::string& unit) override;

    void LoadRewardedAd(const std::string& unit) override;
    bool IsRewardedAdReady(const std::string& unit) const override { return mSim.IsReady(unit); }
    void ShowRewardedAd(const std::string& unit, const std::string& placement, const std::string& customData) override;

    void SetVerboseLogging(bool enabled) override { mVerbose = enabled; }
    void ShowMediationDebugger() override;

    bool ConsentFlowApplies() const override { return mConsentRegion; }
    void ShowConsentFormForExistingUser(std::function<void()> onDone) override;

    struct Banner {
        bool created = false;
        bool loaded = false;
        bool visible = false;
        float color[4] = {0, 0, 0, 0};
        std::map<std::string, std::string> extras;
    };
    const Banner* banner(const std::string& unit) const;

private:
    using Loaded = std::function<void(const std::string&, const MediationAdInfo&)>;
    using Failed = std::function<void(const std::string&, const MediationError&)>;
    using Shown = std::function<void(const std::string&, const MediationAdInfo&)>;
    using ShowFailed = std::function<void(const std::string&, const MediationError&, const MediationAdInfo&)>;
    using Rewarded = std::function<void(const std::string&, const std::string&, int, const MediationAdInfo&)>;
    // The listener's callbacks of one full-screen format.
    struct FullScreenCallbacks {
        Shown MediationListener::*displayed;
        Shown MediationListener::*revenuePaid;
        Shown MediationListener::*hidden;
        ShowFailed MediationListener::*displayFailed;
        Rewarded MediationListener::*reward;  // null: a format without rewards
    };
    void LoadFormat(const std::string& unit, Loaded MediationListener::*loaded, Failed MediationListener::*failed);
    void ShowFormat(const std::string& unit, const FullScreenCallbacks& callbacks);
    void Verbose(const std::string& line) const;

    AdSimulation mSim;
    const MediationListener* mListener = nullptr;
    bool mHasKey = false;
    bool mInitialized = false;
    bool mInitializing = false;
    bool mVerbose = false;
    bool mConsentRegion = false;
    std::map<std::string, Banner> mBanners;
};

}  // namespace platform
