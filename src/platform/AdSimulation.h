#pragma once
// The ad simulation behind the desktop ad clients: seeded fills, load latencies, failures, revenues and
// networks, display failures, time on screen and the order of a rewarded ad's reward and close, per ad unit.
//
//   AdSimulation sim(7);
//   sim.SetUnit("reward-unit", {.fill = 0.5, .latencySeconds = 1});
//   sim.Load("reward-unit", onLoaded, onFailed);      // answered ~1 s later, at a frame step
//   sim.Show("reward-unit", {.displayed = ..., .reward = ..., .hidden = ...});
//
// Time is the engine's real clock (the fixed step in headless runs), so runs are reproducible: one seed gives
// one sequence of fills and display failures. Every answer runs on the main thread at a frame step (a
// PreUpdate hook), never inside the call that asked for it.
//
// A full-screen ad takes the focus from the game and pauses it (OnApplicationFocus(false), then
// OnApplicationPause(true)) at the step it is displayed, and gives both back when it closes. With the pause
// setting off only the focus goes: the game runs on under the ad.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Random.h"

namespace platform {

// Where a rewarded ad's reward falls against its close. `rewardFramesApart` frames separate the two.
enum class RewardOrder { BeforeClose, AfterClose, None };

struct AdUnitSettings {
    double fill = 1.0;  // chance that a load fills, 0 to 1
    double latencySeconds = 0.5;
    int failureCode = 204;
    std::string failureMessage = "No fill";
    double revenue = 0.002;  // US dollars per impression
    std::string network = "DesktopNetwork";
    double displayFailure = 0;  // chance that a show fails to display, 0 to 1
    int displayFailureCode = -23;
    std::string displayFailureMessage = "Failed to display the ad";
    double secondsOnScreen = 3;
    RewardOrder rewardOrder = RewardOrder::BeforeClose;
    int rewardFramesApart = 0;

    // The fields the object holds, over `base` ("fill", "latency", "failureCode", "failureMessage", "revenue",
    // "network", "displayFailure", "displayFailureCode", "displayFailureMessage", "secondsOnScreen",
    // "rewardOrder": "before" | "after" | "none", "rewardFramesApart").
    static AdUnitSettings FromJson(const nlohmann::json& object, AdUnitSettings base);
};

struct SimulatedAd {
    std::string unit;
    double revenue = 0;
    std::string network;
};

// The answers of one show; an empty member is not called.
struct ShowCallbacks {
    std::function<void(const SimulatedAd&)> displayed{};
    std::function<void(int code, const std::string& message)> displayFailed{};
    std::function<void(const SimulatedAd&)> revenuePaid{};
    std::function<void(const SimulatedAd&)> reward{};
    std::function<void(const SimulatedAd&)> hidden{};
};

class AdSimulation {
public:
    explicit AdSimulation(uint32_t seed = 1);
    ~AdSimulation();
    AdSimulation(const AdSimulation&) = delete;
    AdSimulation& operator=(const AdSimulation&) = delete;

    void Reseed(uint32_t seed) { mRandom.InitState(static_cast<int>(seed)); }
    void SetDefaults(AdUnitSettings settings) { mDefaults = std::move(settings); }
    void SetUnit(const std::string& unit, AdUnitSettings settings) { mUnits[unit] = std::move(settings); }
    const AdUnitSettings& unit(const std::string& unit) const;
    // {"seed": n, "pauseOnFullScreen": bool, "default": {unit settings}, "units": {"<unit>": {unit settings}}}.
    void Apply(const nlohmann::json& settings);

    // The pause of a full-screen ad (on by default).
    bool pauseOnFullScreen = true;

    // Loads an ad for the unit: after its latency, `loaded` or `failed` (its failure code and message).
    // A load while the unit is loading or holds a ready ad changes nothing and answers nothing.
    void Load(const std::string& unit, std::function<void(const SimulatedAd&)> loaded,
              std::function<void(int code, const std::string& message)> failed);
    bool IsReady(const std::string& unit) const;
    bool IsLoading(const std::string& unit) const;
    // Shows the unit's ready ad (it is used up); false, with nothing called, when none is ready. A display
    // failure answers `displayFailed` at the next step; otherwise `displayed` and `revenuePaid` come at the
    // next step, and the reward and `hidden` after its time on screen, in the unit's reward order.
    bool Show(const std::string& unit, ShowCallbacks callbacks, bool fullScreen = true);
    // Full-screen ads on screen now.
    int fullScreenShowing() const { return mFullScreen; }

    // Runs `action` at the first step at least `seconds` later on the engine's real clock and at least
    // `frames` frame steps after this one (0: this step, when called from a step).
    void After(double seconds, int frames, std::function<void()> action);
    // Runs the actions that are due; the frame hook calls it.
    void Step();

    // A readable account of every unit and the full-screen state.
    std::string DebugState() const;

private:
    struct Pending {
        double due = 0;
        long long notBeforeFrame = 0;
        uint64_t order = 0;
        std::function<void()> action;
    };
    struct UnitState {
        bool loading = false;
        bool ready = false;
        SimulatedAd ad;
    };

    bool Draw(double chance);
    void EnterFullScreen();
    void LeaveFullScreen();
    void End(const SimulatedAd& ad, const ShowCallbacks& callbacks, bool fullScreen);

    engine::RandomStream mRandom;
    AdUnitSettings mDefaults;
    std::map<std::string, AdUnitSettings> mUnits;
    std::map<std::string, UnitState> mState;
    std::vector<Pending> mPending;
    uint64_t mNextOrder = 0;
    int mFullScreen = 0;
    int mHook = 0;
};

}  // namespace platform
