/*
 * Plays the part of an ad network on a queue of delayed actions. Load and Show draw their chances
 * from the seeded stream at once and queue the answers through After; Step, run by the frame hook,
 * takes the due actions out in order and runs them. A unit goes from empty to loading, to ready if
 * the load fills, and back to empty when Show uses its ad up. Full-screen ads share one counter,
 * so focus and pause change only with the first to open and the last to close.
 */
#include "platform/AdSimulation.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"

namespace platform {
namespace {

double Now() { return engine::Time::realtimeSinceStartupAsDouble(); }

template <typename T>
void Read(const nlohmann::json& object, const char* name, T& out) {
    auto it = object.find(name);
    if (it == object.end()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) out = it->template get<std::string>();
    } else {
        if (it->is_number()) out = it->template get<T>();
    }
}

}  // namespace

AdUnitSettings AdUnitSettings::FromJson(const nlohmann::json& object, AdUnitSettings base) {
    if (!object.is_object()) return base;
    Read(object, "fill", base.fill);
    Read(object, "latency", base.latencySeconds);
    Read(object, "failureCode", base.failureCode);
    Read(object, "failureMessage", base.failureMessage);
    Read(object, "revenue", base.revenue);
    Read(object, "network", base.network);
    Read(object, "displayFailure", base.displayFailure);
    Read(object, "displayFailureCode", base.displayFailureCode);
    Read(object, "displayFailureMessage", base.displayFailureMessage);
    Read(object, "secondsOnScreen", base.secondsOnScreen);
    Read(object, "rewardFramesApart", base.rewardFramesApart);
    std::string order;
    Read(object, "rewardOrder", order);
    if (order == "before") base.rewardOrder = RewardOrder::BeforeClose;
    else if (order == "after") base.rewardOrder = RewardOrder::AfterClose;
    else if (order == "none") base.rewardOrder = RewardOrder::None;
    base.rewardFramesApart = std::max(0, base.rewardFramesApart);
    return base;
}

AdSimulation::AdSimulation(uint32_t seed) : mRandom(seed) {
    mHook = engine::Loop::AddHook(engine::FramePhase::PreUpdate, -40, "ad simulation", [this] { Step(); });
}

AdSimulation::~AdSimulation() {
    engine::Loop::RemoveHook(mHook);
    // An ad still on screen gives the focus back: the game must not stay paused under a client that is gone.
    while (mFullScreen > 0) LeaveFullScreen();
}

// A unit without settings of its own follows mDefaults, so a later change of the defaults reaches
// it too.
const AdUnitSettings& AdSimulation::unit(const std::string& unit) const {
    auto it = mUnits.find(unit);
    return it == mUnits.end() ? mDefaults : it->second;
}

void AdSimulation::Apply(const nlohmann::json& settings) {
    if (!settings.is_object()) return;
    if (auto it = settings.find("seed"); it != settings.end() && it->is_number_integer())
        Reseed(static_cast<uint32_t>(it->get<int64_t>()));
    if (auto it = settings.find("pauseOnFullScreen"); it != settings.end() && it->is_boolean())
        pauseOnFullScreen = it->get<bool>();
    // Must come before the units, which are built over mDefaults and replace whatever the unit
    // had. With a default fill of 0.5, a unit entry giving just a latency of 2 ends with fill 0.5
    // and latency 2.
    if (auto it = settings.find("default"); it != settings.end()) mDefaults = AdUnitSettings::FromJson(*it, mDefaults);
    if (auto it = settings.find("units"); it != settings.end() && it->is_object())
        for (const auto& [name, value] : it->items()) mUnits[name] = AdUnitSettings::FromJson(value, mDefaults);
}

bool AdSimulation::Draw(double chance) {
    // Drawn even when a chance of 0 or 1 already settles the result, so each call advances the
    // stream by one value. For a chance of 0.25, a draw of 0.2 succeeds and 0.25 does not.
    const double v = static_cast<double>(mRandom.value());
    return chance >= 1 || (chance > 0 && v < chance);
}

void AdSimulation::Load(const std::string& unitId, std::function<void(const SimulatedAd&)> loaded,
                        std::function<void(int, const std::string&)> failed) {
    UnitState& state = mState[unitId];
    if (state.loading || state.ready) return;
    state.loading = true;
    const AdUnitSettings& settings = unit(unitId);
    // The outcome, the ad and the failure are fixed here and captured by value: settings changed
    // during the latency touch later loads only.
    const bool fills = Draw(settings.fill);
    SimulatedAd ad{unitId, settings.revenue, settings.network};
    const int code = settings.failureCode;
    const std::string message = settings.failureMessage;
    After(settings.latencySeconds, 1, [this, unitId, fills, ad, code, message, loaded, failed] {
        UnitState& s = mState[unitId];
        // State changes come before the callbacks, so a handler can call Show at once, or Load
        // again after a failure.
        s.loading = false;
        if (fills) {
            s.ready = true;
            s.ad = ad;
            if (loaded) loaded(ad);
        } else if (failed) {
            failed(code, message);
        }
    });
}

bool AdSimulation::IsReady(const std::string& unit) const {
    auto it = mState.find(unit);
    return it != mState.end() && it->second.ready;
}

bool AdSimulation::IsLoading(const std::string& unit) const {
    auto it = mState.find(unit);
    return it != mState.end() && it->second.loading;
}

bool AdSimulation::Show(const std::string& unitId, ShowCallbacks callbacks, bool fullScreen) {
    auto it = mState.find(unitId);
    if (it == mState.end() || !it->second.ready) return false;
    // Spent before the display draw: a display failure uses the ad up as well, and the unit can
    // load its next ad while this one is on screen.
    it->second.ready = false;
    const SimulatedAd ad = it->second.ad;
    const AdUnitSettings& settings = unit(unitId);
    if (Draw(settings.displayFailure)) {
        const int code = settings.displayFailureCode;
        const std::string message = settings.displayFailureMessage;
        After(0, 1, [callbacks, code, message] {
            if (callbacks.displayFailed) callbacks.displayFailed(code, message);
        });
        return true;
    }
    After(0, 1, [this, ad, callbacks, fullScreen] {
        if (fullScreen) EnterFullScreen();
        if (callbacks.displayed) callbacks.displayed(ad);
        if (callbacks.revenuePaid) callbacks.revenuePaid(ad);
    });
    // Two frames against one for the display, so an ad with zero seconds on screen still closes a
    // frame after it was displayed.
    After(settings.secondsOnScreen, 2, [this, ad, callbacks, fullScreen] { End(ad, callbacks, fullScreen); });
    return true;
}

// Reads the reward order at the close, so a change made while the ad is up applies to it. With
// BeforeClose and 3 frames apart the reward runs now and the close three frames later; with 0 both
// run within this call.
void AdSimulation::End(const SimulatedAd& ad, const ShowCallbacks& callbacks, bool fullScreen) {
    const AdUnitSettings& settings = unit(ad.unit);
    auto reward = [callbacks, ad] {
        if (callbacks.reward) callbacks.reward(ad);
    };
    auto close = [this, callbacks, ad, fullScreen] {
        if (fullScreen) LeaveFullScreen();
        if (callbacks.hidden) callbacks.hidden(ad);
    };
    const int apart = settings.rewardFramesApart;
    switch (settings.rewardOrder) {
        case RewardOrder::BeforeClose:
            reward();
            if (apart == 0) close();
            else After(0, apart, close);
            break;
        case RewardOrder::AfterClose:
            close();
            if (apart == 0) reward();
            else After(0, apart, reward);
            break;
        case RewardOrder::None:
            close();
            break;
    }
}

void AdSimulation::EnterFullScreen() {
    // The first ad sees 0 and goes on; one opened over another sees 1 or more and just adds to the
    // count.
    if (mFullScreen++ > 0) return;
    engine::Log::Info(std::string("[AdSimulation] full-screen ad on: focus lost") +
                      (pauseOnFullScreen ? ", game paused" : ", game runs on"));
    engine::Application::SetFocused(false);
    if (pauseOnFullScreen) engine::Application::SetPaused(true);
}

void AdSimulation::LeaveFullScreen() {
    if (mFullScreen == 0 || --mFullScreen > 0) return;
    engine::Log::Info("[AdSimulation] full-screen ad closed: focus back");
    // Lifted whatever pauseOnFullScreen says now, since the setting may have been switched off
    // while the ad was up.
    engine::Application::SetPaused(false);
    engine::Application::SetFocused(true);
}

void AdSimulation::After(double seconds, int frames, std::function<void()> action) {
    Pending p;
    p.due = Now() + std::max(0.0, seconds);
    p.notBeforeFrame = engine::Time::frameCount() + std::max(0, frames);
    p.order = mNextOrder++;
    p.action = std::move(action);
    mPending.push_back(std::move(p));
}

// Runs one action per pass and scans the queue afresh, since an action may call After and so
// invalidate iterators into mPending. The earliest due time wins, then the lower order: of entries
// due at 1.0 with orders 4 and 5 and one due at 0.8, the last runs first, then 4, then 5.
void AdSimulation::Step() {
    for (;;) {
        const double now = Now();
        const long long frame = engine::Time::frameCount();
        auto due = mPending.end();
        for (auto it = mPending.begin(); it != mPending.end(); ++it) {
            if (it->due > now || it->notBeforeFrame > frame) continue;
            if (due == mPending.end() || it->due < due->due || (it->due == due->due && it->order < due->order))
                due = it;
        }
        if (due == mPending.end()) return;
        std::function<void()> action = std::move(due->action);
        mPending.erase(due);
        action();
    }
}

// Lists the units Load has been called for; a unit that has settings but was not loaded does not
// appear.
std::string AdSimulation::DebugState() const {
    std::ostringstream out;
    out << "full-screen ads: " << mFullScreen << ", pause under ads: " << (pauseOnFullScreen ? "on" : "off")
        << ", pending answers: " << mPending.size();
    for (const auto& [name, state] : mState) {
        const AdUnitSettings& s = unit(name);
        out << "\n  " << name << ": " << (state.ready ? "ready" : state.loading ? "loading" : "empty") << ", fill "
            << s.fill << ", latency " << s.latencySeconds << " s, revenue " << s.revenue << " (" << s.network << ")";
    }
    return out.str();
}

}  // namespace platform
