/*
 * Plays an ad mediation service by forwarding loads and shows to one ad simulation and translating
 * its callbacks into calls on the installed listener. Interstitial, app-open and rewarded ads
 * share LoadFormat and ShowFormat, which are told by member pointers which listener fields to
 * call. Banners take their own path, with a record per unit of whether each is created, loaded and
 * visible. The listener and its fields are looked up when an answer arrives, and an unset one is
 * skipped.
 */
#include "platform/DesktopMediationClient.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/DesktopSettings.h"

namespace platform {
namespace {

MediationAdInfo Info(const SimulatedAd& ad) { return {ad.unit, ad.revenue, ad.network}; }

// The simulation's code is cast without any mapping, so codes it reports must already be
// MediationErrorCode values.
MediationError Error(int code, const std::string& message) {
    return {static_cast<MediationErrorCode>(code), message};
}

}  // namespace

DesktopMediationClient::DesktopMediationClient() : DesktopMediationClient(DesktopSettings::Load(kSettingName)) {}

DesktopMediationClient::DesktopMediationClient(const nlohmann::json& settings) {
    mSim.Apply(settings);
    // Any other type is ignored and leaves the member's initial value in place.
    if (auto it = settings.find("consentRegion"); it != settings.end() && it->is_boolean())
        mConsentRegion = it->get<bool>();
}

void DesktopMediationClient::Verbose(const std::string& line) const {
    if (mVerbose) engine::Log::Info("[DesktopMediation] " + line);
}

void DesktopMediationClient::Initialize() {
    // Calls made during or after initialisation do nothing, so OnInitialized comes once. A missing
    // key is only warned about and doesn't stop initialisation.
    if (mInitialized || mInitializing) return;
    if (!mHasKey) engine::Log::Warning("[DesktopMediation] initialised without an SDK key");
    mInitializing = true;
    mSim.After(0, 1, [this] {
        mInitializing = false;
        mInitialized = true;
        if (mListener && mListener->OnInitialized) mListener->OnInitialized();
    });
}

// Null means that no call has made a record for the unit. A record alone doesn't mean a banner
// exists, since setting a colour or an extra parameter makes one too; `created` tells the
// difference.
const DesktopMediationClient::Banner* DesktopMediationClient::banner(const std::string& unit) const {
    auto it = mBanners.find(unit);
    return it == mBanners.end() ? nullptr : &it->second;
}

void DesktopMediationClient::CreateBanner(const std::string& unit, BannerPosition) {
    // Finds the record or makes it, so a colour or extra parameter set before creation is kept.
    // The banner counts as visible from here on, even though its load hasn't been answered; the
    // position isn't used.
    Banner& b = mBanners[unit];
    b.created = true;
    b.visible = true;
    mSim.Load(
        unit,
        [this, unit](const SimulatedAd& ad) {
            mBanners[unit].loaded = true;
            if (mListener && mListener->OnBannerLoaded) mListener->OnBannerLoaded(unit, Info(ad));
        },
        [this, unit](int code, const std::string&) {
            if (mListener && mListener->OnBannerLoadFailed) mListener->OnBannerLoadFailed(unit, code);
        });
}

void DesktopMediationClient::SetBannerBackgroundColor(const std::string& unit, float r, float g, float b, float a) {
    Banner& banner = mBanners[unit];
    banner.color[0] = r;
    banner.color[1] = g;
    banner.color[2] = b;
    banner.color[3] = a;
}

void DesktopMediationClient::SetBannerExtraParameter(const std::string& unit, const std::string& name,
                                                     const std::string& value) {
    mBanners[unit].extras[name] = value;
}

void DesktopMediationClient::ShowBanner(const std::string& unit) {
    auto it = mBanners.find(unit);
    // `created` is tested as well as the lookup, because a unit that has only had its colour set
    // already has a record.
    if (it == mBanners.end() || !it->second.created) {
        engine::Log::Warning("[DesktopMediation] no banner was created for the unit");
        return;
    }
    Banner& b = it->second;
    // Revenue is reported only when a loaded banner goes from hidden to shown. Create, load, hide,
    // show reports it once, and a second show in a row stops here. A show before the load has
    // finished just marks the banner visible and returns below.
    if (b.visible && b.loaded) return;
    b.visible = true;
    if (!b.loaded) return;
    const AdUnitSettings& s = mSim.unit(unit);
    // Built now and captured by value, so the deferred call doesn't depend on the reference into
    // the simulation's settings.
    MediationAdInfo info{unit, s.revenue, s.network};
    mSim.After(0, 1, [this, unit, info] {
        if (mListener && mListener->OnBannerRevenuePaid) mListener->OnBannerRevenuePaid(unit, info);
    });
}

void DesktopMediationClient::HideBanner(const std::string& unit) {
    // `loaded` is left as it is, so a later ShowBanner can bring the banner back without another
    // load. An unknown unit is ignored and gets no record.
    if (auto it = mBanners.find(unit); it != mBanners.end()) it->second.visible = false;
}

// `loaded` and `failed` name fields of the listener rather than hold its functions. They are
// applied to whatever listener is installed when the load ends, so replacing it during a load is
// fine.
void DesktopMediationClient::LoadFormat(const std::string& unit, Loaded MediationListener::*loaded,
                                        Failed MediationListener::*failed) {
    Verbose("load " + unit);
    mSim.Load(
        unit,
        [this, unit, loaded](const SimulatedAd& ad) {
            if (mListener && mListener->*loaded) (mListener->*loaded)(unit, Info(ad));
        },
        [this, unit, failed](int code, const std::string& message) {
            if (mListener && mListener->*failed) (mListener->*failed)(unit, Error(code, message));
        });
}

void DesktopMediationClient::LoadInterstitial(const std::string& unit) {
    LoadFormat(unit, &MediationListener::OnInterstitialLoaded, &MediationListener::OnInterstitialLoadFailed);
}

void DesktopMediationClient::LoadAppOpenAd(const std::string& unit) {
    LoadFormat(unit, &MediationListener::OnAppOpenLoaded, &MediationListener::OnAppOpenLoadFailed);
}

void DesktopMediationClient::LoadRewardedAd(const std::string& unit) {
    LoadFormat(unit, &MediationListener::OnRewardedLoaded, &MediationListener::OnRewardedLoadFailed);
}

// Wires one show to the listener fields in `f`. `call` makes the adapter for the events that carry
// just the unit and the ad's info; failure and reward take other arguments and have their own.
void DesktopMediationClient::ShowFormat(const std::string& unit, const FullScreenCallbacks& f) {
    // The listener is read when each answer comes, so one installed later (or removed) is the one called.
    auto call = [this, unit](Shown MediationListener::*member) {
        return [this, unit, member](const SimulatedAd& ad) {
            if (mListener && mListener->*member) (mListener->*member)(unit, Info(ad));
        };
    };
    // Serves both a display that fails and a show with no ad ready. There may be no ad to
    // describe, so the info has the unit, revenue 0 and an empty network.
    auto failed = [this, unit, member = f.displayFailed](int code, const std::string& message) {
        if (mListener && mListener->*member) (mListener->*member)(unit, Error(code, message), MediationAdInfo{unit, 0, {}});
    };
    ShowCallbacks c;
    c.displayed = call(f.displayed);
    c.revenuePaid = call(f.revenuePaid);
    c.hidden = call(f.hidden);
    c.displayFailed = failed;
    // Null for interstitial and app-open ads, which leaves the simulation's reward callback unset.
    // A rewarded ad grants a fixed 1 of "coins".
    if (f.reward)
        c.reward = [this, unit, member = f.reward](const SimulatedAd& ad) {
            if (mListener && mListener->*member) (mListener->*member)(unit, "coins", 1, Info(ad));
        };
    // With no ad loaded the failure is sent through After, so the listener isn't called from
    // inside the caller's Show call.
    if (!mSim.Show(unit, std::move(c)))
        mSim.After(0, 1, [failed] { failed(static_cast<int>(MediationErrorCode::FullscreenAdNotReady), "No ad is ready"); });
}

void DesktopMediationClient::ShowInterstitial(const std::string& unit) {
    ShowFormat(unit, {&MediationListener::OnInterstitialDisplayed, &MediationListener::OnInterstitialRevenuePaid,
                      &MediationListener::OnInterstitialHidden, &MediationListener::OnInterstitialDisplayFailed, nullptr});
}

void DesktopMediationClient::ShowAppOpenAd(const std::string& unit) {
    ShowFormat(unit, {&MediationListener::OnAppOpenDisplayed, &MediationListener::OnAppOpenRevenuePaid,
                      &MediationListener::OnAppOpenHidden, &MediationListener::OnAppOpenDisplayFailed, nullptr});
}

// Only the unit matters here; the two further texts are ignored. This is the one format that
// passes a reward member.
void DesktopMediationClient::ShowRewardedAd(const std::string& unit, const std::string&, const std::string&) {
    ShowFormat(unit, {&MediationListener::OnRewardedDisplayed, &MediationListener::OnRewardedRevenuePaid,
                      &MediationListener::OnRewardedHidden, &MediationListener::OnRewardedDisplayFailed,
                      &MediationListener::OnRewardedReceived});
}

// There is no window: the state of the client, its simulation and each banner record goes to the
// log as one multi-line entry.
void DesktopMediationClient::ShowMediationDebugger() {
    std::string banners;
    for (const auto& [unit, b] : mBanners)
        banners += "\n  banner " + unit + ": " + (b.loaded ? "loaded" : "not loaded") + (b.visible ? ", shown" : ", hidden");
    engine::Log::Info("[DesktopMediation] debugger: " + std::string(mInitialized ? "initialised" : "not initialised") +
                      ", consent region " + (mConsentRegion ? "yes" : "no") + "\n  " + mSim.DebugState() + banners);
}

// Nothing is asked and no consent state changes; onDone is called later, from the simulation, and
// may be empty.
void DesktopMediationClient::ShowConsentFormForExistingUser(std::function<void()> onDone) {
    engine::Log::Info("[DesktopMediation] consent form shown");
    mSim.After(0, 1, [onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

}  // namespace platform
