// The results window's timed sequence on the fixed frame step with a scripted interstitial and an injected
// wall clock, the skin queue, and the ways on (next song, replay, home).
#include "SettlementWndNew2Fixture.h"

#include "data/Account.h"
#include "data/DataManager.h"
#include "data/SkinQueueManager.h"
#include "data/tables/LevelManager.h"
#include "engine/ui/Image.h"
#include "game/AdsManager.h"
#include "player/planets/PlatModelController.h"
#include "ui/framework/BackWnd.h"
#include "ui/ingame/results/SettlementWndNew2.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"

namespace {

using namespace settlement2test;

// ---- The sequence ----

TEST_F(SettlementWndNew2Test, HomeAndTheBackKeyWaitForTheSequence) {
    SettlementWndNew2& wnd = Open(2);
    // The last callback on the list is called in place of a press of the back key.
    BackWnd::Instance()->BackCallbacks().back()();
    Click(wnd.Control("backBtn"));
    EXPECT_TRUE(SettlementWndNew2::Exist()) << "ignored while the sequence runs";
    RunSequence();
    EXPECT_FALSE(wnd.backDisable);
    // The same button as before, so only the end of the sequence makes the difference.
    Click(wnd.Control("backBtn"));
    EXPECT_FALSE(SettlementWndNew2::Exist());
    EXPECT_TRUE(WindowRegistry::Exists("SongListWnd"));
}

TEST_F(SettlementWndNew2Test, AnInterstitialHoldsTheSequenceFiveSecondsForTheButtonsAndThirtyAtMost) {
    // Set before Open so that the sequence meets the ad from its start. The manager is shared
    // between tests and TearDown leaves it alone, hence the reset on the last line.
    AdsManager::Instance()->isInInterAd = true;
    SettlementWndNew2& wnd = Open(1);
    for (int second = 0; second < 4; ++second) {
        Seconds(1.0f);
        // Seconds moves game time only, so the wall clock is moved alongside it. After the loop
        // both stand at 4 s.
        now = now.AddSeconds(1.0);
    }
    EXPECT_TRUE(wnd.backDisable) << "4 s of wall clock";
    EXPECT_EQ(Count(sounds, "settlement_star"), 0);
    // 4 + 2 = 6 s of wall clock, past the limit of 5. The game time run next gives the window a
    // chance to notice.
    now = now.AddSeconds(2.0);
    Seconds(1.1f);
    EXPECT_FALSE(wnd.backDisable) << "past 5 s the buttons work while the ad still shows";
    EXPECT_EQ(Count(sounds, "settlement_star"), 0);
    // 6 + 25 = 31 s, past the limit of 30, although the ad is still marked as showing.
    now = now.AddSeconds(25.0);
    Seconds(1.1f);
    // One sound, because the run was opened with one star.
    EXPECT_EQ(Count(sounds, "settlement_star"), 1) << "past 30 s the sequence goes on";
    AdsManager::Instance()->isInInterAd = false;
}

TEST_F(SettlementWndNew2Test, TheSequencePlaysTheResultsSoundsAndEffects) {
    struct Case {
        int stars;
        int starSounds;
        const char* ending;
        bool cheer;
    };
    // One star ends with the same sound as none, and three bring the cheer. Each row expects its
    // ending sound exactly once.
    for (const Case& c : {Case{0, 0, "SettlementFailed", false}, Case{1, 1, "SettlementFailed", false},
                          Case{3, 3, "cheerlevel", true}}) {
        SCOPED_TRACE(c.stars);
        // The list grows over the whole test, so each row starts it empty.
        sounds.clear();
        SettlementWndNew2& wnd = Open(c.stars);
        RunSequence();
        EXPECT_EQ(Count(sounds, "settlement_star"), c.starSounds);
        EXPECT_EQ(Count(sounds, c.ending), 1);
        EXPECT_EQ(wnd.Control("CheerEffect")->activeSelf(), c.cheer);
        for (int i = 0; i < 3; ++i) {
            // Stars fill from index 0: with one star, star_0 is lit and star_1 and star_2 are not.
            EXPECT_EQ(StarLit(wnd, i), i < c.stars) << i;
            const e::Color look = wnd.Control("star_" + std::to_string(i))->GetComponent<e::Image>()->color();
            // Compares two yes-or-no answers. An unlit star may have any colour but kLitStar.
            EXPECT_EQ(look == SettlementWndNew2::kLitStar, i < c.stars) << i;
        }
        EXPECT_EQ(wnd.starList[0].get(), wnd.Control("star_0"));
        // The bottom bar has come up and the first cell previews its song.
        EXPECT_FLOAT_EQ(wnd.Control("Bottom")->rectTransform()->anchoredPosition().y, 222.0f);
        ASSERT_EQ(previewed.size(), 1u);
        EXPECT_EQ(previewed[0], wnd.scroll->GetCellObj(1));
        // The next row again expects exactly one preview.
        previewed.clear();
        wnd.Close();
        Frames(1);
    }
}

TEST_F(SettlementWndNew2Test, TheGuideOpeningLightsNoStarEffectsFliesNoDiamondsAndIsShownOnce) {
    // Has to be 0 before the window opens, since SetUp marks the guide as seen.
    DataManager::SetShowSettleGuide(0);
    SettlementWndNew2& wnd = Open(2);
    EXPECT_TRUE(wnd.currentRunGuide);
    // The opening itself marks the guide as seen, before the sequence has run, so the second
    // opening below gets the plain layout.
    EXPECT_EQ(DataManager::showSettleGuide(), 1);
    EXPECT_TRUE(wnd.Control("PlanetGuide")->activeSelf());
    EXPECT_FLOAT_EQ(wnd.minY, -394.0f);
    EXPECT_FLOAT_EQ(wnd.Top->sizeDelta().y, 918.0f);
    // The guide's panel is 40 taller and sits 20 lower than the plain one below. Position plus
    // half the height is the same for both: -378.71 + 459 and -358.71 + 439 each give 80.29.
    EXPECT_NEAR(wnd.Top->anchoredPosition().y, -378.71f, 0.01f);
    RunSequence();
    EXPECT_FALSE(StarLit(wnd, 0));
    // Only kind 0 is ruled out, so flights of other kinds do not fail the test.
    EXPECT_TRUE(std::none_of(flights.begin(), flights.end(), [](const Flight& f) { return f.kind == 0; }));
    wnd.Close();
    Frames(1);
    SettlementWndNew2& again = Open(2);
    EXPECT_FALSE(again.currentRunGuide);
    EXPECT_FLOAT_EQ(again.Top->sizeDelta().y, 878.0f);
    EXPECT_NEAR(again.Top->anchoredPosition().y, -358.71f, 0.01f);
}

TEST_F(SettlementWndNew2Test, ReachingTheNextPlanetTakesTheLevelRoadAfterTheSequence) {
    // Three more stars make 11, which passes the 10 and sets off the level reward.
    Wallet().SetTotalStar(8);  // the next planet needs 10
    SettlementWndNew2& wnd = Open(3);
    EXPECT_EQ(DataManager::OldExp, 8);
    EXPECT_EQ(DataManager::OldMaxExp, 10);
    EXPECT_EQ(TextOf(wnd, "PlanetCond"), "8/10");
    // Cleared after the opening, so the value found at the end must have been set by the sequence.
    DataManager::CurPlanetId = 0;
    RunSequence();
    EXPECT_EQ(TextOf(wnd, "PlanetCond"), "11/10") << "counted up with every star landed";
    EXPECT_FALSE(wnd.waitPopLevel) << "taken by the level reward";
    EXPECT_EQ(DataManager::CurPlanetId, LevelManager::Instance()->next_level);
    // The level reward takes the place of the song preview that otherwise ends the sequence.
    EXPECT_TRUE(previewed.empty());
}

TEST_F(SettlementWndNew2Test, ThePlanetLightsUpToTheNewShareUnlessItsRepeatCountIsZero) {
    struct Case {
        int repeats, starsBefore;  // the next planet needs 10; the run adds one star
        float before, after;
    };
    // In the first row the share goes from 4/10 to 5/10. In the second the star is still earned,
    // but zero repeats leave the light at 3/10.
    for (const Case& c : {Case{8, 4, 0.4f, 0.5f}, Case{0, 3, 0.3f, 0.3f}}) {
        SCOPED_TRACE(c.repeats);
        DataManager::SetSettleStarTimes(c.repeats);
        // Overwrites the total, so the star earned in the row before does not shift this row's
        // share.
        Wallet().SetTotalStar(c.starsBefore);
        SettlementWndNew2& wnd = Open(1);
        ASSERT_TRUE(wnd.planetModelData && wnd.planetModelData->obj);
        const auto& light = PlatModelController::Instance()->lightMat;
        ASSERT_TRUE(light);
        // Checked before any frame runs, so this is the share the sequence starts from.
        EXPECT_NEAR(light->GetFloat("_Thore"), c.before, 1e-4);
        RunSequence();
        EXPECT_NEAR(light->GetFloat("_Thore"), c.after, 1e-4);
        wnd.Close();
        Frames(1);
    }
}

// ---- The skin queue ----

TEST_F(SettlementWndNew2Test, TheSkinQueueGetsTheGiftOnceAndADiamondWeaponAfterThreeStarResults) {
    SkinQueueManager* queue = SkinQueueManager::Instance();
    while (queue->Count() > 0) {
        SkinQueueManager::SkinData drop;
        queue->Pop(drop);
    }
    // SetUp marks the gift as taken. Here it is pending again, and the window is opened twice to
    // show that it is queued once.
    DataManager::SetIsNewPlayerReward(false);
    Open(1).Close();
    Frames(1);
    Open(1).Close();
    Frames(1);
    ASSERT_EQ(queue->Count(), 1u) << "the gift once";
    SkinQueueManager::SkinData head;
    // GetPop reads the head without removing it, so the gift is still part of the count of 2
    // below.
    queue->GetPop(head);
    EXPECT_EQ(head, SkinQueueManager::SkinData(LevelSkinType::Weapon, 4003, true));
    EXPECT_EQ(DataManager::NewPlayerPoped(), 1);

    // Three is enough for an offer: the opening adds one entry, sets this count back to 0 and
    // counts one offer made.
    DataManager::SetSettleThreedStarCount(3);
    Open(3);
    EXPECT_EQ(queue->Count(), 2u);
    EXPECT_EQ(DataManager::SettleThreedStarCount(), 0);
    EXPECT_EQ(DataManager::SettleThreedStarCountTimes(), 1);
    SettlementWndNew2::Instance()->Close();
    Frames(1);
    // One short of three. The three-star run being opened does not make up for it, so the queue
    // stays at 2.
    DataManager::SetSettleThreedStarCount(2);
    Open(3);
    EXPECT_EQ(queue->Count(), 2u) << "fewer than three passed songs since the last offer";
}

TEST_F(SettlementWndNew2Test, WithTheGiftPendingAndAPlanetWaitingTheLevelRoadGoesFirst) {
    DataManager::SetIsNewPlayerReward(false);
    // 9 + 2 = 11 stars, past the 10 the next planet needs, so the gift and the planet are both
    // waiting when the sequence ends.
    Wallet().SetTotalStar(9);
    DataManager::CurPlanetId = 0;
    SettlementWndNew2& wnd = Open(2);
    ASSERT_EQ(DataManager::NewPlayerPoped(), 1);
    // Counted after the opening, which has already queued the gift. An equal count later shows
    // that the sequence took nothing out.
    const size_t queued = SkinQueueManager::Instance()->Count();
    RunSequence();
    EXPECT_EQ(SkinQueueManager::Instance()->Count(), queued);
    EXPECT_EQ(mLog.Count("SkinADUnlockWnd"), 0) << "no skin window asked for";
    EXPECT_EQ(DataManager::CurPlanetId, LevelManager::Instance()->next_level);
    // The flag is down because the level reward has run, while the gift stays in the queue.
    EXPECT_FALSE(wnd.waitPopLevel);
}

}  // namespace
