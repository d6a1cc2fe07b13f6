// The ad simulation: seeded fills, the scripted ends of a show (reward and close in either order, frames
// apart, no reward, a display failure) and the focus and pause it takes from the game around a full-screen
// ad. Headless, fixed step.
#include "platform/AdSimulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "support/TestSupport.h"

namespace {

using platform::AdSimulation;
using platform::AdUnitSettings;
using platform::RewardOrder;
using platform::ShowCallbacks;
using platform::SimulatedAd;

// Writes down the life events the game's behaviours receive.
class LifeRecorder : public engine::Behaviour {
public:
    // Not owned. It has to be set before the first focus or pause event arrives, as the overrides
    // use it without a null check.
    std::vector<std::string>* events = nullptr;

protected:
    void OnApplicationFocus(bool focused) override { events->push_back(focused ? "focus" : "focus lost"); }
    void OnApplicationPause(bool paused) override { events->push_back(paused ? "pause" : "resume"); }
};

class AdSimulationTest : public testsupport::EngineTest {
protected:
    // Loads the unit and runs frames until it answered.
    void LoadReady(AdSimulation& sim, const std::string& unit) {
        bool answered = false;
        // Success and failure both end the wait; IsReady then tells them apart. A failed ASSERT
        // here leaves only this helper, and the calling test goes on.
        sim.Load(unit, [&](const SimulatedAd&) { answered = true; }, [&](int, const std::string&) { answered = true; });
        ASSERT_TRUE(FramesUntil([&] { return answered; }, 5));
        ASSERT_TRUE(sim.IsReady(unit));
    }
    // The callbacks of one show as "name@frames after the show"; the recorder sees focus and pause.
    std::vector<std::string> ShowAndRecord(AdSimulation& sim, const std::string& unit) {
        std::vector<std::string> got;
        // Frame numbers run on through the whole test, so callbacks are counted from the show:
        // "displayed@1" is the first frame after the call.
        const long long start = engine::Time::frameCount();
        auto at = [&got, start](const std::string& name) {
            got.push_back(name + "@" + std::to_string(engine::Time::frameCount() - start));
        };
        ShowCallbacks c;
        c.displayed = [&](const SimulatedAd&) { at("displayed"); };
        // Revenue is written in thousandths and rounded, so 0.004 reads "revenue 4" even if the
        // product isn't exactly 4.
        c.revenuePaid = [&](const SimulatedAd& ad) { at("revenue " + std::to_string(std::lround(ad.revenue * 1000))); };
        c.reward = [&](const SimulatedAd&) { at("reward"); };
        c.hidden = [&](const SimulatedAd&) { at("hidden"); };
        c.displayFailed = [&](int code, const std::string&) { at("failed " + std::to_string(code)); };
        EXPECT_TRUE(sim.Show(unit, c));
        // The longest script ends at frame 8, so 20 frames also catch a callback that comes late
        // or twice. The callbacks refer to locals of this method, so the show has to be over
        // before it returns.
        Frames(20);
        return got;
    }
};

TEST_F(AdSimulationTest, OneSeedGivesOneFillSequence) {
    // Runs one new simulation per seed and returns a letter for each load: F for filled, - for no
    // fill, ? for no answer yet. Nothing but the seed can make two runs differ.
    auto fills = [this](uint32_t seed) {
        AdSimulation sim(seed);
        sim.SetDefaults({.fill = 0.5, .latencySeconds = 0.1});
        std::string got(24, '?');
        // Each load has its own unit and its own slot. `i` is captured by value because the
        // answers come after the loop has ended.
        for (size_t i = 0; i < got.size(); ++i)
            sim.Load(
                "unit" + std::to_string(i), [&got, i](const SimulatedAd&) { got[i] = 'F'; },
                [&got, i](int code, const std::string& message) {
                    EXPECT_EQ(code, 204);
                    EXPECT_EQ(message, "No fill");
                    got[i] = '-';
                });
        // The latency of 0.1 s is 6 frames at a 1/60 s step: one frame is too early for an answer,
        // and eleven in all are enough.
        Frames(1);
        EXPECT_EQ(got, std::string(24, '?')) << "no answer before the latency";
        Frames(10);
        return got;
    };
    // With a fill of 0.5 both letters have to turn up, which rules out a fill that is all or
    // nothing. The seeds are fixed, so the comparison of 7 and 8 can't change from run to run.
    const std::string first = fills(7);
    EXPECT_EQ(first.find('?'), std::string::npos);
    EXPECT_NE(first.find('F'), std::string::npos);
    EXPECT_NE(first.find('-'), std::string::npos);
    EXPECT_EQ(fills(7), first);
    EXPECT_NE(fills(8), first);
}

TEST_F(AdSimulationTest, ShowScriptsGiveExactlyTheirCallbacks) {
    struct Case {
        const char* name;
        AdUnitSettings unit;
        // The complete list in order, so an extra callback fails as well. rewardFramesApart delays
        // whichever of the two comes second: with 2 frames, AfterClose moves the reward from 6 to
        // 8, and BeforeClose moves the close instead. A display failure gives neither revenue nor
        // close.
        std::vector<std::string> expected;
    };
    // Shown at frame 0: displayed at the next step; 0.09 s on screen at a 1/60 s step ends it at frame 6.
    const std::vector<Case> cases = {
        {"reward then close in a frame",
         {.revenue = 0.004, .secondsOnScreen = 0.09, .rewardOrder = RewardOrder::BeforeClose},
         {"displayed@1", "revenue 4@1", "reward@6", "hidden@6"}},
        {"close then reward",
         {.secondsOnScreen = 0.09, .rewardOrder = RewardOrder::AfterClose},
         {"displayed@1", "revenue 2@1", "hidden@6", "reward@6"}},
        {"reward two frames after the close",
         {.secondsOnScreen = 0.09, .rewardOrder = RewardOrder::AfterClose, .rewardFramesApart = 2},
         {"displayed@1", "revenue 2@1", "hidden@6", "reward@8"}},
        {"reward two frames before the close",
         {.secondsOnScreen = 0.09, .rewardOrder = RewardOrder::BeforeClose, .rewardFramesApart = 2},
         {"displayed@1", "revenue 2@1", "reward@6", "hidden@8"}},
        {"no reward", {.secondsOnScreen = 0.09, .rewardOrder = RewardOrder::None}, {"displayed@1", "revenue 2@1", "hidden@6"}},
        {"display failure", {.displayFailure = 1, .displayFailureCode = -23}, {"failed -23@1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new simulation per case, so no loaded ad or unit setting carries over from the one
        // before.
        AdSimulation sim(3);
        sim.SetUnit("reward", c.unit);
        LoadReady(sim, "reward");
        EXPECT_EQ(ShowAndRecord(sim, "reward"), c.expected);
        EXPECT_FALSE(sim.IsReady("reward")) << "a show uses the ad up";
        EXPECT_FALSE(sim.Show("reward", {})) << "nothing to show twice";
        // This also holds for the display failure, which ends without a hidden callback: focus and
        // pause must not stay taken.
        EXPECT_TRUE(engine::Application::isFocused());
        EXPECT_FALSE(engine::Application::isPaused());
    }
}

TEST_F(AdSimulationTest, AFullScreenAdTakesFocusAndPauseUntilItCloses) {
    std::vector<std::string> events;
    // The list is attached at once, before a frame can bring the recorder an event.
    engine::GameObject::Create("Game")->AddComponent<LifeRecorder>()->events = &events;
    for (bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "pause on" : "pause off");
        events.clear();
        AdSimulation sim(1);
        sim.pauseOnFullScreen = pause;
        sim.SetUnit("inter", {.secondsOnScreen = 0.09});
        LoadReady(sim, "inter");
        bool displayed = false;
        bool hidden = false;
        // Callbacks not named here stay empty, so a caller may listen to just a part of a show.
        sim.Show("inter", {.displayed = [&](const SimulatedAd&) { displayed = true; },
                           .hidden = [&](const SimulatedAd&) { hidden = true; }});
        // Show only schedules the ad. The caller's remaining code runs with focus and pause
        // unchanged, and the events come with a later frame.
        EXPECT_TRUE(events.empty()) << "nothing changes inside the call that shows";
        ASSERT_TRUE(FramesUntil([&] { return displayed; }, 2));
        // Focus is lost in both runs; only the pause follows pauseOnFullScreen.
        EXPECT_FALSE(engine::Application::isFocused());
        EXPECT_EQ(engine::Application::isPaused(), pause);
        EXPECT_EQ(sim.fullScreenShowing(), 1);
        EXPECT_NE(sim.DebugState().find("full-screen ads: 1"), std::string::npos);
        ASSERT_TRUE(FramesUntil([&] { return hidden; }, 2));
        EXPECT_TRUE(engine::Application::isFocused());
        EXPECT_FALSE(engine::Application::isPaused());
        // The events nest: focus goes first and comes back last, with pause and resume between
        // them.
        if (pause) EXPECT_EQ(events, (std::vector<std::string>{"focus lost", "pause", "resume", "focus"}));
        else EXPECT_EQ(events, (std::vector<std::string>{"focus lost", "focus"}));
    }
}

TEST_F(AdSimulationTest, SettingsComeFromJsonOverTheDefaults) {
    AdSimulation sim(1);
    // Settings are layered: the "default" object changes the starting values, and a unit's own
    // entry then overrides single fields. So reward has its own fill of 0 but takes the latency of
    // 2 from the defaults.
    sim.Apply(nlohmann::json::parse(R"({"pauseOnFullScreen": false,
        "default": {"latency": 2, "network": "FakeNet"},
        "units": {"reward": {"fill": 0, "failureCode": -1009, "failureMessage": "offline", "rewardOrder": "after"}}})"));
    EXPECT_FALSE(sim.pauseOnFullScreen);
    EXPECT_EQ(sim.unit("reward").fill, 0);
    EXPECT_EQ(sim.unit("reward").latencySeconds, 2) << "a unit starts from the defaults";
    EXPECT_EQ(sim.unit("reward").network, "FakeNet");
    EXPECT_EQ(sim.unit("reward").rewardOrder, RewardOrder::AfterClose);
    // A unit the JSON doesn't mention gets the defaults too.
    EXPECT_EQ(sim.unit("other").network, "FakeNet");
    int code = 0;
    sim.Load("reward", {}, [&](int c, const std::string&) { code = c; });
    // At a 1/60 s step 100 frames are about 1.67 s, short of the 2 s latency; 30 more make about
    // 2.17 s. Until then `code` keeps its 0, which stands for no answer.
    Frames(100);
    EXPECT_EQ(code, 0) << "two seconds have not passed";
    Frames(30);
    EXPECT_EQ(code, -1009);
}

}  // namespace
