// The song unlock offers: the one-ad offer for a song the player cannot pay, and the all-songs reward.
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

// ---- NotEnoughDiamondWnd ----

class NotEnoughDiamondWndTest : public OffersTest {
protected:
    // Opens the offer and sets the song in the open callback, when Instance() already points at
    // the window. The id is captured by value, so the callback does not depend on this call's
    // frame.
    NotEnoughDiamondWnd& Offer(int songId) {
        GlobalFunc::OpenWnd<NotEnoughDiamondWnd>([songId] { NotEnoughDiamondWnd::Instance()->SetSongItem(Song(songId)); });
        EXPECT_TRUE(NotEnoughDiamondWnd::Exist());
        return *NotEnoughDiamondWnd::Instance();
    }
};

// The same offer gets two ads in a row, first skipped and then paid. This shows that a skipped ad
// leaves the button usable.
TEST_F(NotEnoughDiamondWndTest, OneRewardedAdUnlocksAndPlaysTheSong) {
    NotEnoughDiamondWnd& wnd = Offer(1004);
    EXPECT_EQ(Param("show_nodiamonds", "sid"), "1004");
    ASSERT_TRUE(wnd.continueBtn);
    const BtnData& model = *wnd.continueBtn->mBtnData;
    EXPECT_EQ(model.btnType, BtnType::Ad);
    EXPECT_EQ(model.localizationKey, "continue");
    EXPECT_TRUE(model.IsSong);
    EXPECT_EQ(wnd.continueBtn->AdReason(model), AdType::UnlockSong);

    Network()->outcome = ScriptedAdNetwork::Outcome::Skip;
    Tap(wnd.continueBtn.get());
    // The tap is reported before the ad has run, so this event counts attempts. A paid result
    // shows up separately as adv_show_success.
    EXPECT_EQ(Param("btn_nodiamonds_adunlock", "sid"), "1004");
    RunAd();
    EXPECT_TRUE(wnd.Visible()) << "an unpaid ad leaves the offer up";
    EXPECT_FALSE(Unlocked(1004));
    EXPECT_EQ(EventCount("adv_show_success"), 0);

    Network()->outcome = ScriptedAdNetwork::Outcome::Reward;
    Tap(wnd.continueBtn.get());
    RunAd();
    EXPECT_FALSE(wnd.Visible());
    // The window object survives the payment. Callers that want to know whether the offer is on
    // screen have to ask Visible(), since Exist() stays true.
    EXPECT_TRUE(NotEnoughDiamondWnd::Exist()) << "hidden, not closed";
    EXPECT_TRUE(Unlocked(1004));
    EXPECT_EQ(Param("adv_show_success", "ad_position"), "nodiamonds_song_1004");
    const auto* success = LastEvent("adv_show_success");
    ASSERT_TRUE(success);
    // The raw parameters are searched because the kind of value matters here, not just its text:
    // it has to be the 32-bit number 1004 and not the string "1004".
    const auto type = std::find_if(success->params.begin(), success->params.end(),
                                   [](const auto& p) { return p.first == "ad_position_type"; });
    ASSERT_NE(type, success->params.end());
    EXPECT_EQ(type->second, platform::AnalyticsValue{int32_t{1004}}) << "the id as a number";
    Seconds(0.3f);
    EXPECT_EQ(DataManager::PlaySong, Song(1004));
    EXPECT_EQ(gameLoads, 1);
}

TEST_F(NotEnoughDiamondWndTest, HiddenItLetsTheBackKeyThroughAndReopensWithTheNewSong) {
    // A second window lies underneath to receive the back key. Without it nothing would show
    // whether the hidden offer still swallows the key.
    SongRewardWnd& below = OpenWnd<SongRewardWnd>();
    NotEnoughDiamondWnd& wnd = Offer(1004);
    // Kept to compare addresses after the reopening: an equal pointer means the set-up did not
    // build a second button.
    ButtonItem* button = wnd.continueBtn.get();
    PressBack();
    EXPECT_FALSE(wnd.Visible()) << "the back key hides the offer";
    EXPECT_TRUE(SongRewardWnd::Exist());

    PressBack();
    EXPECT_FALSE(SongRewardWnd::Exist()) << "with the offer hidden the key reaches the window below";
    (void)below;

    NotEnoughDiamondWnd& again = Offer(1003);
    EXPECT_EQ(&again, &wnd) << "the same window is shown again";
    EXPECT_TRUE(again.Visible());
    EXPECT_EQ(again.continueBtn.get(), button) << "no second set-up";
    EXPECT_EQ(CellSong(again._songItem.get()), Song(1003));
    // Setting a new song must replace the old cell. If it were only added, two cells would lie on
    // top of each other after the second offer.
    EXPECT_EQ(again._songItem->transform()->childCount(), 1) << "one song cell";
    // One event for each of the two offers, so showing the hidden window again is reported like a
    // first showing.
    EXPECT_EQ(EventCount("show_nodiamonds"), 2);
    Tap(again.noThanksRaycaster.get());
    EXPECT_FALSE(again.Visible());
    // Opened a third time, now without a callback. The decline hid the window and gave up the back
    // key, and showing it has to claim the key again.
    GlobalFunc::OpenWnd<NotEnoughDiamondWnd>();
    PressBack();
    EXPECT_FALSE(again.Visible()) << "shown again, the key is the offer's again";
}

// ---- AllSongUnlockWnd ----

class AllSongUnlockWndTest : public OffersTest {
protected:
    void SetUp() override {
        OffersTest::SetUp();
        // A table with the single mission 1001, which has one step, is enough for the mission
        // window that these tests open beside the reward.
        Write("Tables/MissionData.txt",
              TableText("ID\tTargetNum\tRewardType\tRewardID\tRewardAmount\tRewardLocalization\tMissionLocalization",
                        {"1001\t3\t10\t0\t1\tmission_reward_all_songs\tmission_1001"}));
        // Counts the refresh messages. The lambda holds this fixture's pointer, so the token is
        // kept to remove the listener before the fixture goes away.
        mToken = engine::Messenger::AddListener("UpdateMission", [this](const std::any&) { ++updates; });
    }
    void TearDown() override {
        // Removed before the base class tears down, so that no message sent during the teardown
        // reaches the counter.
        engine::Messenger::RemoveListener("UpdateMission", mToken);
        OffersTest::TearDown();
    }
    int updates = 0;
    int mToken = 0;
};

TEST_F(AllSongUnlockWndTest, TheButtonPlaysTheFirstSongThatWasStillLocked) {
    OpenWnd<XmasMissionWnd>();
    AllSongUnlockWnd& wnd = OpenWnd<AllSongUnlockWnd>();
    // Opening the window unlocks every song, so the first locked one has to be remembered
    // beforehand. Looked up afterwards it would be null and the button would have nothing to play.
    EXPECT_EQ(wnd.nextSong, Song(1003)) << "taken before the unlocking";
    for (int id : {1001, 1003, 1004}) EXPECT_TRUE(Unlocked(id)) << id;
    EXPECT_EQ(wnd.nextBtn->mBtnData->localizationKey, "next");
    Tap(wnd.nextBtn.get());
    EXPECT_FALSE(AllSongUnlockWnd::Exist());
    EXPECT_EQ(EventCount("btn_xmas_next"), 1);
    EXPECT_EQ(updates, 1) << "the missions refresh when it closes";
    EXPECT_TRUE(XmasMissionWnd::Exist()) << "from the song list the mission window stays";
    Seconds(0.3f);
    EXPECT_EQ(DataManager::PlaySong, Song(1003));
    EXPECT_EQ(gameLoads, 1);
}

TEST_F(AllSongUnlockWndTest, FromTheResultsItGoesHomeAndClosesTheMissions) {
    int homes = 0;
    // The hook is static and the lambda refers to a local counter. It is therefore cleared right
    // after the tap, before the counter goes out of scope.
    AllSongUnlockWnd::ResultsHome = [&homes] { ++homes; };
    OpenWnd<XmasMissionWnd>();
    // The mission window counts as opened from the song list unless told otherwise, as the test
    // above relies on. This switches it to the path that leads home.
    GameWindows::XmasMission.Existing()->SetFromSongList(false);
    Tap(OpenWnd<AllSongUnlockWnd>().nextBtn.get());
    AllSongUnlockWnd::ResultsHome = nullptr;
    EXPECT_EQ(homes, 1);
    EXPECT_FALSE(XmasMissionWnd::Exist());
    EXPECT_FALSE(AllSongUnlockWnd::Exist());
    Seconds(0.3f);
    // The home path must not also start the remembered song, although the opening did find one.
    EXPECT_EQ(gameLoads, 0);
}

TEST_F(AllSongUnlockWndTest, ClosingReportsAndWithNothingLockedTheButtonOnlyCloses) {
    for (bool back : {false, true}) {
        // The first pass unlocks all songs, and that is what the second half of the test needs: by
        // then nothing is locked.
        AllSongUnlockWnd& wnd = OpenWnd<AllSongUnlockWnd>();
        if (back)
            PressBack();
        else
            Tap(wnd.closeRaycast.get());
        EXPECT_FALSE(AllSongUnlockWnd::Exist());
    }
    EXPECT_EQ(EventCount("btn_xmas_quit2"), 2);
    EXPECT_EQ(updates, 2);

    OpenWnd<XmasMissionWnd>();
    AllSongUnlockWnd& wnd = OpenWnd<AllSongUnlockWnd>();
    EXPECT_EQ(wnd.nextSong, nullptr) << "every song was unlocked already";
    Tap(wnd.nextBtn.get());
    EXPECT_FALSE(AllSongUnlockWnd::Exist());
    // The button reports its tap even when there is no song to go on to.
    EXPECT_EQ(EventCount("btn_xmas_next"), 1);
    Seconds(0.3f);
    EXPECT_EQ(gameLoads, 0);
}

}  // namespace
