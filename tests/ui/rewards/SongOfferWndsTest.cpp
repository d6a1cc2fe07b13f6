// The song offers: the gift that previews once and then grants at every opening and the next-song offer that
// needs the network.
#include <gtest/gtest.h>

#include "OffersFixture.h"
#include "engine/core/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/AndroidActivity.h"
#include "platform/AndroidBridge.h"
#include "ui/rewards/SongOfferWnds.h"
#include "ui/rewards/XmasMissionWnd.h"

using namespace rewardtest;

namespace {

// ---- GiveSongWnd ----

class GiveSongWndTest : public OffersTest {};

// The three rows are consecutive openings of one saved gift state, so each pass starts from what
// the previous one left. The opening itself moves the state on: the first ends in Shown and grants
// nothing, the later two end in Received and each grant one coin plus either a song or diamonds.
TEST_F(GiveSongWndTest, ThreeOpeningsPreviewOnceThenGrantEveryTime) {
    struct Case {
        GiveSongState state;  // after the opening
        int gems, coins;      // granted
        int song;             // unlocked by it (0 none)
        const char* exit;
        // True when songItem is the visible cell. Otherwise diamondItem is, which also serves the
        // first preview.
        bool songCell;
    };
    // The order of these rows is part of the test. Row two unlocks 1003 and row three counts on
    // that, so swapping or running them singly changes what the window offers.
    const Case cases[] = {{GiveSongState::Shown, 0, 0, 0, "exit1", false},
                          {GiveSongState::Received, 0, 1, 1003, "exit2", true},
                          {GiveSongState::Received, 500, 1, 0, "exit3", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exit);
        // Only the last row has gems. Song 1003 was already unlocked by the second pass, so
        // unlocking 1004 by hand removes the last song on offer, and the window falls back to 500
        // gems.
        if (c.gems) Song(1004)->SetIsUnLock(1);  // nothing left to recommend: diamonds
        // The balances are read before the window opens because the grant happens during opening.
        // Reading them afresh in each pass makes the checks compare the gain of one opening, not a
        // running total.
        const int gems = Wallet().Gem(), coins = DataManager::ResCoin();
        const bool wasUnlocked = c.song && Unlocked(c.song);
        GiveSongWnd& wnd = OpenWnd<GiveSongWnd>();
        EXPECT_EQ(DataManager::giveSongState(), c.state);
        EXPECT_EQ(Wallet().Gem(), gems + c.gems);
        EXPECT_EQ(DataManager::ResCoin(), coins + c.coins);
        if (c.song) {
            EXPECT_TRUE(!wasUnlocked && Unlocked(c.song));
        }
        EXPECT_EQ(wnd.closeEventStr, c.exit);
        EXPECT_EQ(Shown(wnd.songItem.get()), c.songCell);
        // Exactly one of the two cells may be visible, so the expectation is the negation of the
        // one above.
        EXPECT_EQ(Shown(wnd.diamondItem.get()), !c.songCell);
        if (c.songCell) {
            EXPECT_EQ(CellSong(wnd.songItem.get()), Song(c.song));
        }
        EXPECT_EQ(Shown(wnd.tipsTxt.get()), c.state == GiveSongState::Shown);
        // The show event uses the same step number as the exit event: replacing the first four
        // characters turns "exit2" into "show2".
        std::string show = c.exit;
        show.replace(0, 4, "show");
        EXPECT_EQ(Param("show_songrewards", "songshow"), show);
        EXPECT_EQ(Param("show_songrewards", "song_id"), "1001");
        // The gift is credited at opening: leaving through the close area keeps it.
        Seconds(3.5f);
        // The tap counts only once the close area has woken, which happens between 3.2 and 3.4
        // seconds after opening. That is why 3.5 seconds pass first.
        Tap(wnd.closeRaycast.get());
        EXPECT_FALSE(GiveSongWnd::Exist());
        EXPECT_EQ(Param("btn_songrewards_exit", "songexit"), c.exit);
        // The same totals as right after the opening: closing neither takes the gift back nor pays
        // it a second time.
        EXPECT_EQ(Wallet().Gem(), gems + c.gems);
        EXPECT_EQ(DataManager::ResCoin(), coins + c.coins);
    }
    // Only the calendar dates are compared, so the time of day of either stamp is irrelevant.
    EXPECT_EQ(DataManager::LastShowGiveSongTime().Date(), engine::DateTime::Now().Date());
    EXPECT_EQ(DataManager::LastDailyRewardPopTime().Date(), engine::DateTime::Now().Date());
}

TEST_F(GiveSongWndTest, ThePreviewAnnouncesTheSongOrTheDiamonds) {
    for (bool songLocked : {true, false}) {
        SCOPED_TRACE(songLocked ? "song" : "diamonds");
        // Opening moves the state to Shown, so it is set back for each pass. Otherwise the second
        // opening would grant instead of preview.
        DataManager::SetGiveSongState(GiveSongState::Not_Show);
        // Both songs are switched together. With one of them still locked there would be a song
        // left to announce and the diamond text would not appear.
        Song(1003)->SetIsUnLock(songLocked ? 0 : 1);
        Song(1004)->SetIsUnLock(songLocked ? 0 : 1);
        GiveSongWnd& wnd = OpenWnd<GiveSongWnd>();
        engine::Transform* item = wnd.diamondItem->transform();
        EXPECT_EQ(item->Find("numTxt")->gameObject()->GetComponent<engine::Text>()->text(), songLocked ? "+1" : "+500");
        const std::string sprite = SpriteOf(item->Find("ItemImg")->gameObject()->GetComponent<engine::Image>());
        // One cell announces both kinds of gift, so its icon has to match the text: the song icon
        // goes with "+1" and a different one with "+500". The sprite name is printed if this
        // fails.
        EXPECT_EQ(sprite == "icon_songge", songLocked) << sprite;
        EXPECT_EQ(Unlocked(1003), !songLocked) << "a preview grants nothing";
        wnd.Close();
    }
}

TEST_F(GiveSongWndTest, TheCloseAreaWakesOnlyAfterItsFadeIn) {
    GiveSongWnd& wnd = OpenWnd<GiveSongWnd>();
    auto* listener = EventTriggerListener::Get(wnd.closeRaycast.get());
    // The two waits bracket the end of the fade: still asleep at 3.2 seconds, awake at 3.4. A
    // change to the delay or the fade length has to keep the end inside that gap or move these
    // numbers.
    Seconds(3.2f);
    EXPECT_FALSE(wnd.closeAwake);
    // Before waking there is no click handler at all, so an early tap has nothing to call.
    EXPECT_FALSE(listener->onPointerClick) << "taps before the fade-in ends do nothing";
    Seconds(0.2f);
    EXPECT_TRUE(wnd.closeAwake);
    EXPECT_EQ(wnd.closeRaycast->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    Tap(wnd.closeRaycast.get());
    EXPECT_FALSE(GiveSongWnd::Exist());
}

// Every row sets its own state, locks and current song, so unlike the three openings above these
// rows do not build on each other.
TEST_F(GiveSongWndTest, EachButtonPathReportsAndLeadsOn) {
    struct Case {
        GiveSongState before;
        bool songLeft;
        const char* play;
        const SongData* playSong;  // the song to play afterwards (null: the window only closes)
        int refreshes;             // flights that refresh the bar
    };
    // The expected songs are worked out here, before the loop touches any lock. The preview plays
    // the song following 1001, the granting opening plays the song it has just unlocked, and the
    // diamond gift has no song to play.
    const Case cases[] = {{GiveSongState::Not_Show, true, "play1", GlobalFunc::GetNextSong(Song(1001)), 0},
                          {GiveSongState::Shown, true, "play2", Song(1003), 1},
                          {GiveSongState::Received, false, "play3", nullptr, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.play);
        DataManager::SetGiveSongState(c.before);
        Song(1003)->SetIsUnLock(c.songLeft ? 0 : 1);
        Song(1004)->SetIsUnLock(c.songLeft ? 0 : 1);
        // An earlier row leaves its own song here, and the next song depends on the current one,
        // so it is put back to 1001 each time.
        DataManager::PlaySong = Song(1001);
        const int loads = gameLoads, refreshes = barRefreshes;
        GiveSongWnd& wnd = OpenWnd<GiveSongWnd>();
        // The label follows the outcome: "play" when the tap leads to a song, "receive" when it
        // just closes the window.
        EXPECT_EQ(wnd.btn->mBtnData->localizationKey, c.playSong ? "play" : "receive");
        EXPECT_EQ(wnd.btn->mBtnData->btnType, BtnType::Normal);
        Tap(wnd.btn.get());
        EXPECT_EQ(Param("btn_songrewards", "songplay"), c.play);
        Seconds(2.0f);
        // This is a lower bound, so further refreshes within the two seconds do not fail the test.
        EXPECT_GE(barRefreshes, refreshes + c.refreshes);
        if (c.playSong) {
            EXPECT_EQ(gameLoads, loads + 1);
            EXPECT_EQ(DataManager::PlaySong, c.playSong);
            // On the play path the test closes the window itself before the next row opens it. On
            // the receive path the tap must already have closed it.
            wnd.Close();
        } else {
            EXPECT_EQ(gameLoads, loads);
            EXPECT_FALSE(GiveSongWnd::Exist());
        }
    }
}

// ---- SongRewardWnd, NetworkRewardWnd ----

template <typename T>
class SongRewardTwinsTest : public OffersTest {};
using Twins = testing::Types<SongRewardWnd, NetworkRewardWnd>;
// Each typed test below runs once per window class, so both must offer the same members. The
// fixture is a template, which is why inherited helpers are reached through "this->": without it
// the compiler does not look them up in the dependent base.
TYPED_TEST_SUITE(SongRewardTwinsTest, Twins);

TYPED_TEST(SongRewardTwinsTest, ContinueNeedsTheNetworkAndTheDeclineOpensItsSettings) {
    TypeParam& wnd = OpenWnd<TypeParam>();
    ASSERT_TRUE(TypeParam::Slot().Existing()) << "reachable for the opener";
    // The song is handed over through the slot, the way an opener would do it, and the concrete
    // window must then show it. It has to be set before continue is tapped, because that tap
    // unlocks and plays this song.
    TypeParam::Slot().Existing()->SetSongItem(this->Song(1003));
    EXPECT_EQ(this->CellSong(wnd._songItem.get()), this->Song(1003));

    // Offline comes first, so that the later online tap also shows that the same window and button
    // still work after a refusal.
    engine::Application::SetInternetReachabilityOverride(engine::NetworkReachability::NotReachable);
    this->Tap(wnd.continueBtn.get());
    ASSERT_TRUE(this->LastTracked("click_network_collect"));
    EXPECT_EQ(this->LastTracked("click_network_collect")->properties.at("online"), AnalyticValue{int64_t{0}});
    EXPECT_EQ(this->toasts, std::vector<std::string>{"Network connection failed"});
    EXPECT_TRUE(TypeParam::Exist());
    EXPECT_FALSE(this->Unlocked(1003));

    platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity();
    ASSERT_TRUE(activity);
    // The activity may have been asked before, so the check compares with the count before the
    // tap.
    const int settings = activity->calls("RequestNetworkSet");
    this->Tap(wnd.noThanksRaycaster.get());
    EXPECT_EQ(activity->calls("RequestNetworkSet"), settings + 1);
    EXPECT_TRUE(this->LastTracked("click_network_settings"));
    EXPECT_TRUE(TypeParam::Exist()) << "the decline does not close";

    engine::Application::SetInternetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    this->Tap(wnd.continueBtn.get());
    EXPECT_EQ(this->LastTracked("click_network_collect")->properties.at("online"), AnalyticValue{int64_t{1}});
    EXPECT_TRUE(this->Unlocked(1003));
    // The song starts with a short delay after the tap. The load count of exactly 1 also covers
    // the offline tap, which must not have started anything.
    this->Seconds(0.3f);
    EXPECT_EQ(DataManager::PlaySong, this->Song(1003));
    EXPECT_EQ(this->gameLoads, 1);
    // The override is process-wide. Clearing it keeps the forced network state from leaking into
    // the next test.
    engine::Application::SetInternetReachabilityOverride(std::nullopt);
}

TYPED_TEST(SongRewardTwinsTest, TheCloseAreaAndTheBackKeyClose) {
    // The second pass reopens the window after the first has closed it, so a close that left the
    // slot registered would be caught by the last check.
    for (bool back : {false, true}) {
        TypeParam& wnd = OpenWnd<TypeParam>();
        if (back)
            this->PressBack();
        else
            this->Tap(wnd.closeRaycast.get());
        EXPECT_FALSE(TypeParam::Exist());
        EXPECT_EQ(TypeParam::Slot().Registered(), nullptr);
    }
}

}  // namespace
