// The loading window over the shipped templates and pictures: the fill on a fixed step, the speed-up and the
// back button, the return-day events on an injected clock, the tips and the planet group.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/AnalyticHelper.h"
#include "core/CryptoPrefs.h"
#include "core/DefineValueSetting.h"
#include "core/Tools.h"
#include "core/Utils.h"
#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "data/UILocalization.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/home/GuideManager.h"
#include "ui/home/loading/LoadingWnd.h"
#include "ui/widgets/ComSlider.h"
#include "ui/widgets/EventTriggerListener.h"
#include "LoadingFixture.h"

namespace e = engine;

namespace {

template <typename T>
T* Of(e::GameObject* go) {
    // A missing object gives null just like a missing component, so a control absent from the
    // template fails a check and does not crash the test.
    return go ? go->GetComponent<T>() : nullptr;
}

class LoadingWndTest : public loadingtest::LoadingFixture {
protected:
    // Opens the window as the loaders do: through the facade's counted show, by class name.
    LoadingWnd& Open() {
        // Every call adds one to the show count, also when the window is already up, so a test
        // that goes on to hide the window has to count its openings.
        GlobalFunc::ShowLoading(true);
        EXPECT_TRUE(LoadingWnd::Exist());
        return *LoadingWnd::Instance();
    }
    static ComSlider* Bar(LoadingWnd& wnd) { return Of<ComSlider>(wnd.Control("ProgressSlider")); }
    static float Drawn(LoadingWnd& wnd) { return Bar(wnd)->value(); }
    static float SinceShowing(const LoadingWnd& wnd) { return e::Time::time() - wnd.OpenTime; }
    // Runs frames until the fill has ended (after the frame that clears the flag); the seconds since the
    // showing, or -1 when it did not end within `limit` seconds.
    float RunToDone(LoadingWnd& wnd, float fps, float limit = 10.0f) {
        // One frame runs first, so a done flag left from an earlier fill is cleared before it is
        // read. The limit is turned into frames of the given rate: 10 s are 600 frames at 60 fps
        // and 300 at 30 fps.
        Frames(1);
        const int frames = static_cast<int>(limit * fps);
        for (int i = 0; i < frames; ++i) {
            if (wnd.IsLoadingDone()) return SinceShowing(wnd);
            Frames(1);
        }
        return -1.0f;
    }
};

TEST_F(LoadingWndTest, BothTemplatesHoldEveryControlTheWindowsLookUp) {
    LoadingWnd& wnd = Open();
    ASSERT_EQ(GameWindows::Loading.Existing() != nullptr, true);
    const char* objects[] = {"StartImage", "Guide", "backBtn", "planet", "PreloadUIParticle"};
    for (const char* name : objects) EXPECT_NE(wnd.Control(name), nullptr) << name;
    for (const char* name : {"ColorBg2", "Logo", "GuideIcon"}) EXPECT_NE(Of<e::Image>(wnd.Control(name)), nullptr) << name;
    for (const char* name : {"ColorBg2 (1)", "points_p"})
        EXPECT_NE(wnd.Control(name) ? wnd.Control(name)->rectTransform() : nullptr, nullptr) << name;
    for (const char* name : {"GuideLoadingTxt", "Progress", "progress_p"})
        EXPECT_NE(Of<e::Text>(wnd.Control(name)), nullptr) << name;
    ASSERT_NE(Bar(wnd), nullptr);
    EXPECT_EQ(Bar(wnd)->progressTxt.get(), Of<e::Text>(wnd.Control("Progress"))) << "the bar draws the percentage";
    auto* sorting = Of<e::SortingGroup>(wnd.Control("sorting_rt"));
    ASSERT_NE(sorting, nullptr);
    // One above the window's own canvas, so that what the group holds is drawn over the window's
    // pictures.
    EXPECT_EQ(sorting->sortingOrder(), wnd.OwnCanvas()->sortingOrder() + 1);
    EXPECT_EQ(wnd.CanvasLayer(), ECanvasLayer::Guide);
    for (int flag : {WindowStyle::KeepOriginal, WindowStyle::HideResources, WindowStyle::InRootLayer})
        EXPECT_TRUE(wnd.WinStyle().Contains(flag)) << flag;
    EXPECT_EQ(wnd.WndObject()->transform()->parent(), UIRoot::Instance()->RootLayer(ECanvasLayer::Guide));

    // Opened by class name, as the name is looked up at run time; the log check at the end shows
    // that the lookup found a class.
    GlobalFunc::OpenWnd("FakeLoadingWnd");
    ASSERT_TRUE(FakeLoadingWnd::Exist());
    auto fake = FakeLoadingWnd::Instance();
    EXPECT_EQ(fake->CanvasLayer(), ECanvasLayer::Guide);
    EXPECT_TRUE(fake->WinStyle().Contains(WindowStyle::InRootLayer));
    EXPECT_FALSE(mLog.Contains("no window class named"));
}

TEST_F(LoadingWndTest, AShowBeforeTheInterfaceExistsIsNotCountedSoTheHomeScenesHideIsTheFirst) {
    Relaunch();  // the boot's first show comes before the interface root
    GlobalFunc::isfirst = true;
    GlobalFunc::ShowLoading(true);
    EXPECT_FALSE(LoadingWnd::Exist());
    EXPECT_EQ(GlobalFunc::LoadShowCount, 0);
    StartInterface();
    // Set again because StartInterface marks the first hide as already gone, and this test is
    // about that very hide.
    GlobalFunc::isfirst = true;
    LoadingWnd& wnd = Open();  // the home scene's creation
    EXPECT_EQ(GlobalFunc::LoadShowCount, 1);
    GlobalFunc::ShowLoading(false);  // its setup: the first hide of the run, swallowed
    EXPECT_FALSE(GlobalFunc::isfirst);
    EXPECT_TRUE(wnd.Visible());
    // The swallowed hide left the window up. The next hide must still close it, so the first show
    // may not leave a count behind that holds it open.
    GlobalFunc::ShowLoading(true);  // the game scene's creation and its first build
    GlobalFunc::ShowLoading(false);
    EXPECT_FALSE(wnd.Visible());
}

// The start panel ends its fill when the sum reaches 1: at 0.5 a second that takes 2 s. Under a
// cap of 0.99 the last step has to bridge the missing 0.01. A step of 1/60 (0.0167) or 1/30 does
// so, while 1/120 (0.0083) gets no further than 0.998 and the fill never ends. The tip panel adds
// its minimum of 3 s, whatever the speed.
TEST_F(LoadingWndTest, TheFillEndsByPanelCapSpeedAndFrameRate) {
    struct Case {
        const char* name;
        bool startPanel;
        int cap;
        float speed;
        float fps;
        float doneFrom, doneTo;  // seconds after the showing; -1: not within 10 s
        float drawnAtEnd;
    } cases[] = {
        {"tip panel: not before 3 s", false, 100, 0.5f, 60, 3.0f, 3.05f, 1.0f},
        {"tip panel, cap 0.99, speed 2: still 3 s", false, 99, 2.0f, 60, 3.0f, 3.05f, 0.99f},
        {"start panel: when the sum reaches 1", true, 100, 0.5f, 60, 1.95f, 2.05f, 1.0f},
        {"cap 0.99, speed 2 at 60 fps: a step of 1/30", true, 99, 2.0f, 60, 0.45f, 0.55f, 0.99f},
        {"cap 0.99, speed 0.5 at 60 fps: a step of 1/120 never ends it", true, 99, 0.5f, 60, -1, -1, 0.99f},
        {"cap 0.99, speed 0.5 at 30 fps: a step of 1/60 does", true, 99, 0.5f, 30, 1.95f, 2.1f, 0.99f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        StartInterface();
        // The step and the panel flag are set after StartInterface, which resets the flag, and
        // before the opening, which picks the panel by it. The whole fill then runs at one frame
        // rate.
        e::Loop::UseFixedStep(1.0 / c.fps);
        IUIRoot::isFirstLoading = c.startPanel;
        LoadingWnd& wnd = Open();
        EXPECT_EQ(wnd.startImage->activeSelf(), c.startPanel);
        EXPECT_EQ(wnd.guide->activeSelf(), !c.startPanel);
        // The cap is given in percent: 99 stands for a bar value of 0.99.
        wnd.SetMaxProgress(c.cap);
        wnd.SetSpeedAndDoneAction(c.speed, {});
        const float done = RunToDone(wnd, c.fps);
        // Here RunToDone is expected to give up and return -1. The bar still has to stand at the
        // cap, which the check below covers.
        if (c.doneTo < 0) {
            EXPECT_LT(done, 0.0f);
        } else {
            EXPECT_GE(done, c.doneFrom);
            EXPECT_LE(done, c.doneTo);
        }
        EXPECT_NEAR(Drawn(wnd), c.drawnAtEnd, 1e-5f);
    }
}

TEST_F(LoadingWndTest, WhileTheTipPanelWaitsTheDrawnBarStaysAtItsValue) {
    LoadingWnd& wnd = Open();
    wnd.SetMaxProgress(100);
    // 2.5 s at 0.5 a second bring the sum to 1.25, while the bar stops just short of full. The
    // further 0.4 s make 2.9 s, still inside the 3 s for which the tip panel is held.
    Seconds(2.5f);
    const float waiting = Drawn(wnd);
    EXPECT_GT(waiting, 0.98f);
    EXPECT_LT(waiting, 1.0f);
    EXPECT_GT(wnd.currentProgress, 1.0f) << "the sum runs on while the bar waits";
    Seconds(0.4f);
    EXPECT_EQ(Drawn(wnd), waiting);
    EXPECT_FALSE(wnd.IsLoadingDone());
}

TEST_F(LoadingWndTest, TheCapShowingsDoneActionAndPause) {
    LoadingWnd& wnd = Open();
    wnd.SetMaxProgress(100);
    Seconds(1.0f);
    EXPECT_NEAR(Drawn(wnd), 0.5f, 0.02f);
    // A cap below the bar pulls it back at the next frame.
    wnd.SetMaxProgress(30);
    Frames(1);
    EXPECT_FLOAT_EQ(Drawn(wnd), 0.3f);

    // A new showing starts again from 0 at 0.5 towards the kept cap, and keeps a done action given before.
    int done = 0;
    // This action must not run yet: the showing that follows keeps it, but puts the speed back
    // from 3 to 0.5. It is replaced further down before a fill ends, so done counts one run there.
    wnd.SetSpeedAndDoneAction(3.0f, [&] { ++done; });
    wnd.Show();
    EXPECT_EQ(wnd.currentProgress, 0.0f);
    EXPECT_EQ(wnd.speed, 0.5f);
    EXPECT_FLOAT_EQ(wnd.targetprogress, 0.3f);
    EXPECT_TRUE(static_cast<bool>(wnd.doneAction));
    Frames(1);
    EXPECT_NEAR(wnd.currentProgress, 1.0f / 120.0f, 1e-4f) << "one step at 0.5 a second";

    // The done action runs once when the fill ends and releases one of the two show counts.
    GlobalFunc::ShowLoading(true);
    // Open and the facade call above make two. The direct wnd.Show() did not count, which is why
    // the window stays visible after the done action has released one.
    ASSERT_EQ(GlobalFunc::LoadShowCount, 2);
    wnd.SetMaxProgress(100);
    wnd.SetSpeedAndDoneAction(4.0f, [&] { ++done; });
    // At speed 4 the sum is full after 0.25 s, but the tip panel holds the end back until 3 s. The
    // extra second further down shows that the action does not run again.
    Seconds(3.2f);
    EXPECT_TRUE(wnd.IsLoadingDone());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(GlobalFunc::LoadShowCount, 1);
    EXPECT_TRUE(wnd.Visible());
    Seconds(1.0f);
    EXPECT_EQ(done, 1);

    // While the home scene loads the drawn value is held.
    ILoadingWnd::Pause = true;
    wnd.Show();
    const float held = Drawn(wnd);
    // Pause freezes just the drawing: the sum still goes from 0 to 0.5 in this second, and the bar
    // jumps to it in the first frame after the pause.
    Seconds(1.0f);
    EXPECT_EQ(Drawn(wnd), held);
    EXPECT_NEAR(wnd.currentProgress, 0.5f, 0.02f);
    ILoadingWnd::Pause = false;
    Frames(1);
    EXPECT_FLOAT_EQ(Drawn(wnd), wnd.currentProgress);
}

TEST_F(LoadingWndTest, SpeedUpKeepsAFillThatEndsInTimeAndTheBackButtonWaitsTwoSeconds) {
    struct Case {
        bool tipPanel;
        float bar;
        float expected;
    } cases[] = {
        {true, 0.5f, 0.5f},   // 1 s left, 1.8 s allowed
        {true, 0.0f, 2.0f},   // 2 s left
        {false, 0.5f, 2.0f},  // the start panel always speeds up
    };
    for (const Case& c : cases) {
        Relaunch();
        StartInterface();
        IUIRoot::isFirstLoading = !c.tipPanel;
        LoadingWnd& wnd = Open();
        Seconds(0.5f);
        // Set after the half second has run, so the bar stands exactly at the case's value when
        // SpeedUp works out the time left. At 0.5 a second, half a bar needs 1 s, which fits into
        // the 1.8 s, and the speed stays; a whole bar needs 2 s and is raised to 2.
        wnd.currentProgress = c.bar;
        wnd.speed = 0.5f;
        wnd.SpeedUp();
        EXPECT_EQ(wnd.speed, c.expected) << c.tipPanel << " " << c.bar;
    }

    LoadingWnd& wnd = *LoadingWnd::Instance();
    // The window is still the one from the last case, already open for 0.5 s, so 1.4 s more make
    // 1.9 s and the next 0.1 s the full 2.0 s. The button is asked for again then, as the earlier
    // request came too soon.
    Seconds(1.4f);
    wnd.ShowReturn(true);
    EXPECT_FALSE(wnd.backBtn->activeSelf()) << "1.9 s after the activation";
    Seconds(0.1f);
    wnd.ShowReturn(true);
    EXPECT_TRUE(wnd.backBtn->activeSelf()) << "2.0 s after the activation";
    wnd.ShowReturn(false);
    EXPECT_FALSE(wnd.backBtn->activeSelf());
}

TEST_F(LoadingWndTest, TheBackButtonGoesBackToABuiltInSong) {
    SongDataManager* songs = SongDataManager::Instance();
    auto settings = Utils::DefineValueTools();
    ASSERT_TRUE(settings && songs->GetSongBySortId(1));
    for (bool builtIn : {true, false}) {
        SCOPED_TRACE(builtIn ? "the drawn song is built in" : "the drawn song is not built in");
        // The seed fixes which song is drawn. The same seed is set again right before the click,
        // so the window's own draw repeats this one and the test knows the song in advance. Any
        // other random draw between that second seeding and the window's would break the match.
        engine::Random::InitState(11);
        SongData* drawn = songs->GetSongBySortId(engine::Random::Range(1, 8));
        ASSERT_TRUE(drawn);
        const std::vector<std::string> initial = settings->InitSongs;
        // Taking the drawn song off the built-in list forces the fallback to the song with sort id
        // 1. The settings object is shared, so the list is put back at the end of each round.
        if (!builtIn) std::erase(settings->InitSongs, drawn->File);
        ASSERT_EQ(std::count(settings->InitSongs.begin(), settings->InitSongs.end(), drawn->File), builtIn ? 1 : 0);
        SongData* expected = builtIn ? drawn : songs->GetSongBySortId(1);

        // Two calls make 902 the last song and 901 the one before it. Going back must drop 902
        // from this history: the new song becomes the last one, and the previous one is 901, not
        // 902.
        DataManager::SetLastPlaySongId(901);
        DataManager::SetLastPlaySongId(902);  // the abandoned song
        DataManager::isLoadBack = false;
        LoadingWnd& wnd = Open();
        // The back button is not shown earlier than 2 s after the opening, so the wait comes
        // before ShowReturn.
        Seconds(2.0f);
        wnd.ShowReturn(true);
        ASSERT_TRUE(wnd.backBtn->activeSelf());
        engine::Random::InitState(11);
        e::PointerEventData data;
        EventTriggerListener::Get(wnd.backBtn.get())->onPointerClick(wnd.backBtn.get(), data);

        EXPECT_EQ(DataManager::PlaySong, expected);
        EXPECT_EQ(DataManager::LastPlaySongId(), expected->SongId);
        EXPECT_EQ(DataManager::PrePlaySongId, 901) << "the song before the abandoned one was last again";
        EXPECT_TRUE(DataManager::isLoadBack);
        EXPECT_FALSE(wnd.backBtn->activeSelf());
        // The click gives back the show that Open counted, so no hide has to follow.
        EXPECT_EQ(GlobalFunc::LoadShowCount, 0);
        settings->InitSongs = initial;
        wnd.Close();
        Frames(1);
    }
}

TEST_F(LoadingWndTest, OpeningsSendTheReturnDayEventsOnce) {
    testsupport::ScopedEnv tz("TZ", "UTC");
    e::DateTime today(2026, 3, 10, 9, 30);
    // The clock reads the local variable today by reference, so changing it moves the date. It has
    // to be taken off again before the test ends, or the clock would read a variable that no
    // longer exists.
    e::DateTime::SetClock([&] { return today.Ticks(); });
    auto* events = AnalyticHelper::RecordingClient();
    ASSERT_TRUE(events);
    auto openOn = [&](int day) {
        // Days are counted from the fixed first date, not from the previous opening: openOn(3) is
        // 13 March.
        today = e::DateTime(2026, 3, 10, 9, 30).AddDays(day);
        const size_t before = events->events().size();
        Open();
        LoadingWnd::Instance()->Close();
        Frames(1);
        std::vector<std::string> sent;
        for (size_t i = before; i < events->events().size(); ++i) sent.push_back(events->events()[i].name);
        // The opening also sends events whose names begin with "show_"; they are dropped so that
        // the comparison covers the return-day events alone.
        std::erase_if(sent, [](const std::string& n) { return n.rfind("show_", 0) == 0; });
        return sent;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(openOn(0), Names{});
    EXPECT_EQ(CryptoPrefs::GetString("FirstPlayTime"), "3/10/2026");
    EXPECT_TRUE(DataManager::IsFirstPlayTime);
    EXPECT_EQ(openOn(0), Names{}) << "the same day again";
    EXPECT_TRUE(DataManager::IsFirstPlayTime);
    // The event names and the day offsets do not run in step: "2nd" goes out one day after the
    // first date, but "3rd" three days and "7th" seven days after it. Days 2, 5 and 8 send
    // nothing, and a second opening on the same day sends nothing more.
    EXPECT_EQ(openOn(1), (Names{"get_open_2nd", "user_homevisit_2nd"}));
    EXPECT_FALSE(DataManager::IsFirstPlayTime);
    EXPECT_EQ(openOn(1), Names{}) << "a later opening on the next day";
    EXPECT_EQ(openOn(2), Names{});
    EXPECT_EQ(openOn(3), Names{"user_homevisit_3rd"});
    EXPECT_EQ(openOn(3), Names{});
    EXPECT_EQ(openOn(5), Names{});
    EXPECT_EQ(openOn(7), Names{"user_homevisit_7th"});
    EXPECT_EQ(openOn(7), Names{});
    EXPECT_EQ(openOn(8), Names{});

    // The day-two event carries the returning flag, the page and an attribution copy.
    auto it = std::find_if(events->events().begin(), events->events().end(),
                           [](const auto& ev) { return ev.name == "get_open_2nd"; });
    ASSERT_NE(it, events->events().end());
    EXPECT_TRUE(it->toAttribution);
    const platform::AnalyticsValue* userNew = platform::AnalyticsParamsFind(it->params, "user_new");
    ASSERT_NE(userNew, nullptr);
    // The player's first day is over, so the flag for a new user is 0.
    EXPECT_EQ(*userNew, platform::AnalyticsValue(0));

    // A missing or damaged first date counts as 1 January 2000.
    for (const char* stored : {"", "31/31/31", "not a date"}) {
        SCOPED_TRACE(stored);
        if (*stored)
            CryptoPrefs::SetString("FirstPlayTime", stored);
        else
            CryptoPrefs::DeleteKey("FirstPlayTime");
        // The marker of days already reported is cleared, since the openings above have left it
        // set and the day-two events would not go out again. 2 January 2000 is one day after the
        // assumed first date, so exactly those events are due.
        CryptoPrefs::SetInt("alreadyEventDay", 0);
        today = e::DateTime(2000, 1, 2, 12, 0);
        events->Clear();
        Open();
        LoadingWnd::Instance()->Close();
        Frames(1);
        EXPECT_EQ(events->Count("get_open_2nd"), 1);
        EXPECT_EQ(events->Count("user_homevisit_2nd"), 1);
    }
    e::DateTime::SetClock({});
}

TEST_F(LoadingWndTest, TipsSkipAPictureThatIsNotThereAndFollowTheLanguage) {
    // Index 7 selects tip 1; its picture shows once it is registered.
    auto downloaded = Texture(4, 8);
    Tools::PreLoadBigTexture("img_leadpic12", downloaded);
    // 7 modulo the 3 tips is 1. The texture is registered before the opening because the window
    // skips a tip whose picture it can't get at that moment.
    GuideManager::SetGuideIndex(7);
    LoadingWnd& wnd = Open();
    EXPECT_EQ(wnd.guideTex, "img_leadpic12");
    ASSERT_TRUE(wnd.guideIcon->sprite());
    EXPECT_EQ(wnd.guideIcon->sprite()->texture(), downloaded);
    EXPECT_EQ(wnd.guideLoadingTxt->text(), UILocalization::Name("download_blackhole"));
    EXPECT_EQ(GuideManager::GuideIndex(), 7);
    GlobalFunc::ShowLoading(false);
    EXPECT_FALSE(wnd.Visible());
    // The hide moves the index on, not the show: it was still 7 while the window was up.
    EXPECT_EQ(GuideManager::GuideIndex(), 8);

    // Tip 2's picture is neither shipped nor downloaded (no content server): the next tip shows instead.
    GlobalFunc::ShowLoading(true);
    // The index 8 selects tip 2, which has no picture, so the show itself steps on to 9, and 9
    // modulo 3 is tip 0. The skip is stored, so the next hide goes on from 9 to 10.
    EXPECT_EQ(GuideManager::GuideIndex(), 9);
    EXPECT_EQ(wnd.guideTex, LoadingWnd::www_pic);
    ASSERT_TRUE(wnd.guideIcon->sprite());
    EXPECT_EQ(wnd.guideIcon->sprite()->texture(), Tools::LoadBigTexture(LoadingWnd::www_pic));
    EXPECT_EQ(wnd.guideLoadingTxt->text(), UILocalization::Name("download_line"));
    // The shipped picture may load again, but the downloaded copy shown before was let go.
    EXPECT_NE(Tools::LoadBigTexture("img_leadpic12"), downloaded) << "the picture shown before is released";
    GlobalFunc::ShowLoading(false);
    EXPECT_EQ(GuideManager::GuideIndex(), 10) << "two past the skipped tip after the hide";

    // A language change sets the tip text again from its key.
    GlobalFunc::ShowLoading(true);
    // The false text shows whether the language event rewrites the label. It is used again after
    // the close, where it has to stay because the window no longer listens.
    wnd.guideLoadingTxt->SetText("stale");
    LanguagesManager::Instance()->OnLanguageChange.Invoke();
    EXPECT_EQ(wnd.guideLoadingTxt->text(), UILocalization::Name(GuideManager::GetCurrentData().gText));
    wnd.Close();
    EXPECT_TRUE(wnd.guideTex.empty());
    wnd.guideLoadingTxt->SetText("stale");
    LanguagesManager::Instance()->OnLanguageChange.Invoke();
    EXPECT_EQ(wnd.guideLoadingTxt->text(), "stale") << "a closed window does not follow the language";
}

TEST_F(LoadingWndTest, TheStartPanelShowsTheBigPicturesAndTheTipPanelReleasesThem) {
    IUIRoot::isFirstLoading = true;
    LoadingWnd& wnd = Open();
    ASSERT_TRUE(wnd.colorBg2->sprite());
    EXPECT_EQ(wnd.colorBg2->sprite()->texture(), Tools::LoadBigTexture("bg_2048"));
    EXPECT_TRUE(wnd.colorBg2->preserveAspect());
    ASSERT_TRUE(wnd.logo->sprite());
    EXPECT_TRUE(wnd.preloadUIParticle->activeSelf()) << "the first activation of the run";
    // The flag alone changes nothing on the open window; the panel is chosen anew at the next
    // show, hence the hide and show that follow. The big pictures are dropped at that point, and
    // the particle object is not activated a second time.
    IUIRoot::isFirstLoading = false;
    GlobalFunc::ShowLoading(false);
    GlobalFunc::ShowLoading(true);
    EXPECT_FALSE(wnd.colorBg2->sprite());
    EXPECT_FALSE(wnd.logo->sprite());
    EXPECT_FALSE(wnd.startImage->activeSelf());
    EXPECT_FALSE(wnd.preloadUIParticle->activeSelf());
}

TEST_F(LoadingWndTest, ThePlanetGroupFollowsTheBarAndTurnsUntilTheFlagClears) {
    LoadingWnd& plain = Open();
    EXPECT_FALSE(plain.planet->activeSelf());
    GlobalFunc::ShowLoading(false);

    ILoadingWnd::IsLoadingPlanet = true;
    LoadingWnd& wnd = Open();
    EXPECT_TRUE(wnd.planet->activeSelf());
    EXPECT_FALSE(wnd.startImage->activeSelf());
    wnd.SetMaxProgress(100);
    // The start angle is stored when the lambda is made, after the window has opened. The angle
    // falls as the group turns and is read within a circle: from 0 a turn of -45 reads as 315, and
    // 0 - 315 + 360 gives 45.
    auto turned = [&, start = wnd.pointsP->localEulerAngles().z] {
        return std::fmod(start - wnd.pointsP->localEulerAngles().z + 360.0f, 360.0f);
    };
    Seconds(0.15f);
    // 0.15 s are 9 frames; one more lets the routine that waits for that time take its turn. Both
    // rounds make 20 frames, so the 10 further down bring the total to 30, or 0.5 s at 0.5 a
    // second.
    Frames(1);
    EXPECT_NEAR(turned(), 45.0f, 0.01f) << "-45 degrees every 0.15 s";
    Seconds(0.15f);
    Frames(1);
    EXPECT_NEAR(turned(), 90.0f, 0.01f);
    Frames(10);  // 30 frames: 0.25 of the bar
    EXPECT_EQ(wnd.progressTxt->text(), "25%") << "the bar draws its percentage";
    EXPECT_EQ(wnd.progressP->text(), wnd.progressTxt->text());

    // Leaving clears the flag; both routines end.
    GlobalFunc::ShowLoading(false);
    EXPECT_FALSE(ILoadingWnd::IsLoadingPlanet);
    const float stopped = turned();
    const std::string mirrored = wnd.progressP->text();
    // This show comes with the flag cleared, so the bar fills again without the planet group. Its
    // text and angle were noted before, and if either routine had outlived the hide, the second
    // that follows would change them.
    GlobalFunc::ShowLoading(true);
    Seconds(1.0f);
    EXPECT_NE(wnd.progressTxt->text(), mirrored) << "the bar runs on";
    EXPECT_EQ(wnd.progressP->text(), mirrored);
    EXPECT_EQ(turned(), stopped);
    EXPECT_FALSE(wnd.planet->activeSelf());
}

}  // namespace
