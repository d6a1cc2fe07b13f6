// The reward pop-up: its continue button (free or paid by an ad), the decline line, titles and delayed calls.
#include <gtest/gtest.h>

#include "RewardsFixture.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ChestDataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/SongDataManager.h"
#include "engine/tween/Tween.h"
#include "ui/rewards/GetRewardWnd.h"

using namespace rewardtest;

namespace {

class GetRewardWndTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        Write("Tables/ActorData_backup.txt", TableText("Id\tName\tIconImage", {"5001\tactor_5001\ticon_bx"}));
        Write("Tables/BoardData.txt", TableText("Id\tIconImage", {"4001\timg_qiandao1"}));
        Write("Tables/SongData_Orvel2.txt", TableText("SongId\tName", {"1001\tFirst Song"}));
        // Row 2 is a character and row 3 an amount of diamonds, both with a rate; the test on
        // titles shows these two. Row 1 has no rate.
        Write("Tables/ChestData.txt", TableText("ID\tRewardType\tRewardID\tAmount\tRate",
                                            {"1\t1\t0\t80\t", "2\t3\t5001\t1\t0", "3\t1\t0\t500\t0"}));
    }
    GetRewardWnd& Open(bool needAd) {
        auto wnd = GetRewardWnd::Instance();
        // The ad flag and the placement are set before Open, because opening builds the button
        // from them and then clears the placement.
        wnd->needAd = needAd;
        wnd->ad_pos_type = "skintry";
        wnd->Open();
        EXPECT_TRUE(GetRewardWnd::Exist());
        wnd->continueEvent = [this] { ++continued; };
        wnd->clickEvent = [this] { ++clicked; };
        return *wnd;
    }
    // The localization key is compared instead of the translated text, so the titles do not depend
    // on a text table.
    static std::string Title(GetRewardWnd& wnd) { return wnd.titleLocal ? wnd.titleLocal->key : "<no title>"; }
    // Counts the runs of continueEvent, which means that the player really went on.
    int continued = 0;
    // Counts the presses of the continue button, including those whose video then failed.
    int clicked = 0;
};

TEST_F(GetRewardWndTest, WithAnAdTheButtonPaysByVideoAndAFailedVideoKeepsTheWindow) {
    GetRewardWnd& wnd = Open(true);
    EXPECT_TRUE(Shown(wnd.tips.get()));
    ASSERT_TRUE(wnd.continueBtn);
    EXPECT_EQ(wnd.continueBtn->mBtnData->btnType, BtnType::Ad);
    EXPECT_EQ(wnd.continueBtn->mBtnData->ad_position_type, "skintry");
    EXPECT_TRUE(wnd.ad_pos_type.empty()) << "the placement is used once";

    // Without fill the video cannot pay: the press is counted, but the window stays and
    // continueEvent does not run, so the player can try again.
    Network()->fill = false;
    Tap(wnd.continueBtn.get());
    RunAd();
    EXPECT_TRUE(GetRewardWnd::Exist());
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(clicked, 1);

    // The same window is used for the second try, so the counts go on to two presses and one
    // continue.
    Network()->fill = true;
    Tap(wnd.continueBtn.get());
    RunAd();
    EXPECT_FALSE(GetRewardWnd::Exist());
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(clicked, 2);
}

// Four windows are opened one after another and share the counters. Only the first ends by its
// continue button, so `continued` must still be 1 at the end.
TEST_F(GetRewardWndTest, WithoutAnAdContinueRunsOnceAndTheOtherWaysOutNever) {
    GetRewardWnd& free = Open(false);
    EXPECT_FALSE(Shown(free.tips.get()));
    EXPECT_EQ(free.continueBtn->mBtnData->btnType, BtnType::Normal);
    Tap(free.continueBtn.get());
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(GetRewardWnd::Exist());

    GetRewardWnd& declined = Open(true);
    EXPECT_FALSE(Shown(declined.nothanks.get()));
    // The checks lie on both sides of the 3 seconds, at 2.9 and at 3.1.
    Seconds(2.9f);
    EXPECT_FALSE(Shown(declined.nothanks.get()));
    Seconds(0.2f);
    EXPECT_TRUE(Shown(declined.nothanks.get())) << "the decline line shows after 3 s";
    // The tap goes to the line's own raycast target, not to the `nothanks` object whose visibility
    // was checked.
    Tap(declined.noThanksRaycaster.get());
    EXPECT_FALSE(GetRewardWnd::Exist());

    Open(false);
    // The handler on top of the stack is that of the window just opened.
    BackWnd::Instance()->BackCallbacks().back()();
    EXPECT_FALSE(GetRewardWnd::Exist());
    Tap(Open(false).closeRaycast.get());
    EXPECT_FALSE(GetRewardWnd::Exist());
    EXPECT_EQ(continued, 1) << "decline, back key and background never continue";
}

TEST_F(GetRewardWndTest, TheGameCanAskForTheAdAfterOpening) {
    // The window starts without an ad, so the later checks prove that SetNeedAd rebuilds the
    // button and the tips of a window that is already open.
    GetRewardWnd& wnd = Open(false);
    // Existing() is checked first because the calls below go through its result.
    ASSERT_TRUE(GameWindows::GetReward.Existing());
    GameWindows::GetReward.Existing()->SetNeedAd(true);
    GameWindows::GetReward.Existing()->SetActor(ActorDataManager::Instance()->GetItem(5001));
    EXPECT_EQ(wnd.continueBtn->mBtnData->btnType, BtnType::Ad);
    EXPECT_TRUE(Shown(wnd.tips.get()));
    EXPECT_EQ(Title(wnd), "skin");
    EXPECT_EQ(SpriteOf(wnd.chestItem->itemIcon.get()), "icon_bx");
}

TEST_F(GetRewardWndTest, TitlesFollowTheShownRow) {
    GetRewardWnd& wnd = Open(false);
    ASSERT_TRUE(wnd.chestItem);
    wnd.SetShopData(std::make_shared<ListItemData>(*CircleDataManager::Instance()->GetItem(4001)));
    EXPECT_EQ(Title(wnd), "circles");
    EXPECT_EQ(SpriteOf(wnd.chestItem->itemIcon.get()), "img_qiandao1");

    // This step depends on the one before: a song leaves the window as it was, so the board's
    // title and picture must still be there.
    wnd.SetShopData(std::make_shared<ListItemData>(*SongDataManager::Instance()->GetItem(1001)));
    EXPECT_EQ(Title(wnd), "circles") << "a song changes neither the title";
    EXPECT_EQ(SpriteOf(wnd.chestItem->itemIcon.get()), "img_qiandao1") << "nor the cell";

    struct Case {
        int row;
        const char* title;
    } cases[] = {{2, "skin"}, {3, "diamonds"}};
    for (const Case& c : cases) {
        ChestData* row = ChestDataManager::Instance()->GetItem(c.row);
        wnd.SetChestData(*row);
        // The window keeps the address of the table's own row, not of a copy.
        EXPECT_EQ(wnd.sData, row);
        EXPECT_EQ(Title(wnd), c.title);
    }
}

TEST_F(GetRewardWndTest, LosingTheFocusCancelsOnlyTheWindowsOwnDelayedCalls) {
    bool facadeReset = false;
    // This call belongs to no window and is due at 15 seconds, long after the decline line's 3. It
    // is scheduled first, so it is already pending when the pop-up loses the focus.
    engine::Tween::DelayedCall(15.0f, [&facadeReset] { facadeReset = true; });
    GetRewardWnd& wnd = Open(true);
    auto above = chrometest::UpperWnd::Instance();
    above->layer = ECanvasLayer::Common;
    above->Open();  // above the pop-up: it becomes the active window
    ASSERT_EQ(WindowManager::ActiveWindow(), above.get());
    // Four seconds are past the 3 at which the decline line would have appeared.
    Seconds(4.0f);
    EXPECT_FALSE(Shown(wnd.nothanks.get())) << "the decline line was the window's own";
    // Together with the 4 seconds above this makes 16, just past the 15 of the other call.
    // Cancelling every pending call instead of the window's own would leave the flag false.
    Seconds(12.0f);
    EXPECT_TRUE(facadeReset) << "another owner's pending call still runs";
}

TEST_F(GetRewardWndTest, EquipAndUnlockWorkOnCharactersAndBoards) {
    ListItemData actor(*ActorDataManager::Instance()->GetItem(5001));
    ListItemData board(*CircleDataManager::Instance()->GetItem(4001));
    ListItemData song(*SongDataManager::Instance()->GetItem(1001));
    // The character must start locked, or the check after the unlock would prove nothing.
    EXPECT_FALSE(GetRewardWnd::IsUnlock(actor));
    GetRewardWnd::UnLockShopData(actor);
    GetRewardWnd::UnLockShopData(board);
    // A song is accepted here but nothing happens to it, so IsUnlock still returns false for it
    // below.
    GetRewardWnd::UnLockShopData(song);
    EXPECT_TRUE(GetRewardWnd::IsUnlock(actor));
    EXPECT_TRUE(GetRewardWnd::IsUnlock(board));
    EXPECT_FALSE(GetRewardWnd::IsUnlock(song));
    // Equipping stores the id by kind: the character's as the selected player, the board's as the
    // selected circle skin, and neither overwrites the other.
    GetRewardWnd::EquipData(actor);
    GetRewardWnd::EquipData(board);
    EXPECT_EQ(DataManager::SelectedPlayerId(), 5001);
    EXPECT_EQ(DataManager::SelectedCircleSkinId(), 4001);
}

}  // namespace
