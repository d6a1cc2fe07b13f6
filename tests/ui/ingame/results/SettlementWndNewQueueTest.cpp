// The reward pop-ups the results window queues over a finished run and opens: the trial skin, the first song's
// character, each pop-up's continue, the queue's order at the end of the sequence and after zero stars.
#include "SettlementWndNewFixture.h"

#include "core/AnalyticHelper.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/tables/SongData.h"
#include "ui/framework/WindowManager.h"

namespace {

using resultstest::SettlementWndNewTest;

namespace e = engine;

// The trial skin takes the one reward pop-up. The board that 60 stars would pay for stays locked,
// while the first song's character and the next song are unlocked without a window of their own.
TEST_F(SettlementWndNewTest, ALockedTrialSkinQueuesOnlyItsPopUpWhileTheOtherStepsStillUnlock) {
    // Turned on before the opening, because the pop-up's tracked events are looked for further
    // down.
    AnalyticDataHelper::SetOpenTrack(true);
    gamer->TestSkin = 3005;
    Play(1);
    Wallet().SetTotalStar(60);  // enough for the 50-star board
    for (int id : {1, 2, 3}) Song(id).SetStarNum(3);
    SettlementWndNew& wnd = Open(3);
    EXPECT_TRUE(wnd.IsRewardShowWnd);
    // One entry although the skin, the board and the first song's character are all due at this
    // result.
    EXPECT_EQ(Queued(), 1u);
    EXPECT_FALSE(CircleDataManager::Instance()->GetItem(4002)->IsUnlock()) << "the ring step does nothing";
    EXPECT_EQ(DataManager::HasPopBySortId(1), 1);
    EXPECT_TRUE(ActorDataManager::Instance()->GetItem(3002)->IsUnlock()) << "the first song's character, silently";
    RunSequence();
    // Checked after the sequence and not straight after the opening, unlike the character above.
    EXPECT_EQ(Song(4).IsUnLock(), 1) << "the next locked song";
    EXPECT_TRUE(chrometest::OpenedByName().empty()) << "no song reward window";
    ASSERT_TRUE(RewardOpen());
    GetRewardWnd& reward = *GetRewardWnd::Instance();
    EXPECT_TRUE(reward.needAd);
    EXPECT_EQ(reward.adPositionType, "skintry");
    EXPECT_TRUE(reward.freeText);
    ASSERT_NE(reward.actor, nullptr);
    EXPECT_EQ(reward.actor->Id, 3005);
    EXPECT_TRUE(Tracked("skin_popup_show"));
    ASSERT_TRUE(reward.onClick);
    // The click and the continue are separate steps. The click handler is called first for its
    // tracked event, and the unlocking is checked after Continue.
    reward.onClick();
    EXPECT_TRUE(Tracked("skin_popup_click"));
    // Continuing unlocks the skin, selects it, marks the run as a trial and moves on to the next
    // song. The game load is checked one frame later.
    reward.Continue();
    EXPECT_TRUE(ActorDataManager::Instance()->GetItem(3005)->IsUnlock());
    EXPECT_EQ(DataManager::SelectedPlayerId(), 3005);
    EXPECT_TRUE(DataManager::mIsTestSkin);
    EXPECT_EQ(DataManager::PlaySong, GlobalFunc::GetNextSong2(&Song(1)));
    Frames(1);
    EXPECT_EQ(gameLoads, 1);
}

TEST_F(SettlementWndNewTest, TheFirstSongStepStoresItsFlagAndGivesOnlyTheFirstAndThirdSongsACharacter) {
    struct Case {
        int songId;
        int actor;  // 0: none given
    };
    // Song 2 comes first to show that the flag is stored even when no character is given. The flag
    // is kept under the song's id, so one song's result does not use up another's.
    for (const Case& c : {Case{2, 0}, Case{1, 3002}, Case{3, 3010}}) {
        SCOPED_TRACE(c.songId);
        Play(c.songId);
        Open(1);
        EXPECT_EQ(DataManager::HasPopBySortId(c.songId), 1);
        EXPECT_EQ(Queued(), c.actor ? 1u : 0u);
        if (c.actor) {
            EXPECT_TRUE(ActorDataManager::Instance()->GetItem(c.actor)->IsUnlock());
        }
        // Closes the window and its pop-ups, so that an entry left in the queue cannot be taken
        // for one made by the second opening.
        CloseAll();
        // A later result of the same song gives nothing.
        Open(1);
        EXPECT_EQ(Queued(), 0u);
        CloseAll();
    }
    // The third song gives 3010, and no case here sets a trial skin, so 3005 must still be locked
    // at the end.
    EXPECT_FALSE(ActorDataManager::Instance()->GetItem(3005)->IsUnlock());
}

// Two kinds of pop-up are continued in turn: the board earned with 60 stars, and the character of
// song 1. They differ in the reported method, in when the reward is equipped and in how the next
// song is picked.
TEST_F(SettlementWndNewTest, EachPopUpsContinuePlaysTheNextSong) {
    struct Case {
        const char* method;
        int songId, totalStars;
        int selected;  // board or character equipped by the pop-up
    };
    for (const Case& c : {Case{"circles", 2, 60, 4002}, Case{"first", 1, 0, 3002}}) {
        SCOPED_TRACE(c.method);
        Play(c.songId);
        // With 0 stars the second case cannot earn a board, and song 1 adds none, so the character
        // is the only reward that can be queued.
        Wallet().SetTotalStar(c.totalStars);
        // Method() reads the parameters of "gt_button_play", so the previous case's event must be
        // gone before this one is read.
        AnalyticHelper::RecordingClient()->Clear();
        // The load counter runs on through both cases, so each one compares with its own starting
        // value.
        const int loads = gameLoads;
        Open(1);
        ASSERT_EQ(Queued(), 1u);
        RunSequence();
        ASSERT_TRUE(RewardOpen());
        GetRewardWnd& reward = *GetRewardWnd::Instance();
        EXPECT_FALSE(reward.needAd);
        if (std::string(c.method) == "circles") {
            ASSERT_NE(reward.board, nullptr);
            // The board is already selected here, before Continue is called. The character's
            // selection is checked after Continue.
            EXPECT_EQ(DataManager::SelectedCircleSkinId(), c.selected) << "equipped when it opens";
            EXPECT_TRUE(reward.board->IsUnlock());
        } else {
            EXPECT_TRUE(reward.freeText);
        }
        reward.Continue();
        EXPECT_EQ(Method(), c.method);
        if (std::string(c.method) == "first") {
            EXPECT_EQ(DataManager::SelectedPlayerId(), c.selected);
            // The first song's character leads to GetNextSong, while the board's pop-up and the
            // trial skin use GetNextSong2.
            EXPECT_EQ(DataManager::PlaySong, GlobalFunc::GetNextSong(&Song(1)));
        } else {
            EXPECT_EQ(DataManager::PlaySong, GlobalFunc::GetNextSong2(&Song(2)));
        }
        Frames(1);
        EXPECT_EQ(gameLoads, loads + 1);
        CloseAll();
    }
}

// Follows three pop-ups through a queue of two places: two open together when the sequence ends,
// and the third is moved in by hand and opened by the next activation.
TEST_F(SettlementWndNewTest, TheQueueOpensTwoAtTheEndOfTheSequenceAndTheRestOnceTheBackButtonIsFree) {
    // The board's reward pop-up and two pop-ups other screens queued: the queue keeps two, the third waits.
    Wallet().SetTotalStar(60);
    SettlementWndNew& wnd = Open(1);
    ASSERT_EQ(Queued(), 1u);
    WindowManager::AddPopWnd(chrometest::LowerWnd::Instance(), PopListType::settlementWnd);
    // The queue is full by now, so this window is set aside instead of being dropped. It comes
    // back through ReadyPopWndToNormal below.
    WindowManager::AddPopWnd(chrometest::UpperWnd::Instance(), PopListType::settlementWnd);
    EXPECT_EQ(Queued(), 2u) << "the queue holds two";
    // Activating the window is what opens waiting pop-ups, but not before the sequence has
    // released the back button.
    wnd.Active();
    EXPECT_EQ(Queued(), 2u) << "nothing opens while the back button is held";
    RunSequence();
    EXPECT_FALSE(wnd.backDisable);
    EXPECT_TRUE(RewardOpen());
    EXPECT_TRUE(chrometest::LowerWnd::Exist()) << "the second opens over the first";
    EXPECT_EQ(Queued(), 0u);
    WindowManager::ReadyPopWndToNormal(PopListType::settlementWnd);
    ASSERT_EQ(Queued(), 1u);
    // The same call as before now opens the entry, because backDisable has been cleared in the
    // meantime.
    wnd.Active();
    EXPECT_EQ(Queued(), 0u);
    EXPECT_TRUE(chrometest::UpperWnd::Exist());
    // A second reward pop-up of the same window is not queued while one waits.
    CloseAll();
    Play(1);
    Open(1);
    EXPECT_EQ(Queued(), 1u) << "the first song's character waits; the board was unlocked already";
}

TEST_F(SettlementWndNewTest, ZeroStarsSoundTheFailureAndStillOpenTheQueue) {
    // Song 1 provides a queued reward even without stars, which shows that a failed run still
    // reaches the step that opens the queue.
    Play(1);  // the first-song character waits in the queue
    SettlementWndNew& wnd = Open(0);
    RunSequence();
    EXPECT_EQ(Count("settlement_star"), 0);
    EXPECT_EQ(Count("SettlementFailed"), 1);
    EXPECT_EQ(Count("cheerlevel"), 0);
    EXPECT_TRUE(RewardOpen());
    // The star list is filled from the template even when no star is earned.
    EXPECT_EQ(wnd.starList[2].get(), wnd.Control("star_2"));
    CloseAll();
    // The sounds add up over both runs, so they are cleared before the three-star run is counted.
    // That run plays one star sound per star and a single cheer.
    sounds.clear();
    Play(2);
    Open(3);
    RunSequence();
    EXPECT_EQ(Count("settlement_star"), 3);
    EXPECT_EQ(Count("cheerlevel"), 1);
}

}  // namespace
