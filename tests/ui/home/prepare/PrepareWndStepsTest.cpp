// The preparation window's automatic steps after opening (the loading window, the challenge guide, the
// tutorial, the rating prompt, the daily list, the ads) and closing while they run, on the fixed frame step.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/AnalyticDataHelper.h"
#include "core/AnalyticHelper.h"
#include "core/CryptoPrefs.h"
#include "core/HintBoxWnd.h"
#include "core/InMemoryAnalyticsTracker.h"
#include "core/Tools.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "data/LocalizationText.h"
#include "data/tables/LevelManager.h"
#include "data/tables/SongData.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/DateTime.h"
#include "engine/core/Messages.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "game/Gamer.h"
#include "game/GameWindows.h"
#include "game/WindowStandIn.h"
#include "player/planets/PlanetManager.h"
#include "player/planets/PlatModelController.h"
#include "support/PointerInput.h"
#include "support/TestSupport.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/ChromeFixture.h"
#include "ui/framework/WindowOpener.h"
#include "ui/home/GuideManager.h"
#include "ui/home/prepare/PrepareAds.h"
#include "ui/home/prepare/GuildWnd.h"
#include "ui/home/prepare/PrepareWnd.h"
#include "ui/home/prepare/PrepareWndFixture.h"
#include "ui/home/prepare/TutorialWnd.h"
#include "ui/rewards/shop/AvatarListItem.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/ComListItem.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/HeadItem.h"
#include "ui/widgets/MulToggleItem.h"
#include "ui/widgets/SnapScrollList.h"

namespace e = engine;

// A stand-in for the rating prompt the steps open by class name, on a plain template. The guide overlay and
// the tutorial window are this library's own, on their shipped templates.
class RateUsWnd : public windowtest::TestWnd<RateUsWnd> {
public:
    RINGBEAT_WINDOW(RateUsWnd, "PlainWnd");
};
// Registration happens while globals are initialised, before a test runs, so the steps can find
// the class by name. The variable exists for that side effect and is never read.
[[maybe_unused]] const bool kStandInRegistered = window_opener::Register<RateUsWnd>();

namespace {

using preparetest::FakeLoading;
using preparetest::PrepareWndTest;
using preparetest::RecordingAds;

// ---- Automatic steps ----

TEST_F(PrepareWndTest, TheStepsWaitForTheLoadingWindowThenShowThePlanetAndAskTheRunsNativeAd) {
    // Set before Open, so the steps meet the loading window from their first frame.
    loading.visible = true;
    DataManager::ConsumeNative = 1;
    PrepareWnd& wnd = Open();
    ASSERT_TRUE(wnd.CurrentRunPlanet && wnd.CurrentRunPlanet->obj);
    Seconds(1.0f);
    EXPECT_FALSE(wnd.CurrentRunPlanet->obj->activeSelf()) << "hidden while the loading window shows";
    EXPECT_TRUE(wnd.windowLoading);
    // The ad request belongs after the wait: none during the loading window, then exactly one,
    // which also uses up ConsumeNative and sets it back to 0.
    EXPECT_EQ(NativeAds("play"), 0);
    loading.visible = false;
    UntilReady(wnd);
    EXPECT_TRUE(wnd.CurrentRunPlanet->obj->activeSelf());
    EXPECT_EQ(NativeAds("play"), 1);
    EXPECT_EQ(DataManager::ConsumeNative, 0);
}

TEST_F(PrepareWndTest, TheChallengeGuideOpensOncePerInstallAfterTheLoadingWindowAndHoldsTheStart) {
    // Three stars make the guide due here; the closing test goes down to two stars when it wants a
    // window without it.
    song.SetStarNum(3);
    loading.visible = true;
    PrepareWnd& wnd = Open();
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen("GuildWnd")) << "not over the loading window";
    loading.visible = false;
    Frames(3);
    ASSERT_TRUE(IsOpen("GuildWnd"));
    EXPECT_EQ(GuideManager::UseChallengeGuide(), 1);
    Seconds(1.0f);
    wnd.StartGame();
    EXPECT_EQ(Sent("StartGame"), 0) << "no start while the guide runs";
    GuildWnd::Instance()->Close();
    UntilReady(wnd);
    wnd.StartGame();
    // StartGame has been called twice by now, once under the guide and once after the steps, and
    // still a single message has gone out.
    EXPECT_EQ(Sent("StartGame"), 1);
    Frames(1);

    OpenReady();
    EXPECT_FALSE(IsOpen("GuildWnd")) << "once per install";
}

TEST_F(PrepareWndTest, TheTutorialStartsAtTheRunsSecondOpeningAndItsPictureMayComeLater) {
    // Starts with both tutorial steps ahead. The count moves on when a step's window opens, not
    // when the step is tried, so it also tells which step comes next.
    GuideManager::SetTutorialCount(0);
    PlayOnce();
    EXPECT_FALSE(IsOpen("TutorialWnd")) << "never at the first opening of a run";
    EXPECT_EQ(GuideManager::TutorialCount(), 0);

    PrepareWnd& second = OpenReady();
    EXPECT_TRUE(IsOpen("TutorialWnd"));
    EXPECT_EQ(GuideManager::TutorialCount(), 1);
    TutorialWnd::Instance()->Close();
    second.StartGame();
    Frames(1);

    // Step 2's picture is neither shipped nor to be had: the step waits for the next opening.
    std::vector<std::string> asked;
    std::function<void(std::shared_ptr<e::Sprite>)> answer;
    // Replaces the picture request with one that keeps the callback, so the test decides when the
    // answer comes and what it holds. A new request overwrites the kept callback, so answer
    // belongs to the latest opening.
    PrepareWnd::RequestPicture = [&](const std::string& name, std::function<void(std::shared_ptr<e::Sprite>)> done) {
        asked.push_back(name);
        answer = std::move(done);
    };
    PrepareWnd& third = OpenReady();
    ASSERT_EQ(asked, std::vector<std::string>{"img_leadpic4"});
    // A null sprite means there is no picture. The step must not be used up: the count stays at 1,
    // and the next opening asks for the same picture again.
    answer(nullptr);
    EXPECT_FALSE(IsOpen("TutorialWnd"));
    EXPECT_EQ(GuideManager::TutorialCount(), 1);
    third.StartGame();
    Frames(1);

    // Next opening: the picture arrives later, while the window shows, and the step is taken.
    PrepareWnd& fourth = OpenReady();
    ASSERT_EQ(asked.size(), 2u);
    // The texture is held here so that the check below can compare the object itself, not just
    // find some picture under that name.
    auto texture = std::make_shared<e::Texture2D>(4, 4);
    answer(e::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}));
    EXPECT_TRUE(IsOpen("TutorialWnd"));
    EXPECT_EQ(GuideManager::TutorialCount(), 2);
    EXPECT_EQ(Tools::LoadBigTexture("img_leadpic4"), texture) << "kept for the tutorial window";
    TutorialWnd::Instance()->Close();
    fourth.StartGame();
    Frames(1);

    PlayOnce();
    // With the count at 2 no step is left, so a further opening does not even ask for a picture.
    EXPECT_EQ(asked.size(), 2u) << "two steps per install";
}

TEST_F(PrepareWndTest, ThePictureOfAClosedOrBusyWindowOpensNoTutorial) {
    // These two values stand in for the earlier openings, so the very first window of this test is
    // already at the step that needs the picture.
    GuideManager::SetTutorialCount(1);
    DataManager::PrepareTimes = 1;
    // The callbacks are collected, one for each request, and back() is that of the newest window.
    std::vector<std::function<void(std::shared_ptr<e::Sprite>)>> answers;
    PrepareWnd::RequestPicture = [&](const std::string&, std::function<void(std::shared_ptr<e::Sprite>)> done) {
        answers.push_back(std::move(done));
    };
    auto picture = [] { return e::Sprite::Create(std::make_shared<e::Texture2D>(2, 2), {0, 0, 2, 2}, {0.5f, 0.5f}); };
    PrepareWnd& busy = OpenReady();
    busy.ClickSkinChangeBtn();  // the player opened the skin list meanwhile
    answers.back()(picture());
    EXPECT_FALSE(IsOpen("TutorialWnd"));
    busy.StartGame();  // list open: only closes it
    busy.Close();
    Frames(1);
    // Drops any copy kept from the first answer, so the second half begins without the picture, as
    // the first did.
    Tools::UnloadBigTexture("img_leadpic4");

    // Closed before the picture comes: the callback outlives its window, and must then neither
    // open the tutorial nor raise the count.
    OpenReady().Close();
    answers.back()(picture());
    EXPECT_FALSE(IsOpen("TutorialWnd"));
    EXPECT_EQ(GuideManager::TutorialCount(), 1);
}

TEST_F(PrepareWndTest, TheDaysThirdOpeningOpensTheListWithoutANativeAdUnlessTheTutorialShows) {
    // A count of 2 takes the tutorial out of play. The two rounds that follow are the day's first
    // and second openings, which makes the next one the third.
    GuideManager::SetTutorialCount(2);
    PlayOnce();
    PlayOnce();
    PrepareWnd& third = OpenReady();
    EXPECT_EQ(DataManager::TodayOpenGame(), 3);
    EXPECT_TRUE(third.openList);
    EXPECT_TRUE(third.clickChangeBtn_already);
    EXPECT_TRUE(third.needNativeAd);
    Seconds(0.6f);
    // The list is open in both halves, and what differs is who opened it. After the automatic
    // opening the count is 0; after closing the list and clicking the button it is 1, each time
    // read after 0.6 seconds for the slide.
    EXPECT_EQ(NativeAds("character"), 0) << "the automatic slide asks for no native ad";
    third.ClickListExitBtn();
    Seconds(0.6f);
    third.ClickSkinChangeBtn();
    Seconds(0.6f);
    EXPECT_EQ(NativeAds("character"), 1) << "the player's own opening does";
    third.Close();
    Frames(1);

    // With the tutorial's first step due at the day's third opening, the tutorial goes first.
    DataManager::SetTodayOpenGame(2);
    GuideManager::SetTutorialCount(0);
    PrepareWnd& tutorial = OpenReady();
    EXPECT_TRUE(IsOpen("TutorialWnd"));
    EXPECT_FALSE(tutorial.openList);
}

TEST_F(PrepareWndTest, TheRatingPromptOpensOnceWhenThePassedSongsSumToExactlyThree) {
    int rateButtons = 0;
    PrepareWnd::ShowRateButton = [&] { ++rateButtons; };
    // The sum has to be exactly three. A count of 4 has gone past it and opens nothing.
    DataManager::SetSettleThreedStarCount(4);
    PlayOnce();
    EXPECT_FALSE(IsOpen("RateUsWnd")) << "4 is past 3";
    // Here the three is reached through the Times value of 1 with the count itself at 0; the
    // closing tests reach it with the count at 3 instead.
    DataManager::SetSettleThreedStarCount(0);
    DataManager::SetSettleThreedStarCountTimes(1);
    PrepareWnd& wnd = OpenReady();
    EXPECT_TRUE(IsOpen("RateUsWnd"));
    EXPECT_EQ(rateButtons, 1);
    EXPECT_TRUE(DataManager::HasShowRate());
    RateUsWnd::Instance()->Close();
    wnd.StartGame();
    Frames(1);
    // The values that made the prompt due are not reset by the test; the recorded HasShowRate is
    // what keeps it shut.
    PlayOnce();
    EXPECT_FALSE(IsOpen("RateUsWnd")) << "once per install";
}

TEST_F(PrepareWndTest, TheDailyCounterCountsTheDaysOpeningsAndStopsAtTheThird) {
    // Stored date and counter go in, the counter after one opening comes out. A new day gives 1
    // whatever was stored, so 7 becomes 1. On the same day 1 becomes 2, and 2 would become 3,
    // which is turned into -1. The last case goes from 4 to 5, so only arriving at 3 stops the
    // counter.
    struct Case {
        const char* name;
        e::DateTime stored;
        int counter;
        bool trialSkin;
        int after;
    };
    const e::DateTime today = now;
    const e::DateTime yesterday = now.AddDays(-1);
    const Case cases[] = {
        {"a new day starts at 1", yesterday, 7, false, 1},
        {"the second opening", today, 1, false, 2},
        {"the third opening stops the day", today, 2, false, -1},
        {"a skin tried from the shop keeps it at 2", today, 2, true, 2},
        {"stopped stays stopped", today, -1, false, -1},
        {"the same day a year later is not a new day", today.AddYears(-1), 4, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataManager::SetLastPrePareWndDate(c.stored);
        DataManager::SetNotClickWeaponBtnInPlayGameWndTimes(c.counter);
        Open();
        // Set after Open and before the first frame. The trial case still ends at 2, so the
        // counting has to read the flag in a frame after the opening, not during it.
        DataManager::mIsTestSkin = c.trialSkin;
        Frames(1);
        Seconds(0.1f);
        EXPECT_EQ(DataManager::NotClickWeaponBtnInPlayGameWndTimes(), c.after);
        // Days are compared by their number within the year, without the year itself, which is why
        // a date exactly one year back counts as today in the last case.
        EXPECT_EQ(DataManager::LastPrePareWndDate().DayOfYear(), today.DayOfYear());
        PrepareWnd::Instance()->Close();
        Frames(1);
    }
}

TEST_F(PrepareWndTest, TheRedDotShowsUntilACarouselTabWasOpened) {
    // A mark of 0 shows the dot and 1 hides it. The mark is read at the opening, so each value
    // gets a window of its own.
    for (const int mark : {0, 1}) {
        DataManager::SetLastPrePareRedPoint(mark);
        PrepareWnd& wnd = Open();
        EXPECT_EQ(wnd.redPoint->activeSelf(), mark < 1) << mark;
        wnd.Close();
        Frames(1);
    }
}

// ---- Closing during the steps ----

TEST_F(PrepareWndTest, ClosingDuringTheStepsOrTheSlideBackEndsThemAndNothingOpensAfterwards) {
    // Makes the guide, the daily list and the rating prompt due at the same time, so that a step
    // surviving the close would have something to open.
    song.SetStarNum(3);
    DataManager::SetTodayOpenGame(2);
    DataManager::SetSettleThreedStarCount(3);
    DataManager::PrepareTimes = 1;
    loading.visible = true;
    PrepareWnd& wnd = Open();
    Frames(2);
    // The window closes while the steps still wait for the loading window, which is lifted only
    // afterwards. A routine that was still alive would go on at that moment and open the first
    // window due.
    wnd.Back();
    loading.visible = false;
    Seconds(1.0f);
    for (const char* name : {"GuildWnd", "TutorialWnd", "RateUsWnd"}) EXPECT_FALSE(IsOpen(name)) << name;
    EXPECT_FALSE(GuideManager::isGuidinging) << "a guide that never opened holds no later opening";
    EXPECT_EQ(GuideManager::UseChallengeGuide(), 0);

    // Closed half-way through the panel's slide back: its routine leaves the old window alone.
    song.SetStarNum(2);
    DataManager::SetSettleThreedStarCount(0);
    Frames(1);
    PrepareWnd& again = OpenReady();
    ads->calls.clear();
    again.ClickSkinChangeBtn();
    Seconds(0.6f);
    again.ClickListExitBtn();
    // Five frames are only part of the slide back. The full second after the close is long enough
    // for the rest of it, and ShowBanner would be the sign that it had run to its end.
    Frames(5);
    again.Close();
    Seconds(1.0f);
    EXPECT_EQ(ads->Count("ShowBanner"), 0);
    EXPECT_TRUE(again.closing) << "nothing of the slide-back ran after the close";
}

// A window the steps open may close this one on its way up (here the rating prompt's callback does): the steps
// end there, and a start asked while they ran dies with the window instead of running on the closed one.
TEST_F(PrepareWndTest, AWindowTheStepsOpenMayCloseThisOneAndTheStepsEndThere) {
    DataManager::SetSettleThreedStarCount(3);
    // The prompt's step calls this while the steps are still running, so the window disappears in
    // the middle of its own routine. The Exist check keeps the hook from closing a window that is
    // already gone.
    PrepareWnd::ShowRateButton = [] {
        if (PrepareWnd::Exist()) PrepareWnd::Instance()->Close();
    };
    loading.visible = true;
    Open();
    IPrepareWnd* view = GameWindows::Prepare.Registered();
    ASSERT_TRUE(view);
    Frames(2);
    // Asked during the loading wait, so the start is held and not sent. When the window then
    // closes from inside the steps, the held request must go with it, and the count is still 0 at
    // the end.
    view->StartGame();
    EXPECT_EQ(Sent("StartGame"), 0);
    loading.visible = false;
    Frames(5);
    EXPECT_TRUE(IsOpen("RateUsWnd"));
    EXPECT_FALSE(PrepareWnd::Exist());
    EXPECT_EQ(Sent("StartGame"), 0);
}

TEST_F(PrepareWndTest, AStartAskedWhileTheWindowIsHiddenIsHeldUntilTheStepsEnd) {
    loading.visible = true;
    // Hidden from the opening callback, so the window is never visible to the player while its
    // steps run. The start asked later goes through the registered interface, which still reaches
    // a hidden window.
    GlobalFunc::OpenWnd("PrepareWnd", [] { GameWindows::Prepare.Existing()->Hide(); });
    IPrepareWnd* view = GameWindows::Prepare.Registered();
    ASSERT_TRUE(view);
    Seconds(1.0f);
    view->StartGame();  // the story road, one second after the opening
    EXPECT_EQ(Sent("StartGame"), 0);
    EXPECT_TRUE(view->WindowLoading());
    loading.visible = false;
    Frames(5);
    // The held start goes out by itself once the steps end, without a second call, exactly once,
    // and the window closes with it.
    EXPECT_EQ(Sent("StartGame"), 1);
    EXPECT_FALSE(PrepareWnd::Exist());
}

TEST_F(PrepareWndTest, AdCachingWaitsForTheClientsAndBannersFollowTheListAndActivation) {
    // While the ad clients are not ready, frames pass without a request. Once they are, two frames
    // are enough, and the count of one shows that the waiting frames did not pile up requests.
    ads->clientReady = false;
    PrepareWnd& wnd = Open();
    Frames(3);
    EXPECT_EQ(ads->Count("CatchIntersition"), 0);
    ads->clientReady = true;
    Frames(2);
    EXPECT_EQ(ads->Count("CatchIntersition"), 1);
    EXPECT_EQ(ads->Count("CacheNativeVideo"), 1);
    UntilReady(wnd);

    ads->calls.clear();
    wnd.ClickSkinChangeBtn();
    // Checks the order, not just the presence: hiding the banner must be the first ad call after
    // the click.
    EXPECT_EQ(ads->calls.front(), "HideBanner");
    GlobalFunc::OpenWnd("RateUsWnd");  // another window over it: deactivation
    EXPECT_EQ(ads->Count("HideMREC"), 1);
    ads->calls.clear();
    // Closing the prompt brings this window back to the front, which is where a banner might
    // return. The list is still open, so none may be asked for.
    RateUsWnd::Instance()->Close();
    EXPECT_EQ(ads->Count("ShowBanner"), 0) << "no banner over an open list";
}

}  // namespace
