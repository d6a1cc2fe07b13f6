// What follows the revive offer: skipping to the next song, the star progress, giving up and the offer's
// analytics.
#include "ReviveWndFixture.h"

#include "data/DataManager.h"
#include "data/SongChoice.h"
#include "data/UILocalization.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/AdsManager.h"
#include "rhythm/RingData.h"
#include "ui/framework/BackWnd.h"
#include "ui/ingame/hud/ComStar.h"
#include "ui/ingame/revive/ReviveWnd.h"

namespace {

using namespace revivetest;

// ---- Skipping to the next song ----

TEST_F(ReviveWndTest, ASkipRewardAfterTheOfferClosedStillLoadsTheNextSong) {
    // The song table has to be in place before the manager is asked for song 1 and before a next
    // song can be chosen from it.
    CopyShipped("Tables/" + SongDataManager::GetTableName() + ".txt");
    SongData* first = SongDataManager::Instance()->GetItem(1);
    ASSERT_TRUE(first);
    DataManager::PlaySong = first;
    // The expected song is worked out while PlaySong is still the first one, by the choice
    // function itself, so the test holds no song id that a table change could outdate.
    SongData* expected = SongChoice::GetNextSongSettle(first);
    ASSERT_TRUE(expected);
    ReviveWnd::Install();
    ReviveWnd& wnd = Open();
    ASSERT_TRUE(wnd.skipBtn);
    // Set before the click that starts the ad. The offer may take up to 7 seconds to close and 3
    // more follow, so the reward of these 480 frames arrives when the window no longer exists.
    Scripted().playFrames = 8 * 60;  // longer than the countdown
    Click(wnd.skipBtn.get());
    UntilClosed(7.0f);
    ASSERT_FALSE(ReviveWnd::Exist());
    // Closing alone must not change the song; the switch comes only with the late reward.
    EXPECT_EQ(DataManager::PlaySong, first);
    Seconds(3.0f);
    EXPECT_EQ(DataManager::PlaySong, expected);
    EXPECT_EQ(Fired("gt_button_play", "method"), "next");
    EXPECT_EQ(Fired("gt_button_play", "btn_position_type"), "song");
}

// ---- Star progress ----

TEST_F(ReviveWndTest, TheStarsStandAtTheirShareOfTheBarAndTheNextPlanetsMarkerWithinThreeStars) {
    // The marker stands over star need - 1, provided that star exists and is not yet reached. Need
    // 2 with one star reached gives index 1; need 2 with two reached gives none, as do need 4,
    // past the third star, and need 0.
    struct Case {
        int need;
        int starsReached;
        int marker;  // the star the marker stands over, -1 for none
    } cases[] = {{2, 1, 1}, {1, 0, 0}, {3, 0, 2}, {2, 2, -1}, {4, 0, -1}, {0, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("need " + std::to_string(c.need) + ", reached " + std::to_string(c.starsReached));
        SetStarsMissing(c.need);
        gamer->starCount = c.starsReached;
        ReviveWnd& wnd = Open();
        // Positions are checked against the live width, so the template's bar may be resized
        // without touching the test.
        const float width = wnd.mProgressBar->rectTransform()->rect().width;
        ASSERT_GT(width, 0.0f);
        for (int i = 0; i < 3; ++i) {
            // Only 80% of the bar stands for the song: a star value of 0.3 sits at 0.3 * 0.8 =
            // 0.24 of the width. Star, mask and marker share this scale and must stay in step.
            const float x = gamer->starValues[static_cast<size_t>(i)] * width * 0.8f;
            EXPECT_FLOAT_EQ(wnd.mStarItemObjLst[static_cast<size_t>(i)]->gameObject()->rectTransform()->anchoredPosition().x, x);
            EXPECT_FLOAT_EQ(wnd.mMaskObjs[static_cast<size_t>(i)]->rectTransform()->anchoredPosition().x, x);
            EXPECT_EQ(wnd.mStarItemObjLst[static_cast<size_t>(i)]->IsAtive(), i == 0) << "the song is half way";
        }
        // Half the song on the same scale as the stars: 0.5 * 0.8 = 0.4.
        EXPECT_FLOAT_EQ(wnd.mProgressBar->GetComponent<e::Slider>()->value(), 0.4f);
        e::Text* tip = Child("tips")->GetComponent<e::Text>();
        EXPECT_EQ(wnd.rewardBox->gameObject()->activeSelf(), c.marker >= 0);
        EXPECT_EQ(wnd.arrow->gameObject()->activeSelf(), c.marker >= 0);
        if (c.marker >= 0) {
            EXPECT_FLOAT_EQ(wnd.arrow->anchoredPosition().x, gamer->starValues[static_cast<size_t>(c.marker)] * width * 0.8f);
            EXPECT_EQ(tip->text(), UILocalization::Name("revive_lv", c.need, UILocalization::Name("planet_two")));
        } else {
            EXPECT_EQ(tip->text(), UILocalization::Name("revive_last_checkpoint")) << "the template's tip";
        }
        // Each case needs an offer opened with its own star counts, so this one is closed and
        // given a frame to go.
        wnd.Close();
        Frames(1);
    }
}

// ---- Giving up ----

TEST_F(ReviveWndTest, GivingUpEndsTheRunAndTheResultsOpenAFrameLater) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "button");
        Opened().clear();
        display.visible = true;
        // The display keeps counting over both rounds, so the check is relative to the count
        // before this offer.
        const int closes = display.closes;
        ReviveWnd& wnd = Open();
        // The key is played by calling the last entry of the callback list, which requires the
        // offer to have put its own there on opening.
        if (backKey) BackWnd::Instance()->BackCallbacks().back()();
        else Click(wnd.btnBack.get());
        EXPECT_EQ(display.closes, closes + 1) << "the run ended at once";
        EXPECT_TRUE(Opened().empty());
        EXPECT_FALSE(ReviveWnd::Exist());
        // The results must not open within the click itself, hence the empty list above; two
        // frames are enough for them to appear.
        Frames(2);
        EXPECT_EQ(Opened(), std::vector<std::string>{"SettlementWndNew2"});
        EXPECT_TRUE(sent.empty()) << "neither a revive nor a restart";
    }
}

// ---- Analytics ----

TEST_F(ReviveWndTest, ThePageEventNamesTheFailingTimeAndTheSong) {
    RingData wrong;
    wrong.OldTime = 41250;
    // A wrong ring's time wins over the ray time, so the first case reports 41250 and not 900.
    // Without a ring the ray time is used, even when it is 0. The negative song id is replaced by
    // mysong in both the id and the name.
    struct Case {
        RingData* wrongRing;
        int rayTime;
        int songId;
        std::string process, songIdText, songName;
    } cases[] = {{&wrong, 900, 7, "41250", "7", "Seven Seas"}, {nullptr, 900, 7, "900", "7", "Seven Seas"},
                 {nullptr, 0, -3, "0", "mysong", "mysong"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.process);
        gamer->SetWrongRingData(c.wrongRing);
        gamer->SetRayTriggerTime(c.rayTime);
        song.SongId = c.songId;
        // No button is touched: opening and closing the offer is enough to send the page event.
        Open().Close();
        EXPECT_EQ(Tracked("page_show", "page"), "revive");
        EXPECT_EQ(Tracked("page_show", "process"), c.process);
        EXPECT_EQ(Tracked("page_show", "songid"), c.songIdText);
        EXPECT_EQ(Tracked("page_show", "songname"), c.songName);
        Frames(1);
    }
}

}  // namespace
