// The preparation window over a stand-in game: its template, starting and leaving, the difficulty switch and
// the skin-list panel's slide, on the fixed frame step (the automatic steps after opening: PrepareWndStepsTest).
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

namespace {

using preparetest::FakeLoading;
using preparetest::PrepareWndTest;
using preparetest::RecordingAds;

// ---- The template ----

TEST_F(PrepareWndTest, TheTemplateHoldsEveryControlTheWindowLooksUpWithItsKind) {
    PrepareWnd& wnd = Open();
    // The second argument is a null pointer that only carries a type: decltype reads T from it, so
    // static_cast<e::Image*>(nullptr) asks for an Image. A missing control fails with its name and
    // skips the component check, so one run can list several gaps.
    auto has = [&](const char* name, auto* kind) {
        using T = std::remove_pointer_t<decltype(kind)>;
        e::GameObject* go = wnd.Control(name);
        EXPECT_NE(go, nullptr) << name;
        if (go) {
            EXPECT_NE(go->GetComponent<T>(), nullptr) << name;
        }
    };
    for (const char* name : {"startBtn", "backBtn", "PlanetBtn", "HeadArea", "skinChangeBtn", "exitList", "AdRingBtn",
                             "LeftArrow", "RightArrow", "ChangeBtn"})
        has(name, static_cast<e::Image*>(nullptr));
    for (const char* name : {"musicName", "tapToPlay", "PlanetCond", "needStar", "txt"}) has(name, static_cast<e::Text*>(nullptr));
    for (const char* name : {"recordScore", "PlanetLevelName"}) has(name, static_cast<LocalizationText*>(nullptr));
    for (const char* name : {"TitleBackground", "TitleLine"}) has(name, static_cast<e::UIGradient*>(nullptr));
    for (const char* name : {"playerBtn", "circleBtn", "weaponBtn", "ringskinBtn"}) has(name, static_cast<e::Toggle*>(nullptr));
    // A carousel needs SnapScrollList and ScrollRect on the same object, plus a cell of its own.
    // All four cells are called "ShopItem", so the search is given the carousel as the object to
    // look under.
    for (const char* name : {"ScrollViewPlus", "ScrollViewPlusCircle", "ScrollViewPlusWeapon", "ScrollViewPlusRing"}) {
        has(name, static_cast<SnapScrollList*>(nullptr));
        has(name, static_cast<e::ScrollRect*>(nullptr));
        EXPECT_NE(wnd.Control("ShopItem", wnd.Control(name)), nullptr) << name;
    }
    has("Challenge", static_cast<MulToggleItem*>(nullptr));
    has("Head", static_cast<HeadItem*>(nullptr));
    has("ShopActorBtn", static_cast<ButtonItem*>(nullptr));
    has("RewardSlider", static_cast<e::Slider*>(nullptr));
    for (const char* name : {"lArrow", "rArrow", "line", "PlanetModel", "PreDisplay", "redPoint", "AvatarList", "actorEquip",
                             "actorNotEquip", "RewardBack", "Count1", "Count2", "Tiao1", "Tiao2", "RewardNode", "Point1",
                             "Point2", "ArrowProgressGroup1", "ArrowProgressGroup2", "ArrowProgressGroup3", "AdRing"})
        EXPECT_NE(wnd.Control(name), nullptr) << name;
    // Both counters hold a "Win", so the name is searched below each of them in turn.
    for (const char* count : {"Count1", "Count2"}) EXPECT_NE(wnd.Control("Win", wnd.Control(count)), nullptr) << count;
    // The carousels' cells are list cells; the strip's marks are two-state components.
    for (const char* name : {"ScrollViewPlus", "ScrollViewPlusCircle", "ScrollViewPlusWeapon", "ScrollViewPlusRing"}) {
        e::GameObject* cell = wnd.Control("ShopItem", wnd.Control(name));
        EXPECT_TRUE(cell && cell->GetComponent<ComListItem>()) << name;
    }
    has("AvatarList", static_cast<AvatarListItem*>(nullptr));
    for (const char* name : {"Point1", "Point2", "ArrowProgressGroup1", "ArrowProgressGroup2", "ArrowProgressGroup3"})
        has(name, static_cast<ToggleCompoent*>(nullptr));
    // The name "txt" was already found once from the window's root, so this one is searched below
    // "actorNotEquip". The lookup comes first in the condition, so a missing label fails the check
    // and is not dereferenced.
    EXPECT_TRUE(wnd.Control("txt", wnd.Control("actorNotEquip")) &&
                wnd.Control("txt", wnd.Control("actorNotEquip"))->GetComponent<e::Text>());
    ASSERT_TRUE(wnd.Control("ScrollViewPlus"));
    EXPECT_EQ(wnd.Control("ScrollViewPlus")->transform()->parent()->parent(), wnd.playerListParent->transform())
        << "the panel is the character carousel's grandparent";
    // The panel is the parent of the character carousel's parent, with its animation, below the mover.
    ASSERT_TRUE(wnd.playerListParent);
    EXPECT_TRUE(wnd.playerListAnimation);
    ASSERT_TRUE(wnd.MoveNode);
    // The mover rests at the lowered position, the same constant the slide test expects once the
    // list has closed again.
    EXPECT_EQ(wnd.MoveNode->transform()->localPosition().y, PrepareWnd::kListDownY);
    EXPECT_EQ(wnd.tapToPlayRect->anchoredPosition().x, 0.0f) << "the arrows are placed around a centred label";
    // Opening logs this warning for a control it cannot find, as the next test shows, so its
    // absence also covers names that opening looks up and the lists above leave out.
    EXPECT_FALSE(mLog.Contains("the template has no control")) << testing::PrintToString(mLog.Lines(e::LogLevel::Warning));
    EXPECT_EQ(GameWindows::Prepare.Existing() != nullptr, true);
}

TEST_F(PrepareWndTest, AMissingControlIsLoggedAndTheWindowStillWorks) {
    // The replacement must be written before the window opens, because the window is built from
    // the template found at that time.
    Write("PrepareWnd.prefab", chrometest::TappableWindowTemplate("PrepareWnd"));
    PrepareWnd& wnd = OpenReady();
    EXPECT_TRUE(mLog.Contains("the template has no control 'startBtn'"));
    EXPECT_TRUE(mLog.Contains("the template has no control 'Challenge'"));
    // The handlers are called directly, since the controls that would pass a click to them are not
    // in this template. Each must cope with the absent controls, and leaving must still send
    // "GameOver 2" and close the window.
    wnd.ClickSkinChangeBtn();
    wnd.ClickListExitBtn();
    wnd.BackBtn();
    EXPECT_EQ(Sent("GameOver 2"), 1);
    EXPECT_FALSE(PrepareWnd::Exist());
}

TEST_F(PrepareWndTest, OpeningShowsTheSongItsBestScoreAndThePlanet) {
    // Score, stars and levels are all set before Open, because the labels are compared without any
    // later refresh.
    DataManager::SetSaveScoreSong(1234);
    DataManager::mAccount->SetTotalStar(20);
    LevelManager* levels = LevelManager::Instance();
    // The name expected below belongs to level 2 while the planet model must have id 3, so mixing
    // up the current and the next level fails one of the checks. The star label joins the total
    // and maxExp: 20 and 30 give "20/30".
    levels->level = 2;
    levels->next_level = 3;
    levels->maxExp = 30;
    levels->MaxLevel = 3;
    PrepareWnd& wnd = Open();
    EXPECT_EQ(wnd.songNameTxt->text(), "Seven Seas");
    // The label keeps the translation key and the score apart; the suffix brings its own leading
    // space, so the number does not run into the translated word.
    EXPECT_EQ(wnd.recordScoreTxt->key, "best");
    EXPECT_EQ(wnd.recordScoreTxt->addString, " 1234");
    EXPECT_EQ(wnd.PlanetNumTxt->text(), "20/30");
    EXPECT_EQ(wnd.PlanetLevelNameTxt->key, "dan_two");
    ASSERT_TRUE(wnd.CurrentRunPlanet && wnd.CurrentRunPlanet->obj);
    EXPECT_EQ(wnd.CurrentRunPlanet->id, 3);
    EXPECT_EQ(DataManager::PrepareTimes, 1);
    EXPECT_EQ(DataManager::TodayOpenGame(), 1);
    // Reading back() also fixes the order: "page_show" must be the last event that the opening
    // sends to this tracker.
    EXPECT_EQ(AnalyticDataHelper::DefaultTracker()->events().back().name, "page_show");
    wnd.Close();
    Frames(1);
    EXPECT_FALSE(wnd.CurrentRunPlanet) << "the window's planet model goes with it";

    CryptoPrefs::SetInt("shownote", 1);
    EXPECT_EQ(Open().songNameTxt->text(), "seven_chart") << "the developer switch shows the chart's name";
}

// ---- Starting and leaving ----

TEST_F(PrepareWndTest, StartSendsStartGameOnceOnlyAfterTheStepsAndReportsTheSong) {
    struct Case {
        int songId;
        const char* songIdText;
        const char* songName;
    };
    // A song with id 7 is reported as "7" with its own name. The ids 0 and -123 both turn into
    // "mysong" for id and name, which covers zero itself as well as a value far below it.
    for (const Case c : {Case{7, "7", "Seven Seas"}, Case{0, "mysong", "mysong"}, Case{-123, "mysong", "mysong"}}) {
        SCOPED_TRACE(c.songId);
        song.SongId = c.songId;
        sent.clear();
        ads->calls.clear();
        // Both trackers are emptied for each case, because the checks below expect exactly one
        // event of a name and would otherwise also count those of the case before.
        AnalyticHelper::SetClient(nullptr);
        AnalyticDataHelper::DefaultTracker()->Clear();
        // These counters go on rising from case to case, so their values are kept here and the
        // checks ask for exactly one more.
        const int plays = DataManager::PlayCount();
        const int forAd = DataManager::PlayCountForAd;
        const int songPlays = song.PlayCount();
        DataManager::SetTodayOpenGame(0);  // not the day's third opening, which opens the skin list itself

        PrepareWnd& wnd = Open();
        wnd.StartGame();
        EXPECT_EQ(Sent("StartGame"), 0) << "ignored while the steps run";
        // The first StartGame had no effect and is not remembered, so the song must be started
        // again once the opening steps are over.
        UntilReady(wnd);
        wnd.StartGame();
        wnd.StartGame();  // the window is closed now: nothing more
        EXPECT_EQ(Sent("StartGame"), 1);
        EXPECT_EQ(Sent("ResetEquipSkin"), 2) << "at the opening and at the start";
        EXPECT_FALSE(PrepareWnd::Exist());
        EXPECT_EQ(ads->Count("DestroryBanner"), 1);
        EXPECT_EQ(DataManager::PlayCount(), plays + 1);
        EXPECT_EQ(DataManager::PlayCountForAd, forAd + 1);
        EXPECT_EQ(song.PlayCount(), songPlays + 1);
        EXPECT_FALSE(DataManager::IsFirstShow);

        auto* client = AnalyticHelper::RecordingClient();
        ASSERT_TRUE(client);
        // One start sends two events with the same song_id, and only the one without "_guide" is
        // marked for attribution.
        for (const char* name : {"btn_gameready_taptoplay", "btn_gameready_taptoplay_guide"}) {
            ASSERT_EQ(client->Count(name), 1) << name;
            for (const auto& ev : client->events())
                if (ev.name == name) {
                    const auto* id = platform::AnalyticsParamsFind(ev.params, "song_id");
                    ASSERT_TRUE(id);
                    // std::get throws if the value has another type, so this also demands that the
                    // id is sent as text, even for the numeric id 7.
                    EXPECT_EQ(std::get<std::string>(*id), c.songIdText);
                    EXPECT_EQ(ev.toAttribution, std::string(name) == "btn_gameready_taptoplay");
                }
        }
        // Without this flag the loop would pass when no "game_play" event was sent at all.
        bool played = false;
        for (const auto& ev : AnalyticDataHelper::DefaultTracker()->events())
            if (ev.name == "game_play") {
                played = true;
                EXPECT_EQ(std::get<std::string>(ev.properties.at("songid")), c.songIdText);
                EXPECT_EQ(std::get<std::string>(ev.properties.at("songname")), c.songName);
            }
        EXPECT_TRUE(played);
        // A frame runs after the close, before the next case opens the window again.
        Frames(1);
    }
}

TEST_F(PrepareWndTest, APressOnTheTapAreaThroughTheEventSystemStartsTheSong) {
    PrepareWnd& wnd = Open();
    // The tap goes in as screen input, so it has to find the tap area by itself; calling the
    // handler directly would not show that.
    testsupport::PointerTap({540, 960});
    EXPECT_EQ(Sent("StartGame"), 0) << "the first frame: the steps still run";
    UntilReady(wnd);
    // Only the press has been fed when the start is checked, so the song begins on pointer down
    // and does not wait for the release.
    testsupport::PointerPress({540, 960});
    EXPECT_EQ(Sent("StartGame"), 1);
    EXPECT_FALSE(PrepareWnd::Exist());
    // The release comes after the window has closed and keeps the simulated pointer from staying
    // down.
    testsupport::PointerRelease({540, 960});
}

TEST_F(PrepareWndTest, TheTapAreaClosesAnOpenListFirstAndIgnoresPressesWhileItSlidesBack) {
    PrepareWnd& wnd = OpenReady();
    wnd.ClickSkinChangeBtn();
    EXPECT_TRUE(wnd.openList);
    EXPECT_FALSE(wnd.line->activeSelf());
    // 0.6 seconds is enough for the slide to finish, so the position can be compared with its end
    // value, here and again after the list closes.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(wnd.MoveNode->transform()->localPosition().y, PrepareWnd::kListUpY);
    sent.clear();  // what the opening sent (the first carousel's camera aim)

    // The same call has three outcomes, chosen by the state of the list: open, it starts the slide
    // back; sliding back, it does nothing; down again, it starts the song. The three calls in this
    // test go through them in that order.
    wnd.OnCloseSkin();  // closes the list
    EXPECT_EQ(Sent("StartGame"), 0);
    EXPECT_TRUE(wnd.closing);
    EXPECT_FALSE(wnd.openList);
    // Closing sends the camera and player motions with -1 and leaves the skin preview of the
    // selected weapon. They are sent at the start of the slide, not at its end, and the second
    // call must not repeat them.
    EXPECT_EQ(Sent("CamMotion -1"), 1);
    EXPECT_EQ(Sent("CamMotionPlayer -1;0"), 1);
    EXPECT_EQ(Sent("ExitEquipSkin " + std::to_string(DataManager::SelectedWeaponId())), 1);
    wnd.OnCloseSkin();  // still sliding back
    EXPECT_EQ(Sent("CamMotion -1"), 1);
    EXPECT_EQ(Sent("StartGame"), 0);
    Seconds(0.6f);
    // Three things wait for the end of the slide: the closing flag falls, the line reappears and
    // the banner is shown again. Until the flag falls, a tap cannot start the song.
    EXPECT_FALSE(wnd.closing);
    EXPECT_TRUE(wnd.line->activeSelf());
    EXPECT_FLOAT_EQ(wnd.MoveNode->transform()->localPosition().y, PrepareWnd::kListDownY);
    EXPECT_EQ(ads->calls.back(), "ShowBanner");
    wnd.OnCloseSkin();
    EXPECT_EQ(Sent("StartGame"), 1);
}

TEST_F(PrepareWndTest, TheBackButtonLeavesTheSongAndTheBackKeyOnlyClosesTheList) {
    PrepareWnd& wnd = OpenReady();
    // The panel object stays active (it slides away), so the back key always closes the list.
    ASSERT_TRUE(wnd.playerListParent->activeSelf());
    // The last entry is the newest handler, here the one of the preparation window. Calling it
    // stands for the back key without feeding any input.
    BackWnd::Instance()->BackCallbacks().back()();
    EXPECT_TRUE(wnd.closing);
    EXPECT_EQ(Sent("GameOver 2"), 0);
    EXPECT_TRUE(PrepareWnd::Exist());
    Seconds(0.6f);
    // The handler chooses by whether the panel object is active. Sliding never makes it inactive,
    // so it is hidden by hand to reach the branch that leaves the song.
    wnd.playerListParent->SetActive(false);
    BackWnd::Instance()->BackCallbacks().back()();
    EXPECT_EQ(Sent("GameOver 2"), 1);
    EXPECT_FALSE(PrepareWnd::Exist());
    EXPECT_EQ(display.closes, 1) << "the in-song display closes";

    Frames(1);
    PrepareWnd& again = OpenReady();
    // The number is taken with the window already open, so it includes the window's own handler
    // and must be one lower after the close.
    const size_t handlers = BackWnd::Instance()->BackCallbacks().size();
    Click(again.backBtn.get());
    // Both counts run on from the first half of the test, so one more exit makes them 2.
    EXPECT_EQ(Sent("GameOver 2"), 2);
    EXPECT_EQ(display.closes, 2);
    EXPECT_EQ(BackWnd::Instance()->BackCallbacks().size(), handlers - 1) << "its back-key handler goes";
}

// ---- The difficulty switch ----

TEST_F(PrepareWndTest, TheDifficultySwitchTogglesTheChallengeChartOfThreeStarSongs) {
    // The table must exist before InitLanguage runs. The toast text is put together from two
    // lookups, the "switch_mode" pattern and the name of the mode that fills its {0}.
    Write("Tables/Languages.txt",
          "display\tkey\tenglish\nKey\tEnglish\nlanguage_name\tEnglish\nswitch_mode\tMode: {0}\n"
          "challenge\tChallenge\nexpert\tExpert\nhard\tHard\n");
    LanguagesManager::SetStoredLanguageSource([] { return std::string("English"); });
    LanguagesManager::Instance()->InitLanguage();
    std::vector<std::string> toasts;
    HintBoxWnd::SetPresenter([&](const std::string& text, int) { toasts.push_back(text); });
    Gamer* gamer = e::GameObject::Create("GameManager")->AddComponent<Gamer>();
    int rebuilds = 0;
    // Switching the difficulty calls this hook on the Gamer component; here it only counts, so
    // each click can be shown to ask for exactly one rebuild.
    gamer->switchMode = [&] { ++rebuilds; };

    struct Case {
        int stars, hard, challenge;
        bool shown;
        int state;
    };
    // Two stars hide the switch and three show it. The last column is the expected toggle index,
    // one below the displayed difficulty: a song with Hard 3 gives 2, and the challenge chart of a
    // song with Hard 2 gives 3.
    for (const Case c : {Case{2, 3, 0, false, 2}, Case{3, 3, 0, true, 2}, Case{3, 2, 1, true, 3}}) {
        SCOPED_TRACE(testing::Message() << c.stars << " stars, hard " << c.hard << ", challenge " << c.challenge);
        song.SetStarNum(c.stars);
        song.Hard = c.hard;
        song.SetChallengeMode(c.challenge);
        PrepareWnd& wnd = Open();
        EXPECT_EQ(wnd.Challenge->activeSelf(), c.shown);
        EXPECT_EQ(wnd.mChallengeMTG->curIndex, c.state);
        if (c.shown) {
            // Cleared after the opening, so that the counts below come from the clicks alone.
            rebuilds = 0;
            toasts.clear();
            Click(wnd.challengeRightRow.get());
            EXPECT_EQ(song.ChallengeMode(), 1 - c.challenge);
            EXPECT_EQ(wnd.mChallengeMTG->curIndex, song.DisplayHard() - 1);
            EXPECT_EQ(rebuilds, 1);
            ASSERT_EQ(toasts.size(), 1u);
            // The toast names the chart being switched to. In the case {3, 3, 0} the click enters
            // the challenge chart and gives "Mode: Challenge"; in {3, 2, 1} it leaves it, and Hard
            // 2 gives "Mode: Hard".
            EXPECT_EQ(toasts[0], c.challenge == 0 ? "Mode: Challenge" : (c.hard == 2 ? "Mode: Hard" : "Mode: Expert"));
            Click(wnd.challengeLeftRow.get());
            EXPECT_EQ(song.ChallengeMode(), c.challenge) << "the next click goes back";
            // The two arrows and this button all do the same toggle. After three clicks the mode
            // is the opposite of the one the case began with, so each case sets it again before
            // opening.
            Click(wnd.mChangeBtn.get());
            EXPECT_EQ(song.ChallengeMode(), 1 - c.challenge);
            EXPECT_EQ(rebuilds, 3);
        }
        wnd.Close();
        Frames(1);
    }
    // The presenter holds a reference to the local toasts vector and must not outlive it, and the
    // stored language must not reach later tests.
    HintBoxWnd::SetPresenter(nullptr);
    LanguagesManager::SetStoredLanguageSource(nullptr);
}

}  // namespace
