// The free-resources window: two ad-paid rewards with independent three-hour cooldowns, and the pick-one offer.
#include <gtest/gtest.h>

#include "RewardsFixture.h"
#include "data/tables/ActorData.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/SongDataManager.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/MaskWnd.h"
#include "ui/rewards/ThreeRewardWnd.h"
#include "ui/widgets/UIResourceBar.h"

using namespace rewardtest;

namespace {

// Gives the window a table with one actor and one song for the pick-one offer, and a fixed clock
// for the cooldowns. The static helpers tell the two looks of a reward button apart: an ad button
// labelled "free", or a countdown. In these tests running frames does not move the cooldown clock;
// AdvanceClock does.
class ThreeRewardWndTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        Write("Tables/ActorData_backup.txt", TableText("Id\tName\tIconImage", {"5001\tactor_5001\ticon_bx"}));
        Write("Tables/SongData_Orvel2.txt", TableText("SongId\tName\tUnlockType", {"1001\tFirst Song\t2"}));
        SetLocalNow(engine::DateTime(2026, 3, 1, 12, 0, 0));
    }
    ThreeRewardWnd& Open() {
        GlobalFunc::OpenWnd<ThreeRewardWnd>();
        EXPECT_TRUE(ThreeRewardWnd::Exist());
        return *ThreeRewardWnd::Instance();
    }
    // Null when the button is not a countdown, and also for a null button, since a dynamic_cast of
    // null gives null.
    static DailyBtnItem* Countdown(ShopBtnItem* button) { return dynamic_cast<DailyBtnItem*>(button); }
    static std::string CountdownText(ShopBtnItem* button) {
        DailyBtnItem* countdown = Countdown(button);
        // Returns a readable placeholder instead of following a null pointer, so a button of the
        // wrong kind fails the text comparison and does not crash the test.
        return countdown && countdown->txt2 ? countdown->txt2->text() : "<no countdown>";
    }
    static bool IsFreeAd(ShopBtnItem* button) {
        // Each pointer is checked before the next is followed, so a missing button or model reads
        // as "not a free ad".
        return button && button->mBtnData && button->mBtnData->btnType == BtnType::Ad &&
               button->mBtnData->localizationKey == "free";
    }
    static bool HiddenPartShown() {
        return Root().ResourceBar()->Control("HideNode")->activeSelf();
    }
};

TEST_F(ThreeRewardWndTest, OnFirstStartBothRewardsAreFreeAdButtons) {
    ThreeRewardWnd& wnd = Open();
    // The two rows differ in placement, reward type and amount. The checks they share stand in the
    // loop.
    struct Case {
        ShopBtnItem* button;
        const char* position;
        const char* positionType;
        const char* amount;
    } cases[] = {{wnd.rewardBtn0.get(), "main_diamond", "diamond", "+1000"},
                 {wnd.rewardBtn1.get(), "main_coin", "coin", "+3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        ASSERT_TRUE(c.button);
        EXPECT_TRUE(IsFreeAd(c.button));
        EXPECT_EQ(c.button->mBtnData->ad_position, c.position);
        EXPECT_EQ(c.button->mBtnData->ad_position_type, c.positionType);
        EXPECT_TRUE(c.button->adSpriteFlag);
        EXPECT_FLOAT_EQ(c.button->defaultScale, 1.6f);
    }
    EXPECT_EQ(wnd.Num1Text->text(), "+1000");
    EXPECT_EQ(wnd.Num2Text->text(), "+3");
    EXPECT_TRUE(wnd.WinStyle().Contains(WindowStyle::ShowResources | WindowStyle::ShowResourcesAfter));
}

TEST_F(ThreeRewardWndTest, TheWindowDimsNothingAndLeavesTheBackKeyToTheWindowUnderneath) {
    // The back window is opened first, so that the baseline already includes whatever it registers
    // itself.
    BackWnd::Instance()->Open();
    const size_t backs = BackWnd::Instance()->BackCallbacks().size();
    ThreeRewardWnd& wnd = Open();
    EXPECT_FALSE(wnd.WinStyle().Contains(WindowStyle::Background));
    EXPECT_EQ(BackWnd::Instance()->BackCallbacks().size(), backs);
    wnd.Close();
    EXPECT_EQ(BackWnd::Instance()->BackCallbacks().size(), backs);
}

TEST_F(ThreeRewardWndTest, ADiamondClaimCreditsAtOnceThenCoolsDownForThreeHours) {
    ThreeRewardWnd& wnd = Open();
    const int64_t claimedAt = UnixNow();
    const int gems = Wallet().Gem();
    Tap(wnd.rewardBtn0.get());
    // Stops at the first step in which the gems change. The checks that follow need that early
    // moment, when the credit is booked but the icons are still flying, the mask is up and the bar
    // has not refreshed.
    ASSERT_TRUE(StepUntil([&] { return Wallet().Gem() != gems; }));
    EXPECT_EQ(Wallet().Gem(), gems + 1000);
    EXPECT_EQ(DataManager::DiamondReceiveLog(), claimedAt);
    EXPECT_EQ(barRefreshes, 0) << "the bar shows the diamonds once the icons are in";
    EXPECT_TRUE(MaskWnd::Exist());
    EXPECT_TRUE(HiddenPartShown());
    // One second covers the flight. Afterwards the bar has refreshed once, the mask is gone and
    // the hidden part of the bar is put away again.
    Seconds(1.0f);
    EXPECT_EQ(barRefreshes, 1);
    EXPECT_FALSE(MaskWnd::Exist());
    EXPECT_FALSE(HiddenPartShown());

    ASSERT_EQ(wnd.rewardBtn0->mBtnData->btnType, BtnType::Time);
    // The button stores the moment the reward is available again, not the time left: claim time
    // plus 3 * 3600 = 10800 seconds.
    EXPECT_EQ(wnd.rewardBtn0->mBtnData->receiveTime, claimedAt + 10800);
    EXPECT_EQ(CountdownText(wnd.rewardBtn0.get()), "03:00:00");
    EXPECT_TRUE(IsFreeAd(wnd.rewardBtn1.get())) << "the revive coins cool down on their own";

    // 10800 - 10799 leaves one second, the last text before the reward returns.
    AdvanceClock(10799);
    Frames(2);
    EXPECT_EQ(CountdownText(wnd.rewardBtn0.get()), "00:00:01");
    AdvanceClock(1);  // T + 10800: available again; the open window turns the button within a second
    // The stored claim decides availability and turns over exactly at 10800 seconds. The button
    // follows on a later tick, so it gets one more second before it is checked.
    EXPECT_EQ(DataManager::TodayReceiveDiamond(), 1);
    AdvanceClock(1);
    Frames(2);
    EXPECT_TRUE(IsFreeAd(wnd.rewardBtn0.get()));
}

TEST_F(ThreeRewardWndTest, AReviveCoinClaimOpensNoMaskAndLeavesTheDiamonds) {
    ThreeRewardWnd& wnd = Open();
    const int coins = DataManager::ResCoin();
    Tap(wnd.rewardBtn1.get());
    // Stops as soon as the coins arrive, while a mask would still be visible if this claim opened
    // one as the diamond claim does.
    ASSERT_TRUE(StepUntil([&] { return DataManager::ResCoin() != coins; }));
    EXPECT_EQ(DataManager::ResCoin(), coins + 3);
    EXPECT_EQ(DataManager::RebornReceiveLog(), UnixNow());
    EXPECT_FALSE(MaskWnd::Exist());
    // The countdown is already in place when the coins are credited, before the icons have landed.
    EXPECT_EQ(wnd.rewardBtn1->mBtnData->btnType, BtnType::Time);
    EXPECT_TRUE(IsFreeAd(wnd.rewardBtn0.get()));
    Seconds(1.0f);
    EXPECT_EQ(barRefreshes, 1);
}

TEST_F(ThreeRewardWndTest, AnAdThatFailsGrantsNothing) {
    ThreeRewardWnd& wnd = Open();
    // With no fill the network has no ad to show, so this is the failure before any ad starts, as
    // opposed to an ad that is skipped.
    Network()->fill = false;
    const int gems = Wallet().Gem();
    Tap(wnd.rewardBtn0.get());
    RunAd();
    EXPECT_EQ(Wallet().Gem(), gems);
    // -1 means that no claim is stored. A failed ad must not start the cooldown, or the player
    // would wait three hours for nothing.
    EXPECT_EQ(DataManager::DiamondReceiveLog(), -1);
    EXPECT_TRUE(IsFreeAd(wnd.rewardBtn0.get()));
}

TEST_F(ThreeRewardWndTest, TheCountdownComesFromTheStoredClaimOnEveryOpening) {
    struct Case {
        int64_t claimedAgo;  // negative: the device clock was set back before the claim
        // The text shows claim time + 10800 - now. For 3600 seconds ago that leaves 7200, or two
        // hours. A claim 600 seconds in the future leaves 11400, shown as 03:10:00 and not cut to
        // three hours.
        const char* shown;
    } cases[] = {{3600, "02:00:00"}, {10799, "00:00:01"}, {-600, "03:10:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claimedAgo);
        // The claim is stored before opening, because the window picks between ad button and
        // countdown while it opens.
        DataManager::SetDiamondReceiveLog(UnixNow() - c.claimedAgo);
        ThreeRewardWnd& wnd = Open();
        Frames(1);
        ASSERT_EQ(wnd.rewardBtn0->mBtnData->btnType, BtnType::Time);
        EXPECT_EQ(wnd.rewardBtn0->mBtnData->receiveTime, UnixNow() - c.claimedAgo + 10800);
        EXPECT_EQ(CountdownText(wnd.rewardBtn0.get()), c.shown);
        wnd.Close();
    }
    DataManager::SetDiamondReceiveLog(UnixNow() - 3600);
    Open().Close();
    // Two seconds pass with the window closed: 10800 - 3600 - 2 = 7198 seconds, or 01:59:58. A
    // countdown kept in the window itself would have missed them.
    AdvanceClock(2);
    ThreeRewardWnd& again = Open();
    Frames(1);
    EXPECT_EQ(CountdownText(again.rewardBtn0.get()), "01:59:58") << "closing and reopening does not restart it";
}

TEST_F(ThreeRewardWndTest, TheOfferGrantsTheTappedRewardAndCloses) {
    ActorData* actor = ActorDataManager::Instance()->GetItem(5001);
    SongData* song = SongDataManager::Instance()->GetItem(1001);
    SignRewardData diamonds;
    diamonds.RewardType = 1;
    diamonds.Amount = 450;
    ASSERT_TRUE(actor && song);

    ThreeRewardWnd& wnd = Open();
    // Three rewards go in but the window has two buttons, so the first two are the ones on offer.
    // Setting the items also turns the buttons from ad rewards into direct choices.
    wnd.SetItemsData({diamonds, actor, song});
    EXPECT_EQ(wnd.Num1Text->text(), "+450");
    EXPECT_EQ(wnd.Num2Text->text(), "Robo");
    const int gems = Wallet().Gem();
    Tap(wnd.rewardBtn0.get());
    // No ad is run between the tap and this check: a choice from the offer is credited at once.
    EXPECT_EQ(Wallet().Gem(), gems + 450);
    EXPECT_FALSE(ThreeRewardWnd::Exist());
    EXPECT_FALSE(actor->IsUnlock());

    ThreeRewardWnd& second = Open();
    // The second time the items are set through the slot, as a caller that knows just the
    // interface would do it.
    GameWindows::ThreeReward.Existing()->SetItemsData({diamonds, actor, song});
    Tap(second.rewardBtn1.get());
    EXPECT_TRUE(actor->IsUnlock());
    // Taking an actor also selects it, so the reward is in use straight away.
    EXPECT_EQ(DataManager::SelectedPlayerId(), 5001);
    EXPECT_FALSE(ThreeRewardWnd::Exist());
    EXPECT_EQ(Wallet().Gem(), gems + 450) << "only the tapped reward";
}

TEST_F(ThreeRewardWndTest, TheWholeOfferAdGrantsEveryOfferedReward) {
    SongData* song = SongDataManager::Instance()->GetItem(1001);
    SignRewardData diamonds;
    diamonds.RewardType = 1;
    diamonds.Amount = 420;
    ThreeRewardWnd& wnd = Open();
    // The same diamonds stand in the first and third place on purpose. If the third were granted
    // too, the gain would be 840 instead of 420.
    wnd.SetItemsData({diamonds, song, diamonds});
    const int gems = Wallet().Gem();
    // Called directly, since it is the whole-offer path and not one of the two reward buttons. It
    // asks for the ad; the grants follow once RunAd has finished it.
    wnd.OnReceiveAll();
    EXPECT_EQ(AdsManager::Instance()->currentAdPosition, "three");
    RunAd();
    EXPECT_EQ(Wallet().Gem(), gems + 420) << "the first two rows only: the third is never offered";
    EXPECT_TRUE(song->IsUnLock());
    EXPECT_EQ(DataManager::PlaySong, song);
}

}  // namespace
