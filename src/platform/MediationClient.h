#pragma once
// The ad-mediation client as the game's ad layer drives it: one SDK key, banners, and three full-screen
// formats (interstitial, app-open, rewarded) that load, answer whether an ad is ready and show, each ad unit
// on its own. Results come back through the listener's callbacks, on the main thread at a frame step.
//
//   client.SetListener(&myListener);
//   client.SetSdkKey(key);
//   client.Initialize();                       // OnInitialized follows
//   client.LoadRewardedAd(unit);               // OnRewardedLoaded or OnRewardedLoadFailed follows
//
// The consent flow of the mediation client: whether the user is in a region where consent must be asked
// (GDPR), and the consent form for an existing user.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Error codes the client reports with failed loads and displays.
enum class MediationErrorCode : int {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
    DontKeepActivitiesEnabled = -5602,
};

std::string_view MediationErrorCodeName(MediationErrorCode code);

struct MediationError {
    MediationErrorCode code = MediationErrorCode::Unspecified;
    std::string message;
};

// What the client tells about one ad: its unit, the revenue of its impression (US dollars) and the network
// that served it.
struct MediationAdInfo {
    std::string adUnitId;
    double revenue = 0;
    std::string networkName;
};

enum class BannerPosition { BottomCenter, TopCenter };

// The callbacks of the client; an empty member is not called.
struct MediationListener {
    std::function<void()> OnInitialized;

    std::function<void(const std::string&, const MediationAdInfo&)> OnAppOpenLoaded;
    std::function<void(const std::string&, const MediationError&)> OnAppOpenLoadFailed;
    std::function<void(const std::string&, const MediationAdInfo&)> OnAppOpenDisplayed;
    std::function<void(const std::string&, const MediationError&, const MediationAdInfo&)> OnAppOpenDisplayFailed;
    std::function<void(const std::string&, const MediationAdInfo&)> OnAppOpenRevenuePaid;
    std::function<void(const std::string&, const MediationAdInfo&)> OnAppOpenHidden;

    std::function<void(const std::string&, const MediationAdInfo&)> OnInterstitialLoaded;
    std::function<void(const std::string&, const MediationError&)> OnInterstitialLoadFailed;
    std::function<void(const std::string&, const MediationAdInfo&)> OnInterstitialDisplayed;
    std::function<void(const std::string&, const MediationError&, const MediationAdInfo&)>
        OnInterstitialDisplayFailed;
    std::function<void(const std::string&, const MediationAdInfo&)> OnInterstitialClicked;
    std::function<void(const std::string&, const MediationAdInfo&)> OnInterstitialRevenuePaid;
    std::function<void(const std::string&, const MediationAdInfo&)> OnInterstitialHidden;

    std::function<void(const std::string&, const MediationAdInfo&)> OnRewardedLoaded;
    std::function<void(const std::string&, const MediationError&)> OnRewardedLoadFailed;
    std::function<void(const std::string&, const MediationAdInfo&)> OnRewardedDisplayed;
    std::function<void(const std::string&, const MediationError&, const MediationAdInfo&)> OnRewardedDisplayFailed;
    std::function<void(const std::string&, const MediationAdInfo&)> OnRewardedClicked;
    // The reward label and amount come with it.
    std::function<void(const std::string&, const std::string&, int, const MediationAdInfo&)> OnRewardedReceived;
    std::function<void(const std::string&, const MediationAdInfo&)> OnRewardedRevenuePaid;
    std::function<void(const std::string&, const MediationAdInfo&)> OnRewardedHidden;

    std::function<void(const std::string&, const MediationAdInfo&)> OnBannerLoaded;
    std::function<void(const std::string&, int)> OnBannerLoadFailed;
    std::function<void(const std::string&, const MediationAdInfo&)> OnBannerClicked;
    std::function<void(const std::string&, const MediationAdInfo&)> OnBannerRevenuePaid;
};

class IMediationClient {
public:
    virtual ~IMediationClient() = default;

    // The listener stays owned by the caller and must outlive its installation (nullptr removes it).
    virtual void SetListener(const MediationListener* listener) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, float r, float g, float b, float a) = 0;
    virtual void SetBannerExtraParameter(const std::string& unit, const std::string& name,
                                         const std::string& value) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;

    virtual void LoadAppOpenAd(const std::string& unit) = 0;
    virtual bool IsAppOpenAdReady(const std::string& unit) const = 0;
    virtual void ShowAppOpenAd(const std::string& unit) = 0;

    virtual void LoadRewardedAd(const std::string& unit) = 0;
    virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
    // `placement` and `customData` may be empty.
    virtual void ShowRewardedAd(const std::string& unit, const std::string& placement,
                                const std::string& customData) = 0;

    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void ShowMediationDebugger() = 0;

    // Consent: whether the consent flow applies where the user is, and the form for an existing user
    // (`onDone` runs when it is closed).
    virtual bool ConsentFlowApplies() const = 0;
    virtual void ShowConsentFormForExistingUser(std::function<void()> onDone) = 0;
};

}  // namespace platform
