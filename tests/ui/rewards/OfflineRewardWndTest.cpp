// The offline reward window: started once, then the gathered diamonds taken once or three times by an ad,
// credited at the take.
#include <gtest/gtest.h>

#include "RewardFlowFixture.h"
#include "data/UILocalization.h"
#include "engine/core/Scene.h"
#include "ui/rewards/OfflineRewardWnd.h"

using namespace rewardtest;

namespace {

class OfflineRewardWndTest : public RewardFlowTest {
protected:
    // The window is opened by its name and not by its class, so the name has to be known to
    // OpenWnd.
    OfflineRewardWnd& Open() {
        GlobalFunc::OpenWnd("OfflineRewardWnd");
        EXPECT_TRUE(OfflineRewardWnd::Exist());
        return *OfflineRewardWnd::Instance();
    }
    // Reads the text of the button's "txt" child. A missing button, child or text gives "<no
    // label>", so a comparison fails with a readable value and not with a null access.
    static std::string Label(const engine::GameObject* button) {
        const engine::Transform* txt = button ? button->transform()->Find("txt") : nullptr;
        const auto* text = txt ? txt->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<no label>";
    }
    // Puts the player past the start, with diamonds waiting. Without the started flag the window
    // would offer the start button in place of the two takes.
    void Started(int gathered) {
        DataManager::SetIsStartOffline(1);
        DataManager::SetOfflineDiamond(gathered);
    }
};

TEST_F(OfflineRewardWndTest, TheFirstOpeningOffersTheStartAndTheNextOneTheGatheredDiamonds) {
    SetLocalNow(engine::DateTime(2026, 6, 1, 9, 30, 0));
    OfflineRewardWnd& first = Open();
    EXPECT_TRUE(Shown(first.btn2.get()));
    EXPECT_FALSE(Shown(first.btn0.get()));
    EXPECT_FALSE(Shown(first.btn1.get()));
    EXPECT_EQ(first.tipsTxt->text(), UILocalization::Name("earn_rewards_offline"));
    EXPECT_EQ(first.btn2->mBtnData->localizationKey, "start");
    // The two effects follow the state: before the start EFFJia is on and Effdian is off.
    EXPECT_TRUE(Shown(first.Control("EFFJia")));
    EXPECT_FALSE(Shown(first.Control("Effdian")));

    Tap(first.btn2.get());
    EXPECT_FALSE(OfflineRewardWnd::Exist()) << "the start closes the window";
    EXPECT_EQ(DataManager::IsStartOffline(), 1);
    // The start also sets the heartbeat to the current time, from which the gathering below
    // measures.
    EXPECT_EQ(DataManager::LastHeartbeatTime(), engine::DateTime::Now());

    // This is 440 seconds, or seven full minutes and 20 seconds. The window then reports +7, so
    // the unfinished minute adds nothing.
    AdvanceClock(7 * 60 + 20);
    // The clock alone adds no diamonds; this call turns the time since the heartbeat into the
    // stored amount the window reads.
    GlobalFunc::GatherOfflineReward();
    OfflineRewardWnd& second = Open();
    EXPECT_FALSE(Shown(second.btn2.get()));
    EXPECT_TRUE(Shown(second.btn0.get()));
    EXPECT_TRUE(Shown(second.btn1.get()));
    EXPECT_EQ(second.tipsTxt->text(), UILocalization::Name("diamonds") + " +7");
}

TEST_F(OfflineRewardWndTest, ATakeIsCreditedAtOnceAndTheIconsOnlyShowIt) {
    struct Case {
        int gathered;
        bool byAd;
        int paid;
    } cases[] = {{120, false, 120}, {120, true, 360}, {0, false, 0}, {0, true, 0}, {180, true, 540}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gathered << (c.byAd ? " by ad" : ""));
        Started(c.gathered);
        OfflineRewardWnd& wnd = Open();
        EXPECT_EQ(Label(wnd.btn0.get()), "+" + std::to_string(c.gathered));
        EXPECT_EQ(Label(wnd.btn1.get()), "+" + std::to_string(3 * c.gathered));
        // The balance and the refresh count run on from case to case, so each case compares with
        // its own starting values.
        const int gems = Wallet().Gem();
        const int refreshes = barRefreshes;
        Tap(c.byAd ? wnd.btn1.get() : wnd.btn0.get());
        if (c.byAd) {
            EXPECT_EQ(Wallet().Gem(), gems) << "nothing before the ad pays";
            RunAd();
        }
        EXPECT_EQ(Wallet().Gem(), gems + c.paid);
        // The stored amount is emptied at the take, before the icons land, so opening the window
        // again cannot pay it twice.
        EXPECT_EQ(DataManager::OfflineDiamond(), 0);
        EXPECT_FALSE(OfflineRewardWnd::Exist());
        Seconds(2.0f);
        // The count goes up by exactly one per take, also when 0 diamonds were taken.
        EXPECT_EQ(barRefreshes, refreshes + 1) << "the last icon refreshes the bar";
        EXPECT_EQ(Wallet().Gem(), gems + c.paid) << "the landing pays nothing more";
    }
}

TEST_F(OfflineRewardWndTest, AnAdTakeSurvivesASceneChangeBeforeTheIconsLand) {
    Started(120);
    const int gems = Wallet().Gem();
    Tap(Open().btn1.get());
    RunAd();
    ASSERT_FALSE(OfflineRewardWnd::Exist());
    // The scene changes while the icons are still on their way. The 360 must be there already,
    // since a credit tied to the landing could be lost with the old scene.
    engine::SceneManager::LoadScene("Game");
    Frames(2);
    EXPECT_EQ(Wallet().Gem(), gems + 360);
    // This gives anything still pending the time to run, and it must not pay a second time.
    Seconds(2.0f);
    EXPECT_EQ(Wallet().Gem(), gems + 360);
    EXPECT_EQ(Label(Open().btn0.get()), "+0") << "paid once: nothing stays stored";
}

TEST_F(OfflineRewardWndTest, AnAdThatDoesNotPayLeavesTheWindowAndTheDiamonds) {
    Started(45);
    // The video is skipped, so it ends without a reward.
    network->outcome = ScriptedAdNetwork::Outcome::Skip;
    const int gems = Wallet().Gem();
    OfflineRewardWnd& wnd = Open();
    Tap(wnd.btn1.get());
    RunAd();
    EXPECT_TRUE(OfflineRewardWnd::Exist());
    // The stored diamonds are cleared only by a take that pays, so all 45 are still there for the
    // plain button afterwards.
    EXPECT_EQ(DataManager::OfflineDiamond(), 45);
    EXPECT_EQ(Wallet().Gem(), gems);
    Tap(wnd.btn0.get());
    EXPECT_EQ(Wallet().Gem(), gems + 45) << "the plain take still works";
}

}  // namespace
