// The results window with the song card over a finished run: its template, what it credits, the card and its
// events, the difficulty mark, the star-priced board, the first star's timing and the holiday button.
#include "ResultsFixture.h"

#include "core/ConstantData.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "data/tables/CircleData.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/SongData.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ScoreManager.h"
#include "ui/ingame/results/SettlementWnd1.h"
#include "ui/widgets/ComToggle.h"
#include "ui/widgets/SmallBehaviours.h"

namespace e = engine;

namespace {

// Replaces the window's static BindCardTap hook with one that keeps the cell and the tap action,
// so a test can run the tap itself and check which cell it was bound to.
class SettlementWnd1Test : public resultstest::ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        SettlementWnd1::BindCardTap = [this](e::GameObject* cell, std::function<void()> onTap) {
            boundCell = cell;
            cardTap = std::move(onTap);
        };
    }
    void TearDown() override {
        // The hook is static and outlives the test, while its lambda captures this, so it must be
        // cleared before the fixture goes.
        SettlementWnd1::BindCardTap = nullptr;
        ResultsTest::TearDown();
    }
    SettlementWnd1& Open(int stars) { return OpenByName<SettlementWnd1>(stars); }
    void CloseAll() { CloseWindowAndPopUps<SettlementWnd1>(); }

    e::GameObject* boundCell = nullptr;
    std::function<void()> cardTap;
};

TEST_F(SettlementWnd1Test, TheTemplateHoldsEveryControlTheWindowLooksUpWithItsKind) {
    SettlementWnd1& wnd = Open(1);
    for (const char* name : {"restartBtn", "nextBtn", "backBtn", "Circle", "Touch"})
        EXPECT_NE(wnd.Control(name), nullptr) << name;
    for (const char* name : {"scoreTxt", "diamondTxt", "progressValue", "musicName", "diffTxt"})
        EXPECT_NE(TextOf(wnd, name), "<none>") << name;
    EXPECT_NE(wnd.Control("progress")->GetComponent<e::Slider>(), nullptr);
    EXPECT_NE(wnd.Control("diffFrame")->GetComponent<e::Image>(), nullptr);
    EXPECT_NE(wnd.Control("xmas")->GetComponent<AutoDrag>(), nullptr);
    ASSERT_NE(wnd.Control("SongItem"), nullptr) << testing::PrintToString(mLog.Lines(e::LogLevel::Warning));
    EXPECT_NE(wnd.Control("SongItem")->GetComponent<resultstest::CardCell>(), nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(wnd.Control("Key" + std::to_string(i))->GetComponent<ComToggle>(), nullptr) << i;
        EXPECT_NE(wnd.Control("star_" + std::to_string(i))->GetComponent<e::Animator>(), nullptr) << i;
    }
    for (const char* absent : {"adNextBtn", "diamondTxtAdd", "ScrollViewPlus", "Top"})
        EXPECT_EQ(wnd.Control(absent), nullptr) << absent;
    // Counted after the lookups of the absent names above, so neither the window's own lookups nor
    // those may have logged the warning.
    EXPECT_EQ(mLog.Count("has no control"), 0) << testing::PrintToString(mLog.Lines(e::LogLevel::Warning));
}

TEST_F(SettlementWnd1Test, TheOpeningCreditsTheCollectedDiamondsTheRawScoreAndImprovedStars) {
    // The song starts with 1 star and the run earns 3, so the account gains the difference, 3 - 1
    // = 2, while the song's own record becomes 3.
    Song(2).SetStarNum(1);
    DataManager::SetScoreAccumulation("100");
    DataManager::SetSaveScoreSong(0);
    // A multiplier that must have no effect: the wallet has to grow by the 10 collected diamonds,
    // not by 30.
    ScoreManager::Instance()->SetTurntableMultiple(3);
    // Taken before opening, because the window credits the wallet as it opens.
    const int gems = Wallet().Gem();
    SettlementWnd1& wnd = Open(3);
    EXPECT_EQ(Wallet().Gem() - gems, 10) << "the run's collected diamonds, no wheel share";
    EXPECT_EQ(TextOf(wnd, "diamondTxt"), "+10");
    EXPECT_EQ(TextOf(wnd, "scoreTxt"), std::to_string(ScoreManager::Instance()->Score()));
    // The accumulated score is kept as a string. The "100" set above must become the decimal sum
    // of 100 and the run's score.
    EXPECT_EQ(DataManager::ScoreAccumulation(), std::to_string(100 + ScoreManager::Instance()->Score()));
    EXPECT_EQ(DataManager::SaveScoreSong(), 0) << "the best score is not touched";
    EXPECT_EQ(Wallet().TotalStar(), 2);
    EXPECT_EQ(Song(2).StarNum(), 3);
    EXPECT_TRUE(wnd.Control("Circle")->activeSelf()) << "the first results show the hints";
    EXPECT_EQ(mLog.Count("[AttManager] Get Record"), 1) << "the opening asks the daily tracking-consent check";
}

TEST_F(SettlementWnd1Test, WithoutADailySongTheCardShowsTheNextSongAndItsEventsCarryItsId) {
    // A precondition for the rest of the test: the next song is expected on the card because there
    // is no recommended one.
    ASSERT_EQ(GlobalFunc::GetRecommendedMusic(), nullptr) << "the fixture's catalogue has no day's song";
    SettlementWnd1& wnd = Open(1);
    SongData* next = GlobalFunc::GetNextSong(&Song(2));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(wnd.recommendData, next);
    auto* cell = wnd.Control("SongItem")->GetComponent<resultstest::CardCell>();
    ASSERT_TRUE(cell->mData);
    EXPECT_EQ(cell->mData->tableItem, next);
    EXPECT_TRUE(cell->gameObject()->activeSelf());
    const std::string sid = "dailyItem_" + std::to_string(next->SongId);
    EXPECT_EQ(Param(FiredParams("show_recbanner"), "prefeb_sid"), sid);
    EXPECT_EQ(Param(FiredParams("show_recbanner"), "position"), "settlementwnd");
    // The tap must be bound to the same cell that shows the song. Both are asserted before the
    // call, since running an empty std::function would throw.
    ASSERT_EQ(boundCell, cell->gameObject());
    ASSERT_TRUE(cardTap);
    cardTap();
    EXPECT_EQ(Param(FiredParams("btn_recbanner"), "prefeb_sid"), sid);
}

TEST_F(SettlementWnd1Test, TheMarkFollowsTheSongsHardFieldNotItsChallengeMode) {
    struct Case {
        int songId;
        int challengeMode;
        const char* key;
    };
    // Song 3's Hard is 4, song 2's is 2 (see the fixture's table).
    for (const Case& c : {Case{3, 0, "challenge"}, Case{2, 1, "hard"}}) {
        SCOPED_TRACE(c.key);
        Play(c.songId);
        // The mode is set against the Hard value in both cases. Song 3 has Hard 4 and mode 0 yet
        // must read "challenge", and song 2 has Hard 2 and mode 1 yet must read "hard".
        Song(c.songId).SetChallengeMode(c.challengeMode);
        SettlementWnd1& wnd = Open(1);
        EXPECT_EQ(TextOf(wnd, "diffTxt"), LanguagesManager::Instance()->Name(c.key));
        const e::Color expected = std::string(c.key) == "hard" ? ConstantData::HardColor : ConstantData::ChallengeColor;
        const e::Color frame = wnd.Control("diffFrame")->GetComponent<e::Image>()->color();
        EXPECT_EQ(frame, expected);
        EXPECT_FLOAT_EQ(wnd.Control("diffTxt")->GetComponent<e::Text>()->color().a, 0.7f);
        // The mode is put back and the window closed, so the next case opens a new window and
        // finds no leftover state.
        Song(c.songId).SetChallengeMode(0);
        CloseAll();
    }
}

TEST_F(SettlementWnd1Test, AStarPricedBoardUnlocksAtItsPriceByItsDerivedValue) {
    CircleData* board = CircleDataManager::Instance()->GetItem(4002);  // "50" stars
    // The value is -1 until it is worked out from the table's price, so the unlock checks below
    // depend on the opening having derived it.
    ASSERT_EQ(board->UnlockValue, -1) << "not derived yet";
    // With 3 stars already on record, a 3-star run improves nothing. The account total therefore
    // stays at exactly the 49 or 50 set by the test.
    Song(2).SetStarNum(3);  // the run adds no stars
    Wallet().SetTotalStar(49);
    Open(3);
    EXPECT_FALSE(board->IsUnlock());
    EXPECT_EQ(Queued(), 0u);
    CloseAll();
    // The boundary itself: 49 left the board locked, and 50 against a price of 50 must unlock it.
    Wallet().SetTotalStar(50);
    Open(3);
    EXPECT_TRUE(board->IsUnlock());
    // The pop-up waits in the queue at this point and opens once the star sequence has run, hence
    // the two seconds below.
    EXPECT_EQ(Queued(), 1u);
    Seconds(2.0f);
    ASSERT_TRUE(RewardOpen()) << "the end of the sequence opens it";
    GetRewardWnd& reward = *GetRewardWnd::Instance();
    EXPECT_FALSE(reward.needAd);
    EXPECT_EQ(reward.board, board);
    reward.Continue();
    EXPECT_EQ(Param(FiredParams("gt_button_play"), "method"), "circles");
    // Continuing has moved PlaySong on, so the expected song is worked out from song 2 and not
    // from the current PlaySong.
    EXPECT_EQ(DataManager::PlaySong, GlobalFunc::GetNextSong(&Song(2)));
}

TEST_F(SettlementWnd1Test, TheFirstStarSoundsAtOnceAndTheSequenceReleasesTheButtons) {
    SettlementWnd1& wnd = Open(2);
    EXPECT_EQ(Count("settlement_star"), 1) << "no lead-in";
    EXPECT_TRUE(wnd.backDisable);
    // While backDisable is set the click must be ignored, so the window is still there afterwards.
    Click(wnd.Control("backBtn"));
    EXPECT_TRUE(SettlementWnd1::Exist());
    Seconds(0.45f);
    EXPECT_EQ(Count("settlement_star"), 2);
    // Brings the total to 0.45 + 0.65 = 1.1 seconds, by which time the sequence must have ended
    // and released the buttons.
    Seconds(0.65f);
    EXPECT_FALSE(wnd.backDisable);
    for (int i = 0; i < 3; ++i) {
        // Each star has a child of the same name, so the lookup is limited to that star. For a
        // 2-star run the scales must be 1, 1 and 0.
        const float lit = wnd.Control("Lit", wnd.Control("star_" + std::to_string(i)))->transform()->localScale().x;
        EXPECT_NEAR(lit, i < 2 ? 1.0f : 0.0f, 1e-3) << "earned stars pop their golden star in: " << i;
    }
    // The two counts are added, so a zero sum proves that neither sound was played.
    EXPECT_EQ(Count("SettlementFailed") + Count("cheerlevel"), 0);
    Click(wnd.Control("backBtn"));
    EXPECT_FALSE(SettlementWnd1::Exist());
    // The same click that was ignored during the sequence now closes the window and leads to the
    // song list.
    EXPECT_TRUE(WindowRegistry::Exists("SongListWnd"));
}

TEST_F(SettlementWnd1Test, TheHolidayButtonOpensTheMissionsUnlessTheTapEndsADrag) {
    SettlementWnd1& wnd = Open(1);
    ASSERT_TRUE(wnd.xmasBtn);
    e::PointerEventData drag;
    // The drag is begun on the component directly. A click that arrives before OnEndDrag belongs
    // to the drag and must open nothing.
    wnd.xmasBtn->OnBeginDrag(drag);
    Click(wnd.Control("xmas"));
    EXPECT_TRUE(chrometest::OpenedByName().empty());
    wnd.xmasBtn->OnEndDrag(drag);
    // The same click after the drag has ended counts as a tap, so exactly one window name is
    // recorded.
    Click(wnd.Control("xmas"));
    EXPECT_EQ(chrometest::OpenedByName(), std::vector<std::string>{"XmasMissionWnd"});
    EXPECT_EQ(Param(FiredParams("btn_xmas_quest"), "position"), "settlement");
    // The holiday button has to follow the window's own Deactive and Active calls, hidden by the
    // first and back after the second.
    wnd.Deactive();
    EXPECT_FALSE(wnd.Control("xmas")->activeSelf());
    wnd.Active();
    EXPECT_TRUE(wnd.Control("xmas")->activeSelf());
}

TEST_F(SettlementWnd1Test, ReplayAndNextGoOnWithoutTheDailyCount) {
    Click(Open(2).Control("restartBtn"));
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(DataManager::InGameCount(), 0);
    EXPECT_FALSE(SettlementWnd1::Exist());
    // Lets a frame pass after the close before the window is opened a second time.
    Frames(1);
    Click(Open(2).Control("nextBtn"));
    // Replaying must leave song 2 as the current one, so the next song is counted from it.
    EXPECT_EQ(DataManager::PlaySong, GlobalFunc::GetNextSong(&Song(2)));
    // The scene load is checked after a frame has run, not straight after the click.
    Frames(1);
    EXPECT_EQ(gameLoads, 1);
    // FiredParams finds the first gt_button_play, which is the one from the restart click, so
    // "replay" is expected even though the next button was clicked later.
    EXPECT_EQ(Param(FiredParams("gt_button_play"), "method"), "replay");
}

}  // namespace
