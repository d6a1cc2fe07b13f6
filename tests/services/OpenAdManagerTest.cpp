// The in-engine app-open driver over the simulated app-open client on a fixed step, with an injected wall
// clock: the unit rotation, the 10 s pause after a full round of failures, stale ads, the cold-start show,
// the bound full-screen handlers; and the first-launch and away-time rules it shares with OpenAdPlayer.
#include "services/OpenAdManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/AnalyticDataHelper.h"
#include "core/AnalyticHelper.h"
#include "core/CryptoPrefs.h"
#include "core/InMemoryAnalyticsTracker.h"
#include "data/DataManager.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "game/AdsManager.h"
#include "game/GlobalFunc.h"
#include "platform/DesktopAdClients.h"
#include "services/EngagementServices.h"
#include "services/OpenAdPlayer.h"
#include "support/TestSupport.h"

namespace {

// The simulated client, with every load it is asked for written down.
class RecordingAppOpenClient : public platform::IAppOpenAdClient {
public:
    // The default entry serves units a test has not set up itself: a load of 0.05 s, half a second
    // on screen and no display failures.
    RecordingAppOpenClient()
        : inner(std::make_shared<platform::DesktopAppOpenAdClient>(
              nlohmann::json::parse(R"({"default": {"latency": 0.05, "secondsOnScreen": 0.5, "displayFailure": 0}})"))) {}
    void SetRaiseAdEventsOnMainThread(bool onMainThread) override { inner->SetRaiseAdEventsOnMainThread(onMainThread); }
    void StartMainThreadExecutor() override { inner->StartMainThreadExecutor(); }
    void ExecuteOnMainThread(std::function<void()> action) override { inner->ExecuteOnMainThread(std::move(action)); }
    void Initialize(std::function<void()> onComplete) override { inner->Initialize(std::move(onComplete)); }
    void Load(const std::string& unit, LoadCallback callback) override {
        // Written down before the load is passed on, so a load that later fails is recorded as
        // well.
        loads.push_back(unit);
        inner->Load(unit, std::move(callback));
    }
    // Open to the tests, which set the fill of each unit and look for ads on screen through its
    // simulation.
    std::shared_ptr<platform::DesktopAppOpenAdClient> inner;
    std::vector<std::string> loads;
};

// Keeps two clocks apart: frames advance the engine's step, while wall time stands still until a
// test moves it through Wall.
class OpenAdManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::DateTime::SetClock([this] { return now; });
        client = std::make_shared<RecordingAppOpenClient>();
        // Has to be in place before a driver is, or its loads would go to another client.
        EngagementServices::SetClients({client, nullptr, nullptr});
        units = EngagementServices::settings().appOpenUnits;
        // Taken away by default so that the first loaded ad stays in hand instead of being shown
        // at once; the cold-start test puts it back.
        AdsManager::coldStartShow = false;
        GlobalFunc::couldShowOpenAd = true;
    }
    void TearDown() override {
        AdsManager::coldStartShow = true;
        GlobalFunc::couldShowOpenAd = true;
        EngineTest::TearDown();
    }
    void Fill(size_t unit, bool fills) {
        // A fill of 1 or 0 makes the outcome certain. The failure message carries the unit's
        // index, so the log tells which unit failed.
        client->inner->simulation().SetUnit(units[unit], {.fill = fills ? 1.0 : 0.0, .latencySeconds = 0.05,
                                                          .failureMessage = "no fill " + std::to_string(unit),
                                                          .displayFailure = 0, .secondsOnScreen = 0.5});
    }
    // Places the driver and runs frames until its first round of loads has ended (an ad, or the wait).
    OpenAdManager* Place() {
        OpenAdManager* manager = engine::GameObject::Create("OpenAdManager")->AddComponent<OpenAdManager>();
        // A round ends in one of two ways, with an ad or with the wait after the last unit has
        // failed, so either one stops the stepping.
        EXPECT_TRUE(FramesUntil([&] { return manager->ad || manager->waitCheckNewAd; }));
        return manager;
    }
    void Wall(double seconds) { now += static_cast<int64_t>(seconds * engine::DateTime::TicksPerSecond); }
    static int Tracked(const std::string& name) {
        int n = 0;
        for (const auto& e : AnalyticDataHelper::DefaultTracker()->events()) n += e.name == name;
        return n;
    }
    static std::vector<int> Dismissals() {
        std::vector<int> coldStarts;
        for (const auto& e : AnalyticHelper::RecordingClient()->events()) {
            if (e.name != "adsplash_dismissed") continue;
            const auto* value = platform::AnalyticsParamsFind(e.params, "coldstarts");
            // As -1 differs from both valid values, a dismissal without a readable parameter fails
            // the comparison and is not lost.
            coldStarts.push_back(value && std::holds_alternative<int32_t>(*value) ? std::get<int32_t>(*value) : -1);
        }
        return coldStarts;
    }
    // Shows are counted by their log line, so the number grows over the whole test until the log
    // is cleared.
    int Shows() const { return mLog.Count("[OpenAd] OpenAd Show"); }

    int64_t now = engine::DateTime(2026, 6, 7, 10, 0, 0, 0, engine::DateTimeKind::Utc).Ticks();
    std::shared_ptr<RecordingAppOpenClient> client;
    std::vector<std::string> units;
};

// A failed load moves on to the next unit, a successful one sets the index back to 0. That is why
// the later LoadAd asks for the first unit again, although the third was the one that filled.
TEST_F(OpenAdManagerTest, TheUnitsAreTriedInTurnAndALoadStartsOverAtTheFirst) {
    ASSERT_EQ(units.size(), 3u);
    Fill(0, false);
    Fill(1, false);
    Fill(2, true);
    OpenAdManager* manager = Place();
    EXPECT_EQ(client->loads, (std::vector<std::string>{units[0], units[1], units[2]}));
    // Already tracked while Shows() is still 0, so this event goes with the load and not with an
    // ad on screen.
    EXPECT_EQ(Tracked("adsplash_show_success"), 1);
    ASSERT_NE(manager->ad, nullptr);
    EXPECT_EQ(manager->ad->unitId(), units[2]);
    EXPECT_EQ(manager->adLoadIndex, 0);
    EXPECT_EQ(Shows(), 0) << "the cold-start show was taken already";
    manager->LoadAd();
    EXPECT_EQ(client->loads.back(), units[0]);
}

TEST_F(OpenAdManagerTest, AFullRoundOfFailuresWaitsTenSecondsThenStartsAgainAtTheFirstUnit) {
    for (size_t i = 0; i < 3; ++i) Fill(i, false);
    OpenAdManager* manager = Place();
    ASSERT_EQ(client->loads.size(), 3u);
    EXPECT_TRUE(manager->waitCheckNewAd);
    // The message ends in 2, the index of the last unit, so the wait begins after the third
    // failure.
    EXPECT_TRUE(mLog.Contains("[OpenAd] Failed to load the ad. (reason: no fill 2)"));
    Wall(9.9);
    // The 30 frames would add half a second to the 9.9 if the step counted, taking it past ten.
    // That no load follows shows the pause runs on wall time.
    Frames(30);
    EXPECT_EQ(client->loads.size(), 3u) << "nothing before 10 s";
    // Brings the wait to exactly ten seconds, and a single frame is then enough to start the new
    // round.
    Wall(0.1);
    Frames(1);
    ASSERT_EQ(client->loads.size(), 4u);
    EXPECT_EQ(client->loads.back(), units[0]);
    EXPECT_FALSE(manager->waitCheckNewAd);
}

TEST_F(OpenAdManagerTest, AnAdFourHoursOldIsNeverShownAndLoadsAfresh) {
    struct Case {
        // The limit itself counts as too old: 14399 s is shown, 14400 s is not.
        double ageSeconds;
        bool shown;
    } cases[] = {{4 * 3600 - 1, true}, {4 * 3600, false}, {5 * 3600, false}};
    Fill(0, true);
    OpenAdManager* manager = Place();
    for (const Case& c : cases) {
        client->loads.clear();
        manager->LoadAd();
        // Six frames are 0.1 s, twice the load latency, so the fresh ad has arrived before it is
        // aged.
        Frames(6);
        ASSERT_NE(manager->ad, nullptr);
        const int shows = Shows();
        Wall(c.ageSeconds);
        manager->ShowAdIfAvailable();
        Frames(2);
        EXPECT_EQ(Shows() - shows, c.shown ? 1 : 0) << c.ageSeconds;
        // The first load is the one made above. A stale ad adds a second at once, while a shown
        // one reloads only after its half second on screen, later than this check.
        EXPECT_EQ(client->loads.size(), c.shown ? 1u : 2u) << c.ageSeconds;
        // Lets a shown ad leave the screen, and the frames after it let the replacement load, so
        // that the next case does not start with a load under way.
        FramesUntil([&] { return !manager->isShowingAd && client->inner->simulation().fullScreenShowing() == 0; });
        Frames(6);
    }
}

TEST_F(OpenAdManagerTest, TheColdStartShowsTheFirstAdOnceAndADismissalReloadsAndReports) {
    struct Case {
        // This sets couldShowOpenAd, which the dismissal reports inverted: while the cold start
        // lasts the event says 0, afterwards 1.
        bool coldStartLasts;
        int coldStarts;
    } cases[] = {{true, 0}, {false, 1}};
    for (const Case& c : cases) {
        Relaunch();
        // Shows() counts log lines, so those of the previous case have to go before this one
        // expects exactly one.
        mLog.Clear();
        engine::DateTime::SetClock([this] { return now; });
        // Clock and client are set up again after the relaunch and before Place, as the driver
        // starts loading once it is placed.
        client = std::make_shared<RecordingAppOpenClient>();
        EngagementServices::SetClients({client, nullptr, nullptr});
        AdsManager::coldStartShow = true;
        GlobalFunc::couldShowOpenAd = c.coldStartLasts;
        Fill(0, true);
        OpenAdManager* manager = Place();
        // The first loaded ad uses the flag up, which is why the reloaded ad further down is kept
        // and not shown.
        EXPECT_FALSE(AdsManager::coldStartShow) << c.coldStarts;
        EXPECT_EQ(Shows(), 1) << c.coldStarts;
        ASSERT_TRUE(FramesUntil([&] { return manager->isShowingAd; }));
        ASSERT_TRUE(FramesUntil([&] { return !manager->isShowingAd; }));
        EXPECT_EQ(manager->ad, nullptr) << "a shown ad is let go at its dismissal";
        Frames(8);
        EXPECT_EQ(client->loads.size(), 2u) << "and a new one is loaded";
        ASSERT_NE(manager->ad, nullptr);
        EXPECT_EQ(Dismissals(), std::vector<int>{c.coldStarts});
        EXPECT_TRUE(mLog.Contains("[OpenAd] Closed app open ad"));
        // A full second, well past the load latency, in which the new ad could have been shown
        // unasked.
        Frames(60);
        EXPECT_EQ(Shows(), 1) << "a later load is kept, not shown";
        manager->ShowAdIfAvailable();
        Frames(2);
        EXPECT_EQ(Shows(), 2) << "until asked";
        // Waits for the second ad to close and its replacement to load, so nothing is still
        // running when the next case relaunches.
        ASSERT_TRUE(FramesUntil([&] { return !manager->isShowingAd && manager->ad; }));
    }
}

// The first-launch and away-time rules of both drivers.
class OpenAdResumeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::DateTime::SetClock([this] { return now; });
    }
    int64_t now = engine::DateTime(2026, 6, 7, 10, 0, 0, 0, engine::DateTimeKind::Utc).Ticks();
};

// A driver as the tests place it: its object, its own flags, and how the app leaves and comes back for it.
struct Driver {
    const char* name;
    std::function<OpenAdResumeState*()> place;
    // Returns a reference, because the test both sets the driver's static flag and reads back that
    // leaving has cleared it.
    std::function<bool&()> pauseOnOther;
    std::function<bool()> isLaunchGame;
    std::function<void(bool away)> leave;  // OpenAdManager follows the pause, OpenAdPlayer the focus
};

// The same rules are run against both drivers. Their signals have opposite senses: going away is
// paused = true for one and focused = false for the other, hence the negation.
const Driver kDrivers[] = {
    {"OpenAdManager",
     [] { return engine::GameObject::Create("OpenAdManager")->AddComponent<OpenAdManager>(); },
     []() -> bool& { return OpenAdManager::pauseOnOther; }, [] { return OpenAdManager::isLaunchGame; },
     [](bool away) { engine::Application::SetPaused(away); }},
    {"OpenAdPlayer",
     [] { return engine::GameObject::Create("OpenAdPlayer")->AddComponent<OpenAdPlayer>(); },
     []() -> bool& { return OpenAdPlayer::pauseOnOther; }, [] { return OpenAdPlayer::isLaunchGame; },
     [](bool away) { engine::Application::SetFocused(!away); }},
};

TEST_F(OpenAdResumeTest, OnlyTheVeryFirstLaunchOfAnInstallIsNoLaunchGame) {
    for (const Driver& d : kDrivers) {
        // Wiping the saved preferences makes the next launch the first of a new install, once for
        // each driver.
        CryptoPrefs::DeleteAll();
        CryptoPrefs::Save();
        for (int launch = 1; launch <= 3; ++launch) {
            Relaunch();
            // Read before the driver is placed: the marker is 1 on the first launch only, and the
            // driver's start sets it to 0, as checked below.
            EXPECT_EQ(DataManager::FristOpenAD(), launch == 1 ? 1 : 0) << d.name << " " << launch;
            d.place();
            Frames(1);
            EXPECT_EQ(d.isLaunchGame(), launch > 1) << d.name << " " << launch;
            EXPECT_EQ(DataManager::FristOpenAD(), 0) << d.name;
            // Written out so that the following launch finds the marker already cleared.
            CryptoPrefs::Save();
        }
    }
}

TEST_F(OpenAdResumeTest, AReturnCountsAfterItsAwayTimeUnlessTheAppWasLeftForAnotherActivity) {
    struct Case {
        bool pauseOnOther;
        double awaySeconds;
        // An ordinary return needs 5 s away and keeps the rest: 2 s away leaves 5 - 2 = 3. After
        // another activity the value is 10 and time away does not reduce it, even with 11 s.
        int intervalAfter;
        bool resumeCanShowAfter;
    } cases[] = {{false, 5, 0, true}, {true, 5, 10, false}, {false, 2, 3, true}, {true, 11, 10, false}};
    for (const Driver& d : kDrivers) {
        for (const Case& c : cases) {
            Relaunch();
            engine::DateTime::SetClock([this] { return now; });
            OpenAdResumeState* driver = d.place();
            Frames(1);
            // Set just before leaving, since going away consumes the flag; it speaks for a single
            // departure.
            d.pauseOnOther() = c.pauseOnOther;
            d.leave(true);
            EXPECT_FALSE(d.pauseOnOther()) << d.name << ": cleared as the app goes";
            now += static_cast<int64_t>(c.awaySeconds * engine::DateTime::TicksPerSecond);
            d.leave(false);
            EXPECT_EQ(driver->intervalTime, c.intervalAfter) << d.name << " " << c.pauseOnOther << " " << c.awaySeconds;
            EXPECT_EQ(driver->resumeCanShow, c.resumeCanShowAfter) << d.name << " " << c.pauseOnOther;
            // The moment is taken on leaving and not moved by the return. Both sides use the same
            // cast of the away time, so the ticks can be compared exactly.
            EXPECT_EQ(driver->lastDateTime.Ticks(), now - static_cast<int64_t>(c.awaySeconds * engine::DateTime::TicksPerSecond))
                << d.name << ": the moment the app went";
        }
    }
}

}  // namespace
