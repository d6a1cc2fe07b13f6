/*
 * Forwards each mediation call to a simulated client and, for those that create, load, show or
 * hide an ad, first appends an entry to one shared list. Tests read that list back filtered by the
 * text of the call, so the wording recorded and the wording asked for must match exactly.
 * Readiness answers come from the simulation and then pass through a per-unit override. Banner
 * styling and consent calls are forwarded without an entry.
 */
#pragma once
// The simulated mediation client (DesktopMediationClient) with every call the game makes recorded: loads and
// shows with the game time they were asked at, the SDK key and the listener, so tests can also raise a
// callback themselves. A unit's readiness can be forced either way.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "platform/DesktopMediationClient.h"

namespace adstest {

class RecordingMediation : public platform::IMediationClient {
public:
    struct Call {
        std::string what;  // "load rewarded", "show interstitial", "show banner", ...
        // Empty for calls that concern no unit, such as the debugger and the logging switch.
        std::string unit;
        float at = 0;  // Time::time()
    };
    explicit RecordingMediation(const nlohmann::json& settings) : sim(settings) {}

    platform::DesktopMediationClient sim;
    // Not owned, and null until SetListener runs. Whoever sets it must keep it alive while a test
    // or the simulation may still call through it.
    const platform::MediationListener* listener = nullptr;
    std::string sdkKey;
    // Counts requests, not successes: a second Initialize makes this 2 even if the simulation was
    // already up.
    int initializes = 0;
    std::vector<Call> calls;
    // A unit without an entry follows the simulation. The key is the unit alone, so one entry
    // answers for interstitial, app-open and rewarded questions alike. Only the answer changes: a
    // show on a unit forced ready still goes to the simulation, which decides what happens.
    std::map<std::string, bool> forceReady;

    // The calls of one kind, in order.
    std::vector<Call> Calls(const std::string& what) const {
        // Entries are copied, so a result stays valid when later calls grow the list. After "load
        // rewarded" a, "show rewarded" a and "load rewarded" b, asking for "load rewarded" gives a
        // and b, and Count gives 2.
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.what == what) out.push_back(c);
        return out;
    }
    int Count(const std::string& what) const { return static_cast<int>(Calls(what).size()); }

    void SetListener(const platform::MediationListener* l) override {
        listener = l;
        sim.SetListener(l);
    }
    void SetSdkKey(const std::string& key) override {
        sdkKey = key;
        sim.SetSdkKey(key);
    }
    void Initialize() override {
        ++initializes;
        sim.Initialize();
    }
    bool IsInitialized() const override { return sim.IsInitialized(); }

    void CreateBanner(const std::string& unit, platform::BannerPosition position) override {
        // Recorded before forwarding, here and in the other recorded calls. If the simulation
        // calls back at once and the listener asks for another ad, the list still shows the calls
        // in the order they were made.
        Record("create banner", unit);
        sim.CreateBanner(unit, position);
    }
    void SetBannerBackgroundColor(const std::string& unit, float r, float g, float b, float a) override {
        sim.SetBannerBackgroundColor(unit, r, g, b, a);
    }
    void SetBannerExtraParameter(const std::string& unit, const std::string& name, const std::string& value) override {
        sim.SetBannerExtraParameter(unit, name, value);
    }
    void ShowBanner(const std::string& unit) override {
        Record("show banner", unit);
        sim.ShowBanner(unit);
    }
    void HideBanner(const std::string& unit) override {
        Record("hide banner", unit);
        sim.HideBanner(unit);
    }

    void LoadInterstitial(const std::string& unit) override {
        Record("load interstitial", unit);
        sim.LoadInterstitial(unit);
    }
    bool IsInterstitialReady(const std::string& unit) const override { return Ready(unit, sim.IsInterstitialReady(unit)); }
    void ShowInterstitial(const std::string& unit) override {
        Record("show interstitial", unit);
        sim.ShowInterstitial(unit);
    }
    void LoadAppOpenAd(const std::string& unit) override {
        Record("load app-open", unit);
        sim.LoadAppOpenAd(unit);
    }
    bool IsAppOpenAdReady(const std::string& unit) const override { return Ready(unit, sim.IsAppOpenAdReady(unit)); }
    void ShowAppOpenAd(const std::string& unit) override {
        Record("show app-open", unit);
        sim.ShowAppOpenAd(unit);
    }
    void LoadRewardedAd(const std::string& unit) override {
        Record("load rewarded", unit);
        sim.LoadRewardedAd(unit);
    }
    bool IsRewardedAdReady(const std::string& unit) const override { return Ready(unit, sim.IsRewardedAdReady(unit)); }
    void ShowRewardedAd(const std::string& unit, const std::string& placement, const std::string& customData) override {
        // Placement and custom data reach the simulation but are not part of the entry.
        Record("show rewarded", unit);
        sim.ShowRewardedAd(unit, placement, customData);
    }

    void SetVerboseLogging(bool enabled) override {
        // The switch position is part of the text, so on and off are counted separately.
        Record(enabled ? "verbose on" : "verbose off", "");
        sim.SetVerboseLogging(enabled);
    }
    void ShowMediationDebugger() override {
        Record("debugger", "");
        sim.ShowMediationDebugger();
    }
    bool ConsentFlowApplies() const override { return sim.ConsentFlowApplies(); }
    void ShowConsentFormForExistingUser(std::function<void()> onDone) override {
        sim.ShowConsentFormForExistingUser(std::move(onDone));
    }

private:
    void Record(const std::string& what, const std::string& unit) { calls.push_back({what, unit, engine::Time::time()}); }
    bool Ready(const std::string& unit, bool simulated) const {
        // A lookup with find adds no entry; an added one would hold false and force the unit to
        // not ready from then on.
        auto it = forceReady.find(unit);
        return it != forceReady.end() ? it->second : simulated;
    }
};

}  // namespace adstest
