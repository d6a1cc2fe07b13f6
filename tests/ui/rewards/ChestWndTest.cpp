// The chest window: prizes drawn per key with the jackpot's rate list, keys refilled by an ad, the ways out.
#include <gtest/gtest.h>

#include <numeric>

#include "RewardsFixture.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ChestData.h"
#include "data/tables/ChestDataManager.h"
#include "data/tables/SceneDataManager.h"
#include "ui/rewards/ChestWnd.h"
#include "ui/rewards/GetRewardWnd.h"

using namespace rewardtest;

namespace {

// One rate for each of the nine rows Prizes writes by default. The test that uses it opens the
// window without picking, so no draw depends on these values.
constexpr const char* kNine100 = "100,100,100,100,100,100,100,100,100";

class ChestWndTest : public RewardsTest {
protected:
    // Both rate lists are 0,0,100 and so on, so the third pick is the first that can win, and it
    // does so whichever of the two lists the window reads. Three keys are exactly enough to reach
    // that pick.
    void SetUp() override {
        RewardsTest::SetUp();
        Write("Tables/ActorData_backup.txt",
              TableText("Id\tName\tIconImage", {"3001\ta\ticon_bx", "3002\tb\ticon_bx", "3003\tc\ticon_bx"}));
        // Scene 2009 is the target of the scene prize (reward type 4) in the test on revive coins
        // and scenes.
        Write("Tables/SceneData_random.txt", TableText("Id\tName\tNameToView\tIconNameSpecial", {"2009\tmoon\tMoon\ticon_bx"}));
        Prizes("0,0,100,100,100,100,100,100,100", "0,0,100,100,100,100,100,100,100");
        Wallet().SetChestKeyNum(3);
    }
    // Eight diamond prizes (10, 20, ... 80) and the jackpot character 3001 with these rate lists.
    void Prizes(const std::string& rate, const std::string& firstRate, const std::vector<std::string>& others = {}) {
        // A non-empty `others` replaces the eight diamond rows, while the jackpot row is added in
        // both cases. Two other rows therefore make three chests, and none given make nine.
        std::vector<std::string> rows = others;
        // The ordinary rows leave both rate columns empty, and IsJackpot relies on that. For i = 3
        // the row is ID 3, type 1, 30 diamonds.
        if (rows.empty())
            for (int i = 1; i <= 8; ++i) rows.push_back(std::to_string(i) + "\t1\t0\t" + std::to_string(i * 10) + "\t\t\t0");
        // The last column, 500, is the number of diamonds paid instead when no character is left
        // to offer.
        rows.push_back("9\t3\t3001\t1\t" + rate + "\t" + firstRate + "\t500");
        Rewrite("Tables/ChestData.txt",
              TableText("ID\tRewardType\tRewardID\tAmount\tRate\tFirstSpecialRate\tInsteadAmount", rows));
        // The manager has to read the table just written, so that a test can call Prizes again
        // after SetUp with other rates.
        ChestDataManager::Instance()->Reload();
    }
    // The check is an EXPECT because a fatal ASSERT returns void and cannot be used in a function
    // that returns a reference.
    ChestWnd& Open() {
        GlobalFunc::OpenWnd<ChestWnd>();
        EXPECT_TRUE(ChestWnd::Exist());
        return *ChestWnd::Instance();
    }
    // Picks the next closed chest; the row it opened on (null when it stayed closed).
    ChestData* Pick(ChestWnd& wnd) {
        // Cells are tried in list order, so a chest that refused to open is the first one tapped
        // again by the next call.
        for (const auto& ref : wnd.chests)
            if (ChestItem* cell = ref.get(); cell && cell->isLocked) {
                Tap(cell->gameObject());
                // A cell still locked after the tap means the window refused the pick, for example
                // without a key. That is a valid result, so null comes back without a test
                // failure.
                return cell->isLocked ? nullptr : static_cast<ChestData*>(cell->mRewardData);
            }
        ADD_FAILURE() << "no closed chest left";
        return nullptr;
    }
    // Visibility is read from the button's parent object, not from the button itself.
    static bool AdShown(ChestWnd& wnd) { return Shown(wnd.adBtn->transform()->parent()->gameObject()); }
    static int Lights(ChestWnd& wnd) {
        int on = 0;
        // The && binds tighter than the conditional, so a missing light counts as 0, as one that
        // is off does.
        for (const auto& light : wnd.keyList) on += light && light->IsAtive() ? 1 : 0;
        return on;
    }
    // The jackpot is recognised by its non-empty rate list, not by its reward type, and a null row
    // counts as no jackpot.
    static bool IsJackpot(const ChestData* row) { return row && !row->Rate.empty(); }
};

// The default lists give 0, 0, 100 for picks one to three. Entries four to six are 100 as well, so
// the picks after the refill prove that a jackpot already taken outweighs its rate.
TEST_F(ChestWndTest, TheRateListMakesTheThirdPickTheJackpotAndNoLaterOne) {
    ChestWnd& wnd = Open();
    ASSERT_EQ(wnd.chests.size(), 9u);
    EXPECT_FALSE(IsJackpot(Pick(wnd)));
    EXPECT_FALSE(IsJackpot(Pick(wnd)));
    ChestData* third = Pick(wnd);
    ASSERT_TRUE(IsJackpot(third));
    EXPECT_TRUE(ActorDataManager::Instance()->GetItem(3001)->IsUnlock()) << "credited when taken";
    // The credit comes first and the pop-up follows after a delay, so at this point the character
    // is unlocked while no window is open yet. The 0.6 seconds below cover the delay.
    EXPECT_FALSE(GetRewardWnd::Exist());
    Seconds(0.6f);
    ASSERT_TRUE(GetRewardWnd::Exist());
    // This compares addresses: the pop-up must refer to the very row the chest opened on.
    EXPECT_EQ(GetRewardWnd::Instance()->sData, third);
    GetRewardWnd::Instance()->Close();

    // The handler is called directly, with neither a tap nor RunAd, to reach the state after a
    // watched ad. The first three picks used up all the keys.
    wnd.ClickAdBtn();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(IsJackpot(Pick(wnd))) << "one jackpot per opening, rate 100 or not";
}

TEST_F(ChestWndTest, ThreeKeysThenTheAdThenAfterNinePicksTheNextButton) {
    // With every rate 0 the jackpot never comes. Nine picks then draw from eight diamond rows, so
    // at least one row comes up twice and ordinary prizes must be repeatable.
    Prizes("0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0");
    ChestWnd& wnd = Open();
    EXPECT_TRUE(Shown(wnd.choosetTips.get()));
    EXPECT_EQ(Lights(wnd), 3);
    // The expected balance is summed from the rows really drawn, because the draw is random and no
    // fixed total would hold.
    int gems = Wallet().Gem();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < 3; ++i) {
            ChestData* row = Pick(wnd);
            ASSERT_TRUE(row);
            gems += row->Amount;
            // One light goes out per key spent: 2, 1 and 0 are left after the three picks of a
            // round.
            EXPECT_EQ(Lights(wnd), 2 - i);
        }
        EXPECT_EQ(Wallet().Gem(), gems);
        // After the third round all nine chests are open, so no ad is offered. The state of that
        // end is checked below the loop.
        if (round == 2) break;
        EXPECT_FALSE(Shown(wnd.choosetTips.get()));
        EXPECT_TRUE(AdShown(wnd));
        // The keys are used up, so this tap opens nothing and only adds a toast: one in total
        // after round 0, two after round 1. The chest stays closed for the next round.
        Pick(wnd);
        EXPECT_EQ(toasts.size(), 1u + static_cast<size_t>(round)) << "a pick without a key";
        EXPECT_EQ(Wallet().ChestKeyNum(), 0);
        Tap(wnd.adBtn.get());
        RunAd();
        EXPECT_TRUE(wnd.isWatchAd);
        EXPECT_EQ(Wallet().ChestKeyNum(), 3);
        EXPECT_TRUE(Shown(wnd.choosetTips.get()));
        EXPECT_FALSE(AdShown(wnd));
    }
    EXPECT_EQ(toasts.front(), "Need a key");
    EXPECT_TRUE(Shown(wnd.nextBtn.get()));
    EXPECT_FALSE(AdShown(wnd));
    EXPECT_FALSE(Shown(wnd.choosetTips.get()));
    // The icons need time to land; the wallet was already checked without waiting for them.
    Seconds(2.0f);
    EXPECT_EQ(barRefreshes, 9) << "the diamonds of each pick flew to the bar";
}

// The replacement is chosen while the window opens, so each case sets the owned characters first
// and then reads jackpotData without any pick.
TEST_F(ChestWndTest, AnOwnedJackpotCharacterIsReplaced) {
    struct Case {
        std::vector<int> owned;
        int type;
        int id;
        int amount;
        const char* picture;  // nullptr: the template's
    } cases[] = {
        {{3001}, 3, 3003, 1, nullptr},                   // 3002 is never offered
        {{3001, 3003}, 1, 3001, 500, "icon_Diamonds3"},  // every other character owned: diamonds
        {{}, 3, 3001, 1, nullptr},
    };
    for (const Case& c : cases) {
        // The sizes 1, 2 and 0 differ, so the trace tells which case failed.
        SCOPED_TRACE(c.owned.size());
        // The table is loaded anew for each case, so nothing done to the jackpot row in one case
        // can reach the next.
        Prizes(kNine100, kNine100);
        // All three characters are locked again first, since the unlock states set by the case
        // before would otherwise remain.
        for (int id : {3001, 3002, 3003}) ActorDataManager::Instance()->GetItem(id)->SetIsUnlock(0);
        for (int id : c.owned) ActorDataManager::Instance()->GetItem(id)->SetIsUnlock(1);
        ChestWnd& wnd = Open();
        ASSERT_TRUE(wnd.jackpotData);
        EXPECT_EQ(wnd.jackpotData->RewardType, c.type);
        EXPECT_EQ(wnd.jackpotData->RewardID, c.id);
        EXPECT_EQ(wnd.jackpotData->Amount, c.amount);
        if (c.picture) {
            EXPECT_EQ(SpriteOf(wnd.jackPotImg.get()), c.picture);
            EXPECT_EQ(wnd.jackPotImg->GetComponentInChildren<engine::Text>(true)->text(), "×500");
        } else {
            EXPECT_EQ(SpriteOf(wnd.jackPotImg.get()), "img_zdyfm2");
        }
        wnd.Close();
    }
}

TEST_F(ChestWndTest, TheFirstOpeningReadsTheFirstTimeRates) {
    // The first list is the regular one and the second is for the first opening. The text "5,x, 7"
    // becomes 5, 0, 7: the unreadable piece turns into 0 but keeps its place, so later rates stay
    // with their picks, and the blank before 7 does no harm.
    Prizes("5,x, 7", "100,0");
    ChestWnd& first = Open();
    EXPECT_EQ(first.jackpotRates, (std::vector<float>{100, 0}));
    first.Close();
    // Only the second opening reads the regular list, so the order of the two openings matters
    // here.
    EXPECT_EQ(Open().jackpotRates, (std::vector<float>{5, 0, 7})) << "a piece that is no number never wins";
}

TEST_F(ChestWndTest, BackgroundAndBackKeyGiveUpTheKeysNextAndDeclineKeepThem) {
    enum Way { Background, BackKey, Next, Decline };
    struct Case {
        Way way;
        // The number of keys expected after closing, out of the 2 set before each opening.
        int keys;
    } cases[] = {{Background, 0}, {BackKey, 0}, {Next, 2}, {Decline, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        Wallet().SetChestKeyNum(2);
        ChestWnd& wnd = Open();
        switch (c.way) {
            case Background: Tap(wnd.closeBtn.get()); break;
            // The newest handler on the stack belongs to the window just opened, so running it
            // acts as the back key.
            case BackKey: BackWnd::Instance()->BackCallbacks().back()(); break;
            // This is clicked directly because no chest has been opened here; the button is
            // offered after nine picks.
            case Next: wnd.nextBtn->Click(); break;
            case Decline: Tap(wnd.noThanksBtn.get()); break;
        }
        EXPECT_FALSE(ChestWnd::Exist());
        EXPECT_EQ(Wallet().ChestKeyNum(), c.keys);
    }
}

TEST_F(ChestWndTest, DecliningAsksForANativeOnlyInterstitialUnlessAnAdWasWatched) {
    // A reference to the live list, so the later size check also sees requests made after this
    // line.
    auto& requests = AdsManager::Instance()->interstitialRequests;
    Tap(Open().noThanksBtn.get());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].type, AdType::ShowInts);
    EXPECT_TRUE(requests[0].onlyNative);
    EXPECT_TRUE(requests[0].openBeforeAdiWnd);

    ChestWnd& watched = Open();
    watched.ClickAdBtn();
    Tap(watched.noThanksBtn.get());
    // The count is still 1: the second decline added nothing because an ad was watched in that
    // window.
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(ChestWndTest, TheAdPlacementNamesTheWindowUnderneath) {
    EXPECT_EQ(Open().adBtn->mBtnData->ad_position, "_key");
    // The window is closed so that the next opening builds the placement again, this time with
    // another window underneath.
    ChestWnd::Instance()->Close();
    chrometest::PlainWnd::Instance()->Open();
    EXPECT_EQ(Open().adBtn->mBtnData->ad_position, "PlainWnd_key");
    // The type stays "key" without the window's name; only the position carries the prefix.
    EXPECT_EQ(ChestWnd::Instance()->adBtn->mBtnData->ad_position_type, "key");
}

TEST_F(ChestWndTest, AFollowUpIsSkippedWhenTheWindowClosedFirst) {
    const int gems = Wallet().Gem();
    ChestWnd& wnd = Open();
    // The rows are read again after the window has closed, so they must outlive it.
    ChestData* first = Pick(wnd);
    ChestData* second = Pick(wnd);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(IsJackpot(Pick(wnd)));
    // No time passes between the third pick and this call, so the pop-up and the flying icons are
    // all still pending. Two seconds are well beyond the pop-up's delay, and none of them may run.
    wnd.CloseWnd();
    Seconds(2.0f);
    EXPECT_FALSE(GetRewardWnd::Exist());
    EXPECT_EQ(barRefreshes, 0) << "no icons flew";
    // The jackpot is a character and adds no diamonds, so only the first two rows count.
    EXPECT_EQ(Wallet().Gem(), gems + first->Amount + second->Amount) << "the prizes were credited at once";
    EXPECT_TRUE(ActorDataManager::Instance()->GetItem(3001)->IsUnlock());
}

TEST_F(ChestWndTest, ReviveCoinAndScenePrizesAreGranted) {
    // Zero rates keep the jackpot out, leaving two revive coins (type 2) and scene 2009 (type 4)
    // as the only prizes.
    Prizes("0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0",
           {"1\t2\t0\t2\t\t\t0", "2\t4\t2009\t1\t\t\t0"});
    ChestWnd& wnd = Open();
    ASSERT_EQ(wnd.chests.size(), 3u);
    const int coins = DataManager::ResCoin();
    int won = 0;
    bool scene = false;
    // Prizes can repeat, so the expectation is gathered from the draws. Coins, coins, scene gives
    // won = 4 and an unlocked scene; three times coins gives won = 6 and the scene must stay
    // locked.
    for (int i = 0; i < 3; ++i) {
        ChestData* row = Pick(wnd);
        ASSERT_TRUE(row);
        if (row->RewardType == 2) won += row->Amount;
        scene = scene || row->RewardType == 4;
    }
    EXPECT_EQ(DataManager::ResCoin(), coins + won);
    EXPECT_EQ(SceneDataManager::Instance()->GetItem(2009)->IsUnlock(), scene);
}

TEST_F(ChestWndTest, APickWithNothingToDrawSpendsNoKey) {
    // Prizes cannot write this table, because an empty list of others makes it add the eight
    // diamond rows.
    Rewrite("Tables/ChestData.txt", TableText("ID\tRewardType\tRewardID\tAmount\tRate\tFirstSpecialRate\tInsteadAmount",
                                        {"9\t3\t3001\t1\t100\t100\t500"}));  // the jackpot alone
    ChestDataManager::Instance()->Reload();
    ChestWnd& wnd = Open();
    EXPECT_TRUE(wnd.otherPrizes.empty());
    ASSERT_EQ(wnd.chests.size(), 1u);
    ChestData* jackpot = Pick(wnd);
    EXPECT_TRUE(IsJackpot(jackpot));
    EXPECT_EQ(Wallet().ChestKeyNum(), 2);
    // One pick has used the single rate entry, so the jackpot has no rate left, and without other
    // prizes the draw returns 0.
    EXPECT_EQ(wnd.GetRandomReward(), 0) << "past the rate list";
    // This goes back to the entry with rate 100. The result is still 0, now because the jackpot
    // has already been taken.
    wnd.times = 0;
    EXPECT_EQ(wnd.GetRandomReward(), 0) << "jackpot taken and no other prize";
    EXPECT_EQ(Wallet().ChestKeyNum(), 2);
}

}  // namespace
