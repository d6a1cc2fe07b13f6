// The ad facade's banner and MREC switches, the banner-loaded hook over stand-in windows registered by class
// name, the app's focus and pause around full-screen ads, the app-open mark and the touch hook. Headless on a
// fixed step with the scripted network and an injected wall clock. It lives in this binary because the game
// tests register their own stand-ins under some of the same window names, and a name is taken for good.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "core/GoldFingerManager.h"
#include "data/DataManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "game/AdsManager.h"
#include "game/AdsTestSupport.h"
#include "game/WindowRegistry.h"
#include "support/TestSupport.h"

namespace {

// The windows the banner hook asks about, open when named in the set.
std::set<std::string>& OpenWindows() {
    static std::set<std::string> open;
    return open;
}

void RegisterStandIns() {
    static const bool registered = [] {
        for (const char* name : {"SettlementWndNew2", "SettlementWnd1", "PrepareWnd", "ChestWnd", "IngameWnd"}) {
            const std::string className = name;
            WindowRegistry::Add({className, [](const std::function<void()>&) {},
                                 [className] { return OpenWindows().count(className) > 0; }});
        }
        return true;
    }();
    (void)registered;
}

class AdsManagerBannerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterStandIns();
        OpenWindows().clear();
        SetClock(engine::DateTime(2026, 12, 28, 12, 0, 0, 0, engine::DateTimeKind::Local));
        ads = AdsManager::Instance();
        // The network is made on first use, so this call must come before mAdNetwork is read; its
        // answer does not matter here.
        ads->IsAdVideoAvailable();  // puts the scripted network on
        network = dynamic_cast<ScriptedAdNetwork*>(ads->mAdNetwork.get());
        ASSERT_NE(network, nullptr);
        Frames(1);  // started
        // Starting up may touch these two statics, so they are cleared after the first step and
        // each test begins from the same state.
        AdsManager::pauseByAd = false;
        AdsManager::pauseOnOther = false;
    }
    void TearDown() override {
        OpenWindows().clear();
        AdsManager::SetPointDownSource(nullptr);
        EngineTest::TearDown();
    }
    void SetClock(engine::DateTime local) {
        *mTicks = local.ToUniversalTime().Ticks();
        // The clock function keeps its own share of the tick count, so it stays valid even if it
        // is read after the fixture is gone. Later changes go through the same count and need no
        // new clock.
        auto ticks = mTicks;
        engine::DateTime::SetClock([ticks] { return *ticks; });
    }
    void AdvanceClock(double seconds) { *mTicks += static_cast<int64_t>(seconds * engine::DateTime::TicksPerSecond); }
    // Game time passes too: the 15-second marks run on real (fixed-step) time.
    void Wait(double seconds) {
        AdvanceClock(seconds);
        // Wall clock and game time must move together, as the tests use both. Wait(10) runs 601
        // steps, and the extra one carries the time past the mark; Wait(0) still runs one step.
        Frames(static_cast<int>(seconds * 60) + 1);
    }

    AdsManager* ads = nullptr;
    ScriptedAdNetwork* network = nullptr;
    std::shared_ptr<int64_t> mTicks = std::make_shared<int64_t>(0);
};

TEST_F(AdsManagerBannerTest, ShowsOnceUnderTheCapAndHidesEveryTime) {
    ads->ShowBanner();
    ads->ShowBanner();
    EXPECT_EQ(network->bannerShows, 1) << "the second show finds the banner shown";
    EXPECT_FALSE(ads->isBannerHide);
    ads->HideBanner(false);
    ads->HideBanner(false);
    // Hides are passed on each time, even with the banner already hidden, so the two hides and
    // this call make three. Shows are filtered by isBannerHide instead.
    ads->DestroryBanner(true);
    EXPECT_EQ(network->bannerHides, 3);
    EXPECT_TRUE(ads->isBannerHide);

    // The cap is checked at the show against the network's count of paid banners: 29 still shows,
    // 30 does not and leaves the banner marked hidden.
    network->BannerCount = 29;
    ads->ShowBanner();
    EXPECT_EQ(network->bannerShows, 2) << "below the cap";
    ads->HideBanner(false);
    network->BannerCount = 30;
    ads->ShowBanner();
    EXPECT_EQ(network->bannerShows, 2) << "30 paid banners: no more";
    EXPECT_TRUE(ads->isBannerHide);

    ads->ShowMREC(2);
    ads->ShowMREC(2);
    ads->HideMREC(false);
    ads->HideMREC(false);
    EXPECT_EQ(network->mrecShows, 1);
    EXPECT_EQ(network->mrecHides, 2);

    ads->LoadBanner();
    EXPECT_EQ(network->bannerLoads, 1);
    EXPECT_EQ(adstest::Fired("banner_load_request"), 1);
    ads->DelayLoadBanner();
    // 59 steps stop just short of one second and two more pass it, so the delayed load is pinned
    // to within two steps.
    Frames(59);
    EXPECT_EQ(network->bannerLoads, 1);
    Frames(2);
    EXPECT_EQ(network->bannerLoads, 2) << "one second later";
    EXPECT_EQ(ads->GetBannerStatus(), BANNER_STATUS::LOADING);
}

TEST_F(AdsManagerBannerTest, TheLoadedHookHidesByTheOpenWindowsAndTheDelaySwitch) {
    struct Case {
        const char* what;
        std::set<std::string> open;
        int delayMs;
        int hidesAtOnce;     // hides right after the hook
        int hidesAfterHalf;  // and after 0.6 s more
    } cases[] = {
        {"results without the chest", {"SettlementWndNew2"}, -1000, 0, 0},
        {"results with the chest", {"SettlementWndNew2", "ChestWnd"}, -1000, 1, 1},
        {"older results with the chest, delayed", {"SettlementWnd1", "ChestWnd"}, 500, 0, 1},
        {"preparation", {"PrepareWnd"}, 500, 0, 0},
        {"no window", {}, -1000, 1, 1},
        {"no window, delayed", {}, 500, 0, 1},
        {"in-song display", {"IngameWnd"}, -1000, 2, 2},
        {"in-song display, delayed", {"IngameWnd"}, 500, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenWindows() = c.open;
        // A negative delay hides within the hook itself; 500 puts the hide off by half a second.
        // The in-song display adds one immediate hide of its own, so its count is 2 at once, or 1
        // and then 2 with the delay.
        GoldFingerManager::Instance()->SetDefalutBannerHideDelayTime(c.delayMs);
        ads->ShowBanner();
        const int before = network->bannerHides;
        ads->BannerLoadedEvent();
        EXPECT_EQ(network->bannerHides - before, c.hidesAtOnce);
        // 36 steps are 0.6 s, just past the 0.5 s delay.
        Frames(36);
        EXPECT_EQ(network->bannerHides - before, c.hidesAfterHalf);
        EXPECT_EQ(ads->isBannerHide, c.hidesAfterHalf > 0);
        // Leaves the banner hidden, so the next case's ShowBanner() starts from the same state.
        // The hide count is read after that show, so this extra hide does not enter it.
        ads->HideBanner(false);
    }
}

TEST_F(AdsManagerBannerTest, AReturnShowsAnAppOpenAdOnlyFifteenSecondsAfterAFullScreenAd) {
    struct Step {
        const char* what;
        double waitBefore;  // seconds before the return
        bool openAdMarked;
        int shows;          // app-open requests so far
    } steps[] = {
        {"10 s after an ad started", 10, false, 0},
        {"20 s after", 10, false, 1},
        {"again at once: the return's own ad counts", 0, false, 1},
        {"later, while an app-open ad is marked on screen", 20, true, 1},
        {"later, unmarked", 0, false, 2},
    };
    // This starts the 15-second count that the waits below are measured from: the first return
    // comes at 10 s and the second at 20 s.
    ads->SetPauseByAd(true);  // a full-screen ad starts
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Wait(s.waitBefore);
        // A return held back by the mark does not restart the count. That is why the last step,
        // with no wait at all, shows an ad as soon as the mark is off.
        ads->hasShowOpenAd = s.openAdMarked;
        AdsManager::pauseOnOther = true;
        engine::Application::SetFocused(false);
        EXPECT_FALSE(AdsManager::pauseOnOther) << "losing the focus clears it";
        AdsManager::pauseOnOther = true;
        engine::Application::SetFocused(true);
        EXPECT_FALSE(AdsManager::pauseOnOther) << "and so does a return";
        EXPECT_EQ(network->openAdShows, s.shows);
    }
    EXPECT_FALSE(ads->resumeCanShow);
}

TEST_F(AdsManagerBannerTest, TheAppOpenMarkClearsFifteenSecondsAfterEachSetting) {
    ads->SetHasShowOpenAd(true);
    Frames(14 * 60);
    EXPECT_TRUE(ads->HasShowOpenAd());
    ads->ShowAdIfAvailable();
    EXPECT_EQ(network->openAdShows, 0) << "not while one is marked";
    // Set at 14 s and looked at again at 16 s: the second setting is then 2 s old, yet the first
    // one's reset at 15 s has already cleared the mark. Setting it again does not extend it.
    ads->SetHasShowOpenAd(true);  // marked again 14 s after the first
    Frames(2 * 60);
    EXPECT_FALSE(ads->HasShowOpenAd()) << "the first setting's reset comes 15 s after it, whatever came since";
    ads->ShowAdIfAvailable();
    EXPECT_EQ(network->openAdShows, 1);
    ads->SetHasShowOpenAd(false);
    EXPECT_FALSE(ads->HasShowOpenAd());
}

TEST_F(AdsManagerBannerTest, AResumeAfterSixtyOneMinutesRefreshesTheAds) {
    struct Case {
        const char* what;
        engine::DateTime pausedAt;
        int minutes;
        bool refresh;
    } cases[] = {
        {"60 minutes", engine::DateTime(2026, 12, 28, 12, 0, 0, 0, engine::DateTimeKind::Local), 60, false},
        {"61 minutes", engine::DateTime(2026, 12, 28, 12, 0, 0, 0, engine::DateTimeKind::Local), 61, true},
        {"60 minutes over midnight", engine::DateTime(2026, 12, 28, 23, 30, 0, 0, engine::DateTimeKind::Local), 60, false},
        {"61 minutes over midnight", engine::DateTime(2026, 12, 28, 23, 30, 0, 0, engine::DateTimeKind::Local), 61, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetClock(c.pausedAt);
        const int videos = network->cacheRequests;
        const int interstitials = network->interstitialCacheRequests;
        engine::Application::SetPaused(true);
        // The 59 s on top show that whole minutes are compared: 60 min 59 s refreshes nothing, 61
        // min 59 s does. The cases from 23:30 show that the date takes part, as times of day alone
        // would go wrong over midnight.
        AdvanceClock(c.minutes * 60.0 + 59);
        engine::Application::SetPaused(false);
        EXPECT_EQ(network->cacheRequests - videos, c.refresh ? 1 : 0);
        EXPECT_EQ(network->interstitialCacheRequests - interstitials, c.refresh ? 1 : 0);
        EXPECT_FALSE(ads->pauseTime.has_value()) << "cleared after the resume";
    }

    // A resume without a recorded pause, or with the network not initialised, refreshes nothing.
    const int videos = network->cacheRequests;
    engine::Application::SetPaused(true);
    AdvanceClock(2 * 3600);
    // Two hours are well past the limit, so the network's state is the one thing that can hold the
    // refresh back here. It is switched off between pause and resume, since the resume is what
    // asks it.
    network->initialized = false;
    engine::Application::SetPaused(false);
    EXPECT_EQ(network->cacheRequests, videos);
}

TEST_F(AdsManagerBannerTest, ATouchPutsTheListenerVolumeBack) {
    std::function<void()> touch;
    AdsManager::SetPointDownSource([&touch](std::function<void()> handler) { touch = std::move(handler); });
    // The facade from SetUp started before this touch source was set. It has to be destroyed at
    // once so that Instance() makes a new one, whose start hands over its handler to be kept in
    // touch.
    engine::Object::DestroyImmediate(ads->gameObject());
    ads = AdsManager::Instance();
    Frames(1);
    ASSERT_TRUE(touch) << "the facade adds its handler when it starts";
    engine::AudioListener::SetVolume(0.25f);
    touch();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
}

TEST_F(AdsManagerBannerTest, IsFirstOpenAnswersTrueOncePerInstall) {
    // The first answer uses up the stored mark, so the order of the two calls matters and the mark
    // reads 0 afterwards.
    EXPECT_TRUE(AdsManager::IsFirstOpen());
    EXPECT_FALSE(AdsManager::IsFirstOpen());
    EXPECT_EQ(DataManager::FristOpenAD(), 0);
}

}  // namespace
