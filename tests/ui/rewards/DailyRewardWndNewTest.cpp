// The daily reward: one free pick a calendar day, the rest by an ad, the countdown to local midnight.
#include <gtest/gtest.h>

#include "RewardsFixture.h"
#include "data/tables/SongDataManager.h"
#include "ui/rewards/DailyRewardWndNew.h"

using namespace rewardtest;

namespace {

// The tests read the day's claims as a number in which diamonds count 1, the song 2 and the revive
// coins 4, so 7 means that everything was taken.
class DailyRewardWndNewTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        // One row gives 100 diamonds (type 1), the other 2 revive coins (type 2). The song cell
        // has no row here; its song comes from the song table.
        Write("Tables/SignRewardData.txt", TableText("ID\tRewardType\tRewardID\tAmount\tDay",
                                                 {"8\t1\t0\t100\t0", "9\t2\t0\t2\t0"}));
        // The order of the rows matters: 1001 is open and 1002 hidden, so 1003 is the first song
        // to give away and 1004 the next one.
        Songs({"1001\tOpen Song\t0", "1002\tHidden\t99", "1003\tAd Song\t2", "1004\tDiamond Song\t1"});
        // At 22:00 exactly two hours remain until midnight, which the countdown test relies on.
        SetLocalNow(engine::DateTime(2026, 3, 1, 22, 0, 0));
    }
    // A test that needs another song table calls this again before it opens the window.
    void Songs(const std::vector<std::string>& rows) {
        Write("Tables/SongData_Orvel2.txt", TableText("SongId\tName\tUnlockType", rows));
    }
    DailyRewardWndNew& Open() {
        GlobalFunc::OpenWnd<DailyRewardWndNew>();
        EXPECT_TRUE(DailyRewardWndNew::Exist());
        return *DailyRewardWndNew::Instance();
    }
    static engine::Vector2 PlaceOf(RewardItem* cell) { return cell->gameObject()->rectTransform()->anchoredPosition(); }
    static bool Marked(RewardItem* cell) { return Shown(cell->receivedFlag.get()); }
};

TEST_F(DailyRewardWndNewTest, OnFirstStartThreeOpenCellsAndTheGetAllButton) {
    DailyRewardWndNew& wnd = Open();
    ASSERT_TRUE(wnd.diamondItem && wnd.songItem && wnd.reviveItem && wnd.btn);
    ASSERT_TRUE(wnd.rewardSong);
    EXPECT_EQ(wnd.rewardSong->SongId, 1003) << "the first locked song that is not hidden";
    struct Case {
        RewardItem* cell;
        // The cells stand 314 apart, at -324, -10 and 304, so the row is centred on -10.
        float x;
        const char* num;
    } cases[] = {{wnd.diamondItem.get(), -324, "×100"}, {wnd.songItem.get(), -10, "Ad Song"},
                 {wnd.reviveItem.get(), 304, "×2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        EXPECT_TRUE(Shown(c.cell));
        EXPECT_FALSE(Marked(c.cell));
        EXPECT_EQ(PlaceOf(c.cell), engine::Vector2(c.x, 5));
        EXPECT_EQ(c.cell->numTxt->text(), c.num);
    }
    // While today's free pick is still open there is nothing to count down to, so no coroutine
    // runs.
    EXPECT_FALSE(wnd.UpdateTipsTxtIEnumerator);
    EXPECT_TRUE(Shown(wnd.btn.get()));
    EXPECT_EQ(wnd.btn->mBtnData->localizationKey, "get_all");
    EXPECT_EQ(wnd.btn->mBtnData->ad_position, "songlistwnd_dailyreward");
    // Opening the window is enough to store the day it popped up; no pick has been made yet.
    EXPECT_EQ(DataManager::LastDailyRewardPopTime().Date(), engine::DateTime(2026, 3, 1));
}

TEST_F(DailyRewardWndNewTest, AFreeDiamondPickThenTheAdGrantsTheRest) {
    const int gems = Wallet().Gem();
    const int coins = DataManager::ResCoin();
    Tap(Open().diamondItem->gameObject());
    EXPECT_EQ(Wallet().Gem(), gems + 100);
    EXPECT_EQ(DataManager::LastReceiveRewardRecord(), 1);
    EXPECT_TRUE(DailyRewardWndNew::Exist()) << "open while the icons fly";
    // A diamond pick credits at once but keeps the window until its icons have flown, so closing
    // takes time here.
    Seconds(1.0f);
    EXPECT_FALSE(DailyRewardWndNew::Exist());
    EXPECT_GE(barRefreshes, 1);

    DailyRewardWndNew& again = Open();
    EXPECT_TRUE(Marked(again.diamondItem.get()));
    EXPECT_FALSE(Marked(again.songItem.get()));
    EXPECT_EQ(again.tipsTxt->text(), "Refresh in 02:00:00");
    // Two clocks are at work: AdvanceClock moves the calendar time and Seconds lets the countdown
    // tick. The text above still read 02:00:00 after a whole second of ticks, so both calls are
    // needed to see it change.
    AdvanceClock(1);
    Seconds(1.0f);
    EXPECT_EQ(again.tipsTxt->text(), "Refresh in 01:59:59");
    // The free pick of the day is spent, so both taps must change nothing: no coins, no game load,
    // and the window stays open.
    Tap(again.songItem->gameObject());
    Tap(again.reviveItem->gameObject());
    EXPECT_EQ(DataManager::ResCoin(), coins) << "one free pick a day";
    EXPECT_EQ(gameLoads, 0);
    EXPECT_TRUE(DailyRewardWndNew::Exist());

    ASSERT_TRUE(Shown(again.btn.get()));
    // The record is 1, so the ad grants the song (2) and the revive coins (4) and brings it to 7
    // without paying the diamonds twice.
    Tap(again.btn.get());
    RunAd();
    EXPECT_EQ(DataManager::ResCoin(), coins + 2);
    EXPECT_EQ(Wallet().Gem(), gems + 100) << "the diamonds were taken already";
    EXPECT_EQ(gameLoads, 1);
    EXPECT_EQ(DataManager::PlaySong->SongId, 1003);
    EXPECT_EQ(DataManager::LastReceiveRewardRecord(), 7);
    EXPECT_FALSE(DailyRewardWndNew::Exist());
    EXPECT_FALSE(Shown(Open().btn.get())) << "everything was taken today";
}

TEST_F(DailyRewardWndNewTest, TheAdBeforeAnyPickGrantsAllThreeAndStoresTheClaimBeforeTheGameLoads) {
    // The -1 tells "the game never loaded" apart from every real record.
    int recordAtLoad = -1;
    // This loader notes the claim at the moment the game loads. If the claim were stored only
    // after the load, the earlier record would be seen here instead of 7.
    engine::SceneManager::RegisterScene("Game", [&] {
        ++gameLoads;
        recordAtLoad = DataManager::LastReceiveRewardRecord();
    });
    const int gems = Wallet().Gem();
    const int coins = DataManager::ResCoin();
    Tap(Open().btn.get());
    RunAd();
    EXPECT_EQ(Wallet().Gem(), gems + 100);
    EXPECT_EQ(DataManager::ResCoin(), coins + 2);
    SongData* song = SongDataManager::Instance()->GetItem(1003);
    EXPECT_TRUE(song->IsUnLock());
    // The song's id is stored with the claim, so a later opening on the same day can show the same
    // song although it is unlocked by then.
    EXPECT_EQ(DataManager::LastReceiveSongId(), 1003);
    EXPECT_EQ(gameLoads, 1);
    EXPECT_EQ(recordAtLoad, 7);
    EXPECT_EQ(DataManager::LastDailyRewardReceiveDate().Date(), engine::DateTime(2026, 3, 1));
}

TEST_F(DailyRewardWndNewTest, TheSongGivenTodayStaysInItsCellAndANewDayOpensTheChoice) {
    // Crossing New Year makes the day number fall from 31 to 1 and only an hour and a half pass,
    // so the new day must be told by the full date and not by day numbers or 24 elapsed hours.
    SetLocalNow(engine::DateTime(2026, 12, 31, 23, 0, 0));
    Tap(Open().songItem->gameObject());
    Frames(1);
    EXPECT_EQ(gameLoads, 1);
    EXPECT_EQ(DataManager::LastReceiveRewardRecord(), 2);
    EXPECT_FALSE(DailyRewardWndNew::Exist());

    DailyRewardWndNew& same = Open();
    EXPECT_EQ(same.rewardSong->SongId, 1003) << "kept by its stored id though it is unlocked now";
    EXPECT_TRUE(Marked(same.songItem.get()));
    same.Close();

    SetLocalNow(engine::DateTime(2027, 1, 1, 0, 30, 0));
    DailyRewardWndNew& next = Open();
    // Opening on the new day alone clears the record from 2 to 0, before anything is picked.
    EXPECT_EQ(DataManager::LastReceiveRewardRecord(), 0);
    EXPECT_EQ(next.rewardSong->SongId, 1004) << "a new song for the new day";
    EXPECT_FALSE(Marked(next.songItem.get()));
    EXPECT_FALSE(next.UpdateTipsTxtIEnumerator);
}

TEST_F(DailyRewardWndNewTest, WithEverySongUnlockedTheTwoOtherCellsCloseUp) {
    // One song is open and the other hidden, so no song is left to give.
    Songs({"1001\tOpen Song\t0", "1002\tHidden\t99"});
    DailyRewardWndNew& wnd = Open();
    EXPECT_FALSE(wnd.rewardSong);
    EXPECT_FALSE(Shown(wnd.songItem.get()));
    // The two remaining cells move to -204 and 184, which keeps the row centred on -10 like the
    // three cells before.
    EXPECT_EQ(PlaceOf(wnd.diamondItem.get()), engine::Vector2(-204, 5));
    EXPECT_EQ(PlaceOf(wnd.reviveItem.get()), engine::Vector2(184, 5));
    Tap(wnd.btn.get());
    RunAd();
    EXPECT_EQ(gameLoads, 0);
    // The record becomes full although no song was given; otherwise a part of the day's reward
    // would count as still open.
    EXPECT_EQ(DataManager::LastReceiveRewardRecord(), 7);
}

TEST_F(DailyRewardWndNewTest, AtMidnightTheCountdownGivesWayToANewChoice) {
    SetLocalNow(engine::DateTime(2026, 3, 1, 23, 59, 57));
    // A claim dated today with record 4 stands for revive coins already taken, so the window opens
    // with the countdown running.
    DataManager::SetLastDailyRewardReceiveDate(engine::DateTime::Now());
    DataManager::SetLastReceiveRewardRecord(4);
    DailyRewardWndNew& wnd = Open();
    EXPECT_EQ(wnd.tipsTxt->text(), "Refresh in 00:00:03");
    EXPECT_TRUE(Marked(wnd.reviveItem.get()));
    // The clock goes from 23:59:57 to 00:00:01. Three steps reach midnight and the fourth goes
    // past it, all while the same window stays open.
    for (int i = 0; i < 4; ++i) {
        AdvanceClock(1);
        Seconds(1.0f);
    }
    EXPECT_EQ(wnd.tipsTxt->text(), "Pick a reward");
    EXPECT_FALSE(Marked(wnd.reviveItem.get()));
    EXPECT_FALSE(wnd.UpdateTipsTxtIEnumerator);
    const int gems = Wallet().Gem();
    // The choice has to work in the window that was open over midnight, without opening it again.
    Tap(wnd.diamondItem->gameObject());
    EXPECT_EQ(Wallet().Gem(), gems + 100);
}

}  // namespace
