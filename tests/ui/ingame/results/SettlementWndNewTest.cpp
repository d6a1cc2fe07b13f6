// The results window with the pop-up queue over a finished run: its template, what an opening credits, the
// hints and the player level, the star sequence with a scripted interstitial and wall clock, the top panel's
// drag and the ways on.
#include "SettlementWndNewFixture.h"

#include "core/AnalyticHelper.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/tables/SongData.h"
#include "game/ScoreManager.h"

// The stand-in opened by class name, registered as a library lists its windows.
[[maybe_unused]] const bool kStandInRegistered = window_opener::Register<GetRewardWnd>();

namespace {

using resultstest::SettlementWndNewTest;

namespace e = engine;

// Opens the window once and checks that each control has the component the window works with,
// since a control of the right name but the wrong kind would pass a lookup by name.
TEST_F(SettlementWndNewTest, TheTemplateHoldsEveryControlTheWindowLooksUpWithItsKind) {
    SettlementWndNew& wnd = Open(1);
    for (const char* name : {"restartBtn", "nextBtn", "adNextBtn", "backBtn", "Top", "scoreTxt", "Circle", "Touch"})
        EXPECT_NE(wnd.Control(name), nullptr) << name;
    for (const char* name : {"progressValue", "diamondTxt", "diamondTxtAdd", "musicName", "diffTxt"})
        EXPECT_NE(TextOf(wnd, name), "<none>") << name;
    // Looked up under the restart button, so images of the same name elsewhere in the template do
    // not count.
    for (const char* name : {"restartImage", "restartImage2"})
        EXPECT_NE(wnd.Control(name, wnd.Control("restartBtn")), nullptr) << name;
    EXPECT_NE(wnd.Control("progress")->GetComponent<e::Slider>(), nullptr);
    EXPECT_NE(wnd.Control("diffFrame")->GetComponent<e::Image>(), nullptr);
    EXPECT_NE(wnd.Control("CheerEffect")->GetComponent<e::ParticleSystem>(), nullptr);
    EXPECT_NE(wnd.Control("ScrollViewPlus")->GetComponent<RandomGroupCircularScrollViewPlus>(), nullptr);
    e::Transform* keyParent = nullptr;
    for (int i = 0; i < 3; ++i) {
        e::GameObject* key = wnd.Control("Key" + std::to_string(i));
        ASSERT_NE(key, nullptr);
        EXPECT_NE(key->GetComponent<ComToggle>(), nullptr);
        // The first key sets the parent that the other two are compared with.
        if (i == 0) keyParent = key->transform()->parent();
        EXPECT_EQ(key->transform()->parent(), keyParent) << "the keys share their parent";
        e::GameObject* star = wnd.Control("star_" + std::to_string(i));
        ASSERT_NE(star, nullptr);
        EXPECT_NE(star->GetComponent<e::Animator>(), nullptr);
    }
    // The panel has to start inside its drag range, with both ends allowed. Otherwise the first
    // drag would make it jump to a limit.
    const float top = wnd.topRt->anchoredPosition().y;
    EXPECT_TRUE(top >= wnd.minY && top <= wnd.maxY) << top;
    EXPECT_EQ(mLog.Count("has no control"), 0) << testing::PrintToString(mLog.Lines(e::LogLevel::Warning));
}

// Stars are credited by how far the run beats the song's best, never below zero. Diamonds are
// credited at every result, with the wheel's multiple on top.
TEST_F(SettlementWndNewTest, TheOpeningCreditsOnlyImprovedStarsAndTheSongsDiamonds) {
    struct Case {
        const char* what;
        int songId, storedStars, runStars, multiple;
        int starsAdded, bestStars, extraDiamonds;
    };
    // One star stored and three reached adds 2, while three stored and one reached adds 0. The
    // song's own share is 1000 / 200 = 5 diamonds, and the extra is (multiple - 1) times that: 5
    // for a multiple of 2 and 10 for 3.
    const Case table[] = {
        {"a first result", 2, 0, 2, 1, 2, 2, 0},
        {"one more star than the best", 3, 1, 3, 1, 2, 3, 0},
        {"the same stars again", 2, 2, 2, 1, 0, 2, 0},
        {"fewer stars keep the best", 3, 3, 1, 2, 0, 3, 5},
        {"song 1 stores its best but adds none", 1, 0, 3, 1, 0, 3, 0},
        {"the wheel's multiple 3 adds twice the song's share", 2, 2, 0, 3, 0, 2, 10},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        // The song, its best and the multiple must be in place before the opening, because the
        // credit is given while the window opens.
        Play(c.songId);
        Song(c.songId).SetStarNum(c.storedStars);
        ScoreManager::Instance()->SetTurntableMultiple(c.multiple);
        const int stars = Wallet().TotalStar();
        const int gems = Wallet().Gem();
        SettlementWndNew& wnd = Open(c.runStars);
        EXPECT_EQ(Wallet().TotalStar() - stars, c.starsAdded) << "counted at once on opening";
        EXPECT_EQ(Song(c.songId).StarNum(), c.bestStars);
        // The last case has no stars at all and still earns 5 + 10 = 15 diamonds.
        EXPECT_EQ(Wallet().Gem() - gems, 5 + c.extraDiamonds) << "1000 / 200 for the song";
        EXPECT_EQ(TextOf(wnd, "diamondTxt"), "5");
        EXPECT_EQ(wnd.Control("diamondTxtAdd")->activeSelf(), c.extraDiamonds > 0);
        if (c.extraDiamonds > 0) {
            // The label carries three leading spaces before the plus sign, and they are part of
            // the expected text.
            EXPECT_EQ(TextOf(wnd, "diamondTxtAdd"), "   +" + std::to_string(c.extraDiamonds));
        }
        CloseAll();
    }
    SongData own;
    own.SongId = -3;
    DataManager::PlaySong = &own;
    const int stars = Wallet().TotalStar();
    // The song's own best is still stored although the wallet stays as it was.
    Open(2);
    EXPECT_EQ(Wallet().TotalStar(), stars) << "the player's own songs add no stars";
    EXPECT_EQ(own.StarNum(), 2);
}

// Two rules are tested over repeated openings: the hints stop after the second result, and the
// player rises by at most one level at a time.
TEST_F(SettlementWndNewTest, HintsShowForTheFirstTwoResultsAndThePlayerLevelRisesOnceAtMost) {
    DataManager::SetPlayerLevel(1);
    DataManager::SetStarNumber(100);  // past the need of level 2 (10) and of level 3 (30)
    for (int result = 1; result <= 3; ++result) {
        SCOPED_TRACE(result);
        SettlementWndNew& wnd = Open(1);
        EXPECT_EQ(DataManager::SettlementTimes(), result);
        EXPECT_EQ(wnd.Control("Circle")->activeSelf(), result <= 2);
        EXPECT_EQ(wnd.Control("Touch")->activeSelf(), result <= 2);
        // Starting from level 1, the three openings give 2, 3 and 3. With 100 stars the needs of
        // 10 and 30 are both met at once, yet the first opening stops at level 2.
        EXPECT_EQ(DataManager::PlayerLevel(), std::min(1 + result, 3)) << "one level per opening, none past the table";
        CloseAll();
    }
    DataManager::SetPlayerLevel(1);
    // Exactly the need of level 2. The comparison is strict, so the level stays at 1.
    DataManager::SetStarNumber(10);  // not greater than the need
    Open(1);
    EXPECT_EQ(DataManager::PlayerLevel(), 1);
}

// Frames and wall clock are moved separately here. Seconds() runs the sequence, while now is the
// time it measures the ad's length by, so both have to advance for a wait to end.
TEST_F(SettlementWndNewTest, AnInterstitialHoldsTheSequenceFiveSecondsForTheButtonsAndThirtyAtMost) {
    AdsManager::Instance()->isInInterAd = true;
    SettlementWndNew& wnd = Open(1);
    // Ends at 4 s of wall clock, just short of the 5 s after which the buttons are released.
    for (int second = 0; second < 4; ++second) {
        Seconds(1.0f);
        now = now.AddSeconds(1.0);
    }
    EXPECT_TRUE(wnd.backDisable) << "4 s of wall clock";
    Click(wnd.Control("backBtn"));
    EXPECT_TRUE(SettlementWndNew::Exist()) << "home waits";
    // Brings the clock to 6 s. The frames run next let the waiting sequence read the new time.
    now = now.AddSeconds(2.0);
    Seconds(1.1f);
    EXPECT_FALSE(wnd.backDisable) << "past 5 s the buttons work while the ad still shows";
    // The two limits are independent: the buttons are free after 5 s, but the stars still wait for
    // the ad.
    EXPECT_EQ(Count("settlement_star"), 0);
    // Brings the clock to 31 s, past the longest wait. The ad flag is still set, so the time limit
    // alone lets the star sound play.
    now = now.AddSeconds(25.0);
    Seconds(1.1f);
    EXPECT_EQ(Count("settlement_star"), 1) << "past 30 s the sequence goes on";
    AdsManager::Instance()->isInInterAd = false;
    Click(wnd.Control("backBtn"));
    EXPECT_FALSE(SettlementWndNew::Exist());
    EXPECT_TRUE(WindowRegistry::Exists("SongListWnd"));
}

// The panel takes the drag first and the list gives way or gains room with it. The steps go
// through a free move, both ends, and a list that is already scrolled.
TEST_F(SettlementWndNewTest, TheTopPanelMovesWithTheDragUntilItsEndsThenTheListScrolls) {
    SettlementWndNew& wnd = Open(1);
    ASSERT_TRUE(wnd.topRt && wnd.scrollRectTransform && wnd.scroll);
    wnd.topRt->SetAnchoredPosition({0.0f, 400.0f});
    // Kept before the drag, since the list's position and size are checked as changes and not as
    // fixed values.
    const e::Vector2 listAt = wnd.scrollRectTransform->anchoredPosition();
    const e::Vector2 listSize = wnd.scrollRectTransform->sizeDelta();
    e::PointerEventData up;
    up.delta = {0.0f, 30.0f};
    wnd.OnDrag(up);
    EXPECT_FLOAT_EQ(wnd.topRt->anchoredPosition().y, 430.0f);
    // The list grows by the full 30 but moves by half of it, 15. For a rect with its pivot in the
    // middle, this keeps the lower edge where it was while the upper edge follows the panel.
    EXPECT_FLOAT_EQ(wnd.scrollRectTransform->anchoredPosition().y, listAt.y + 15.0f);
    EXPECT_FLOAT_EQ(wnd.scrollRectTransform->sizeDelta().y, listSize.y + 30.0f);
    // OnDrag changes the event it is given. With the movement taken out, the list does not scroll
    // by the same 30 that the panel has just used.
    EXPECT_EQ(up.delta.y, 0.0f) << "the list gets the drag without movement";
    EXPECT_FALSE(up.dragging);
    EXPECT_EQ(wnd.scroll->GetContentRectTransformPos().y, 0.0f) << "its content held at the top";

    e::PointerEventData far;
    far.delta = {0.0f, 1000.0f};
    wnd.OnDrag(far);
    EXPECT_FLOAT_EQ(wnd.topRt->anchoredPosition().y, wnd.maxY) << "stops at the top end";
    e::PointerEventData down;
    down.delta = {0.0f, -2000.0f};
    wnd.OnDrag(down);
    EXPECT_FLOAT_EQ(wnd.topRt->anchoredPosition().y, wnd.minY) << "and at the bottom end";
    EXPECT_FLOAT_EQ(down.delta.y, -2000.0f) << "a downward drag is not handed on";

    // At the top end with the list scrolled, the drag is the list's alone.
    wnd.topRt->SetAnchoredPosition({0.0f, wnd.maxY});
    // An offset of 50 means the list is scrolled away from its top. The downward drag below would
    // otherwise pull the panel down, as the one before it did.
    wnd.scroll->GetContentRectTransform()->SetAnchoredPosition({0.0f, 50.0f});
    e::PointerEventData listOnly;
    listOnly.delta = {0.0f, -20.0f};
    wnd.OnDrag(listOnly);
    EXPECT_FLOAT_EQ(wnd.topRt->anchoredPosition().y, wnd.maxY);
}

// Goes through both buttons. Replay restarts the song without a game load, and next picks a new
// song and loads the game.
TEST_F(SettlementWndNewTest, ReplayRestartsInPlaceAndNextPlaysTheSecondNextSong) {
    Click(Open(2).Control("restartBtn"));
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(DataManager::InGameCount(), 1);
    EXPECT_EQ(Method(), "replay");
    EXPECT_FALSE(SettlementWndNew::Exist());
    Frames(1);
    // Removes the replay's event, so that Method() reads the one from the next button.
    AnalyticHelper::RecordingClient()->Clear();
    Click(Open(2).Control("nextBtn"));
    EXPECT_EQ(Method(), "next");
    EXPECT_EQ(DataManager::PlaySong, GlobalFunc::GetNextSong2(&Song(2)));
    Frames(1);
    // One load after both buttons proves that the replay caused none.
    EXPECT_EQ(gameLoads, 1);
}

// Checks the song list against the recommendation function and the order of the events fired while
// opening.
TEST_F(SettlementWndNewTest, TheListShowsTheRecommendedSongsAndTheOpeningReportsItself) {
    Wallet().SetTotalStar(52);
    SettlementWndNew& wnd = Open(3);
    const std::vector<SongData*> songs = GlobalFunc::GetRecommendedSongList();
    ASSERT_EQ(wnd.dataList.size(), songs.size());
    // The recommended list may be empty, and then there is no card to look at. Card positions
    // start at 1, so position 1 shows the first song.
    if (!songs.empty()) {
        auto* cell = wnd.scroll->GetCellObj(1)->GetComponent<resultstest::CardCell>();
        ASSERT_TRUE(cell && cell->mData);
        EXPECT_EQ(cell->mData->tableItem, songs.front());
    }
    std::vector<std::string> fired;
    // The two show events differ in case, so the prefix "show_settlement" does not match
    // "show_SettlementWndNew", which is therefore named on its own.
    for (const std::string& name : FiredEvents())
        if (name.rfind("star", 0) == 0 || name.rfind("show_settlement", 0) == 0 || name == "show_SettlementWndNew")
            fired.push_back(name);
    // 52 stars plus the run's 3 make 55, so all milestones up to 50 are due in one opening. They
    // come between the two show events.
    EXPECT_EQ(fired, (std::vector<std::string>{"show_SettlementWndNew", "star_5", "star_10", "star_15", "star_20",
                                               "star_30", "star_40", "star_50", "star50", "show_settlementwnd"}));
    EXPECT_EQ(Param(FiredParams("show_SettlementWndNew"), "song_id"), "2");
}

}  // namespace
