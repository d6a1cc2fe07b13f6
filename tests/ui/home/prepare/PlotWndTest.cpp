// The story window on its shipped template: the steps' fades and holds on scaled time, taps and the skip
// button, the back key, a step without a row, and a close by a scene start in the middle of a fade.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "StoryWindowsFixture.h"
#include "core/AnalyticDataHelper.h"
#include "core/InMemoryAnalyticsTracker.h"
#include "data/DataManager.h"
#include "data/LocalizationText.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/GameWindows.h"
#include "resources/SoundManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/home/prepare/PlotWnd.h"

namespace e = engine;

namespace {

class PlotWndTest : public storytest::StoryWindowsTest {
protected:
    void SetUp() override {
        StoryWindowsTest::SetUp();
        music = SoundManager::Instance();
        music->audioSource->SetClip(e::AudioClip::Create("plot_guide", 48000 * 60, 1, 48000));
        Fresh();
    }
    // A first play again: the story not seen, its music playing as the game flow starts it before the window
    // opens.
    void Fresh() {
        Frames(1);
        DataManager::SetIsPlotGame(0);
        music->audioSource->SetVolume(1.0f);
        music->audioSource->Play();
        mLog.Clear();
    }
    // Opens the window by name and plays step 1 once it is open, as the game flow's story intro does.
    PlotWnd& OpenStory() {
        GlobalFunc::OpenWnd("PlotWnd", [] {
            if (IPlotWnd* wnd = GameWindows::Plot.Existing()) wnd->RunPlot(1);
        });
        EXPECT_TRUE(PlotWnd::Exist());
        return *PlotWnd::Instance();
    }
    static float Alpha(const PlotWnd& wnd) { return wnd.fadeTxt->alpha(); }
    static int Step(const PlotWnd& wnd) { return wnd.currentPlot ? wnd.currentPlot->ID : 0; }
    // What every close leaves behind, whatever closed the window.
    void ExpectClosed(e::RoutineHandle routine) {
        EXPECT_FALSE(PlotWnd::Exist());
        EXPECT_EQ(DataManager::IsPlotGame(), 1) << "the story is stored as seen";
        EXPECT_FALSE(DataManager::PlotRunningGame);
        EXPECT_FALSE(GameWindows::Plot.Existing());
        EXPECT_FALSE(Root().IsRoutineRunning(routine)) << "no step routine is left";
        EXPECT_LT(music->audioSource->volume(), 1.0f) << "the story music fades out";
        Seconds(1.0f);
        EXPECT_FALSE(music->audioSource->isPlaying());
        EXPECT_TRUE(mLog.Lines(e::LogLevel::Error).empty()) << testing::PrintToString(mLog.Lines(e::LogLevel::Error));
    }

    SoundManager* music = nullptr;
};

TEST_F(PlotWndTest, DoingNothingStepOneFadesInHoldsAndFadesOutThenStepTwoFadesInAndStays) {
    AnalyticDataHelper::DefaultTracker()->Clear();
    PlotWnd& wnd = OpenStory();
    EXPECT_TRUE(DataManager::PlotRunningGame);
    ASSERT_FALSE(AnalyticDataHelper::DefaultTracker()->events().empty());
    const auto& page = AnalyticDataHelper::DefaultTracker()->events().front();
    EXPECT_EQ(page.name, "page_show");
    EXPECT_EQ(std::get<std::string>(page.properties.at("page")), "story");
    EXPECT_EQ(wnd.tipsTxt->key, "planet_story_1");
    EXPECT_EQ(wnd.TapTipsTxt->key, "level_continue");

    // Sampled on the fixed step, away from the edges of each phase: {seconds since the opening, step shown,
    // lowest alpha, highest alpha}.
    struct Sample {
        float at;
        int step;
        float lowest, highest;
    };
    const Sample samples[] = {
        {0.0f, 1, 0.0f, 0.0f},      {0.75f, 1, 0.05f, 0.95f}, {1.6f, 1, 1.0f, 1.0f},  {4.9f, 1, 1.0f, 1.0f},
        {5.75f, 1, 0.05f, 0.95f},   {6.45f, 1, 0.0f, 0.05f},  {6.6f, 2, 0.0f, 0.2f},  {7.25f, 2, 0.05f, 0.95f},
        {8.1f, 2, 1.0f, 1.0f},      {12.0f, 2, 1.0f, 1.0f},   {30.0f, 2, 1.0f, 1.0f},
    };
    float now = 0.0f;
    for (const Sample& s : samples) {
        Seconds(s.at - now);
        now = s.at;
        SCOPED_TRACE(testing::Message() << s.at << " s");
        EXPECT_EQ(Step(wnd), s.step);
        EXPECT_GE(Alpha(wnd), s.lowest - 1e-4f);
        EXPECT_LE(Alpha(wnd), s.highest + 1e-4f);
    }
    EXPECT_EQ(wnd.tipsTxt->key, "planet_story_2");
    EXPECT_EQ(wnd.TapTipsTxt->key, "tap_to_start");
    EXPECT_TRUE(PlotWnd::Exist()) << "the last step stays until a tap";
    EXPECT_FALSE(wnd.PlotCoro) << "its routine ended after its hold";
    EXPECT_TRUE(DataManager::PlotRunningGame);
    EXPECT_EQ(DataManager::IsPlotGame(), 0);
}

TEST_F(PlotWndTest, ATapGoesOnAtOnceFromTransparentAndTheLastTapOrTheSkipCloses) {
    struct Case {
        const char* control;
        float at;      // seconds after the opening
        bool closes;   // the click closes the window at once (the skip button); otherwise it shows step 2
    };
    const Case cases[] = {
        {"Mask", 0.5f, false},      // during step 1's fade-in
        {"TapTips", 3.0f, false},   // while step 1 is fully shown
        {"Mask", 6.0f, false},      // during step 1's fade-out
        {"SkipBtn", 0.5f, true},    {"SkipBtn", 3.0f, true}, {"SkipBtn", 6.0f, true},
        {"SkipBtn", 9.0f, true},    // on step 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.control << " at " << c.at << " s");
        Fresh();
        PlotWnd& wnd = OpenStory();
        Seconds(c.at);
        e::GameObject* control = wnd.Control(c.control);
        ASSERT_TRUE(control);
        const e::RoutineHandle routine = wnd.PlotCoro;
        Click(control);
        if (c.closes) {
            ExpectClosed(routine);
            continue;
        }
        EXPECT_EQ(Step(wnd), 2);
        EXPECT_EQ(wnd.tipsTxt->key, "planet_story_2");
        EXPECT_EQ(Alpha(wnd), 0.0f) << "step 2 starts from transparent";
        EXPECT_FALSE(Root().IsRoutineRunning(routine)) << "step 1's routine stopped";
        Seconds(0.5f);
        EXPECT_GT(Alpha(wnd), 0.05f);
        Seconds(9.0f);
        EXPECT_EQ(Step(wnd), 2) << "no step follows the last";
        EXPECT_EQ(Alpha(wnd), 1.0f);
        EXPECT_TRUE(PlotWnd::Exist());
        EXPECT_EQ(DataManager::IsPlotGame(), 0);
        Click(wnd.Control("TapTips"));
        ExpectClosed(routine);
    }
}

TEST_F(PlotWndTest, TheBackKeyDoesNothingWhileTheStoryIsOpenAndReachesTheWindowBelowAfter) {
    storytest::BackCounter below;
    BackWnd::Instance()->AddBackListen(below.Callback());
    PlotWnd& wnd = OpenStory();
    Seconds(2.0f);
    ReleaseBackKey();
    EXPECT_EQ(below.hits, 0);
    EXPECT_TRUE(PlotWnd::Exist());
    EXPECT_EQ(Step(wnd), 1);
    Click(wnd.Control("SkipBtn"));
    ReleaseBackKey();
    EXPECT_EQ(below.hits, 1);
}

TEST_F(PlotWndTest, AStepWithoutARowIsLoggedAndChangesNothing) {
    PlotWnd& wnd = OpenStory();
    Seconds(2.0f);
    const float alpha = Alpha(wnd);
    wnd.RunPlot(7);
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "Run plot error 7"));
    EXPECT_EQ(Step(wnd), 1);
    EXPECT_EQ(wnd.tipsTxt->key, "planet_story_1");
    EXPECT_EQ(Alpha(wnd), alpha);
    Seconds(5.0f);
    EXPECT_EQ(Step(wnd), 2) << "step 1 still chains to step 2";
    Click(wnd.Control("SkipBtn"));
    EXPECT_FALSE(PlotWnd::Exist()) << "skip still closes";
}

TEST_F(PlotWndTest, ASceneStartClosingEveryWindowInTheMiddleOfAFadeLeavesNoRoutine) {
    for (const float at : {0.7f, 5.7f}) {  // step 1 fading in, fading out
        SCOPED_TRACE(at);
        Fresh();
        PlotWnd& wnd = OpenStory();
        Seconds(at);
        const e::RoutineHandle routine = wnd.PlotCoro;
        ASSERT_TRUE(Root().IsRoutineRunning(routine));
        Root().CloseAll({"BackWnd"});
        ExpectClosed(routine);
        Seconds(8.0f);  // past where step 2 would have come
        EXPECT_FALSE(PlotWnd::Exist());
        EXPECT_TRUE(mLog.Lines(e::LogLevel::Error).empty());
    }
}

}  // namespace
