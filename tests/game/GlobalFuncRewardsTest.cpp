// The facade's run diamonds, offline diamonds, reward rows and icons, the shop badges and the daily offers of
// the song list's pop-up queue. Headless: tables from text, a wall clock the test sets, the stand-in interface
// that keeps what was queued, and stand-in reward windows.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "core/AnalyticHelper.h"
#include "core/CryptoPrefs.h"
#include "data/CatalogueTestSupport.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/tables/CircleData.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "data/tables/ActorData.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/LevelManager.h"
#include "data/tables/RewardData.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "game/GameWindows.h"
#include "game/GlobalFunc.h"
#include "game/WindowStandIn.h"
#include "game/ScoreManager.h"
#include "support/TestSupport.h"

namespace {

using engine::DateTime;

using gametest::WindowStandIn;

// Keeps a copy of the three offered items, so a test can look at them after the queued window was
// opened.
class FreeResources : public WindowStandIn<IThreeRewardWnd> {
public:
    void SetItemsData(const std::vector<ThreeRewardItem>& given) override { items = given; }
    std::vector<ThreeRewardItem> items;
};

// Holds what the facade sets up, including the two button actions, so a test can press the buttons
// by calling onClick and onContinue.
class RewardWindow : public WindowStandIn<IGetRewardWnd> {
public:
    void SetNeedAd(bool value) override { needAd = value; }
    void SetActor(ActorData* value) override { actor = value; }
    void SetContinueAction(std::function<void()> action) override { onContinue = std::move(action); }
    void SetClickAction(std::function<void()> action) override { onClick = std::move(action); }
    bool needAd = false;
    ActorData* actor = nullptr;
    std::function<void()> onContinue;
    std::function<void()> onClick;
};

// Fixture with a fixed clock, noon on 10 May 2026, and the two reward windows registered. The
// daily offers compare against this clock, so the day on which the tests run does not matter.
class GlobalFuncRewardsTest : public datatest::CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        SetLocalNow(DateTime(2026, 5, 10, 12, 0, 0));
        GameWindows::ThreeReward.Register(&freeResources);
        GameWindows::GetReward.Register(&rewardWindow);
    }
    // The windows are members of the fixture, so the registry has to let go of them before they
    // are destroyed.
    void TearDown() override {
        GameWindows::ThreeReward.Unregister(&freeResources);
        GameWindows::GetReward.Unregister(&rewardWindow);
        CatalogueTest::TearDown();
    }
    // Characters: id, reward place, unlocked.
    void Actors(const std::vector<std::tuple<int, int, bool>>& rows) {
        std::vector<std::string> lines;
        for (const auto& [id, sort, unlocked] : rows) lines.push_back(std::to_string(id) + "\ticon" + std::to_string(id) + "\t" + std::to_string(sort));
        mTables["ActorData_backup"] = datatest::TableText("Id\tIconImage\tRewardSort", lines);
        for (const auto& [id, sort, unlocked] : rows)
            if (unlocked) ActorDataManager::Instance()->GetItem(id)->SetIsUnlock(1);
    }
    // The slot's default interface, in use while no other is set. It keeps the requests in queued
    // instead of showing them.
    HeadlessGameInterface& Queue() { return *GameInterface::Slot().DefaultService(); }
    std::vector<std::string> QueuedNames() {
        std::vector<std::string> names;
        for (const auto& request : Queue().queued) names.push_back(request.className);
        return names;
    }
    // Plays the part of the queue reaching a request: the windows get their data only when
    // openEvent runs. The assertion leaves just this helper, so a test goes on after a failure
    // here.
    void OpenQueued(size_t index) {
        ASSERT_LT(index, Queue().queued.size());
        if (Queue().queued[index].openEvent) Queue().queued[index].openEvent();
    }

    FreeResources freeResources;
    RewardWindow rewardWindow;
};

// One diamond for each full 200 points, then multiplied: 399 gives 1, and with times 3 it gives 3.
// Multiplying first would give 1197 / 200 = 5. Zero or negative times give 0, never a negative
// amount.
TEST_F(GlobalFuncRewardsTest, RunDiamondsComeFromTheRealScore) {
    ScoreManager* score = ScoreManager::Instance();
    struct Case {
        int score;
        int times;
        int diamonds;
    } cases[] = {{399, 1, 1}, {399, 3, 3}, {199, 5, 0}, {1000, 0, 0}, {1000, -2, 0}, {1000, 2, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score * 100 + c.times);
        score->SetScore(c.score);
        EXPECT_EQ(GlobalFunc::CalculateDiamond(c.times), c.diamonds);
    }
    // Set directly, without a score behind it, to show that the song's diamonds are read from
    // RealDiamond and not worked out from the score.
    score->m_Diamond = 37;
    EXPECT_EQ(GlobalFunc::CalculateSongDiamond(), score->RealDiamond());
    EXPECT_EQ(GlobalFunc::CalculateSongDiamond(), 37);
}

// One diamond a minute on top of what is stored, with a cap of 180 on the total: 170 and 20
// minutes give 180, not 190. The time away must be more than one minute, so exactly 60 seconds
// adds nothing, while 61 minutes and 30 seconds adds 61.
TEST_F(GlobalFuncRewardsTest, OfflineDiamondsCountWholeMinutesUpToTheCap) {
    const DateTime start(2026, 5, 10, 12, 0, 0);
    struct Case {
        int stored;
        int64_t awaySeconds;
        int total;
    } cases[] = {{0, 61 * 60 + 30, 61}, {170, 20 * 60, 180}, {5, 30, 5}, {5, 60, 5}, {0, 3 * 24 * 3600, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.awaySeconds);
        // AdvanceClock moved the clock in the case before, so each case starts again from noon.
        SetLocalNow(start);
        DataManager::SetLastHeartbeatTime(start);
        DataManager::SetOfflineDiamond(c.stored);
        AdvanceClock(c.awaySeconds);
        GlobalFunc::CalculateOfflineReward();
        EXPECT_EQ(DataManager::OfflineDiamond(), c.total);
        // The heartbeat moves to the present in every case, even when nothing was added. Seconds
        // short of a full minute are therefore dropped, not saved for the next call.
        EXPECT_EQ(DataManager::LastHeartbeatTime(), start.AddSeconds(static_cast<double>(c.awaySeconds)));
    }
}

// With the clock at 10:30 and the heartbeat at 12:00, neither the diamonds nor the heartbeat may
// change. Had the heartbeat followed the clock back, the return to noon would count 90 minutes and
// pay 90 diamonds for no time away. Three minutes past the heartbeat add 3 to the 7.
TEST_F(GlobalFuncRewardsTest, AClockSetBackChangesNothingUntilItPassesTheHeartbeat) {
    const DateTime heartbeat(2026, 5, 10, 12, 0, 0);
    DataManager::SetLastHeartbeatTime(heartbeat);
    DataManager::SetOfflineDiamond(7);
    SetLocalNow(heartbeat.AddMinutes(-90));
    GlobalFunc::CalculateOfflineReward();
    SetLocalNow(heartbeat);
    GlobalFunc::CalculateOfflineReward();
    EXPECT_EQ(DataManager::OfflineDiamond(), 7);
    EXPECT_EQ(DataManager::LastHeartbeatTime(), heartbeat);
    SetLocalNow(heartbeat.AddMinutes(3));
    GlobalFunc::CalculateOfflineReward();
    EXPECT_EQ(DataManager::OfflineDiamond(), 10);
}

TEST_F(GlobalFuncRewardsTest, NothingIsGatheredBeforeTheOfflineRewardIsStarted) {
    // Before the start the heartbeat holds its default: a gathering then would pay the cap at once.
    SetLocalNow(DateTime(2026, 5, 10, 12, 0, 0));
    GlobalFunc::GatherOfflineReward();
    EXPECT_EQ(DataManager::OfflineDiamond(), 0);
    // The key is checked rather than the time, because reading a time that was never stored gives
    // the default and would not show whether something was written.
    EXPECT_FALSE(CryptoPrefs::HasKey("LastHeartbeatTime")) << "the heartbeat is not moved either";

    // Starting takes both steps: the flag opens the gathering, and the heartbeat gives it a moment
    // to count from. The 25 minutes after it then pay 25.
    DataManager::SetIsStartOffline(1);
    DataManager::SetLastHeartbeatTime(DateTime(2026, 5, 10, 12, 0, 0));
    AdvanceClock(25 * 60);
    GlobalFunc::GatherOfflineReward();
    EXPECT_EQ(DataManager::OfflineDiamond(), 25);
}

// The rows sit on both sides of each bound, and a bound belongs to the higher icon. Diamond icons
// change at 100 and 500, revive icons at 10 and 50. Each amount goes through both functions, so a
// bound mixed up between them would show.
TEST_F(GlobalFuncRewardsTest, IconNamesFollowTheAmountBounds) {
    struct Case {
        int amount;
        const char* diamond;
        const char* revive;
    } cases[] = {{9, "icon_Diamonds", "icon_Resurrection"},        {10, "icon_Diamonds", "icon_Resurrection2"},
                 {49, "icon_Diamonds", "icon_Resurrection2"},      {50, "icon_Diamonds", "icon_Resurrection3"},
                 {99, "icon_Diamonds", "icon_Resurrection3"},      {100, "icon_Diamonds2", "icon_Resurrection3"},
                 {499, "icon_Diamonds2", "icon_Resurrection3"},    {500, "icon_Diamonds3", "icon_Resurrection3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(GlobalFunc::GetDiamondIconName(c.amount), c.diamond);
        EXPECT_EQ(GlobalFunc::GetReviveIconName(c.amount), c.revive);
    }
}

// Type 1 looks among the characters and type 2 among the boards; an id that is not in the table
// gives an empty image and counts as locked. Type 7 has no image, but its unlock state is read
// from the boards: 4002 is unlocked, while 3001, an unlocked character, is not found.
TEST_F(GlobalFuncRewardsTest, RewardRowsAnswerFromTheirCharacterOrBoard) {
    Actors({{3001, 1, true}, {3002, 2, false}});
    mTables["BoardData"] = datatest::TableText("Id\tIconImage", {"4001\tboardicon1", "4002\tboardicon2"});
    CircleDataManager::Instance()->GetItem(4002)->SetIsUnlock(1);
    auto reward = [](int type, int id) {
        RewardData row;
        row.reward_type = type;
        row.reward_id = id;
        return row;
    };
    struct Case {
        int type;
        int id;
        const char* image;
        bool unlocked;
    } cases[] = {{1, 3001, "icon3001", true},   {1, 3002, "icon3002", false}, {1, 9999, "", false},
                 {2, 4001, "boardicon1", false}, {2, 4002, "boardicon2", true}, {2, 9999, "", false},
                 {7, 4002, "", true},            {7, 3001, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 10000 + c.id);
        EXPECT_EQ(GlobalFunc::GetRewardImage(reward(c.type, c.id)), c.image);
        EXPECT_EQ(GlobalFunc::IsRewardUnlock(reward(c.type, c.id)), c.unlocked);
    }
}

// The argument is an index from 0 to 7, not the level itself. Below the range the first rank, 90,
// is given and above it the last, 1, so an index out of range still has an answer.
TEST_F(GlobalFuncRewardsTest, RanksAreDefinedForPlanetLevelsTwoToNineAndClampOutside) {
    const int expected[] = {90, 70, 56, 44, 33, 21, 10, 1};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(GlobalFunc::FormatRank(i), expected[i]) << i;
    EXPECT_EQ(GlobalFunc::FormatRank(-1), 90);
    EXPECT_EQ(GlobalFunc::FormatRank(8), 1);
    EXPECT_EQ(GlobalFunc::FormatRank(1000), 1);
}

// The record must be a copy taken at the time of the call. The stars and the need both change
// afterwards, and the record still has to read 23 and 40.
TEST_F(GlobalFuncRewardsTest, LevelUpCacheKeepsTheStarsAndTheNeedBeforeTheReward) {
    DataManager::mAccount = std::make_shared<Account>();
    DataManager::mAccount->SetTotalStar(23);
    LevelManager::Instance()->maxExp = 40;
    GlobalFunc::RecordLevelUpCache();
    DataManager::mAccount->SetTotalStar(41);
    LevelManager::Instance()->maxExp = 60;
    EXPECT_EQ(DataManager::RecordLevelUpBeforeStar, 23);
    EXPECT_EQ(DataManager::RecordLevelUpBeforeMaxExp, 40);
}

// Both badges go through the same steps by way of function pointers. The shown state is 0 until
// init sets it, and init asks the stored "already shown" flag: after seen(1), another init turns
// the badge off.
TEST_F(GlobalFuncRewardsTest, BadgesShowUntilSeen) {
    struct Badge {
        void (*init)();
        int (*shown)();
        void (*seen)(int);
    } badges[] = {{&GlobalFunc::InitInSonglistShopItemRedPoint, &GlobalFunc::IsSonglistShopItemRedPoint,
                   &GlobalFunc::SetIsSonglistShopItemRedPointAlreadyShow},
                  {&GlobalFunc::InitInShopWndSkinItemRedPoint, &GlobalFunc::IsShopWndSkinItemRedPoint,
                   &GlobalFunc::SetIsShopWndSkinItemRedPointAlreadyShow}};
    for (const Badge& badge : badges) {
        EXPECT_EQ(badge.shown(), 0);
        badge.init();
        EXPECT_EQ(badge.shown(), 1);
        badge.seen(1);
        badge.init();
        EXPECT_EQ(badge.shown(), 0);
    }
    // The flag is read straight from the store for one badge and through the facade for the other,
    // so it is known to be kept under the expected key.
    EXPECT_EQ(CryptoPrefs::GetInt("IsShopWndSkinItemRedPointAlreadyShow", 0), 1);
    EXPECT_EQ(GlobalFunc::IsSonglistShopItemRedPointAlreadyShow(), 1);
}

// No locked character has a reward place and no song is locked, so the second and third items have
// nothing to name. All three then become diamond rewards with one amount drawn for the whole
// offer, not one for each item.
TEST_F(GlobalFuncRewardsTest, ThreeRewardOfferFallsBackToOneDiamondAmount) {
    Actors({{3001, 1, true}, {3002, 0, false}});  // the locked one has no reward place
    mTables["SongData_Orvel2"] = datatest::SongTable({datatest::S(1)});
    std::set<int> amounts;
    for (int seed = 0; seed < 30; ++seed) {
        engine::Random::InitState(seed);
        // Each offer writes the present as its time, so the last one is put back to yesterday;
        // otherwise the second seed would queue nothing.
        DataManager::SetLastAutoPopActorWndTime(DateTime(2026, 5, 9, 12, 0, 0));
        Queue().queued.clear();
        GlobalFunc::TryAddActorPopWndThree();
        ASSERT_EQ(QueuedNames(), std::vector<std::string>{"ThreeRewardWnd"});
        OpenQueued(0);
        ASSERT_EQ(freeResources.items.size(), 3u);
        const auto& first = std::get<SignRewardData>(freeResources.items[0]);
        EXPECT_EQ(first.RewardType, 1);
        for (const ThreeRewardItem& item : freeResources.items) {
            ASSERT_TRUE(std::holds_alternative<SignRewardData>(item));
            EXPECT_EQ(std::get<SignRewardData>(item).Amount, first.Amount);
        }
        amounts.insert(first.Amount);
    }
    // The amount lies between 400 and 500, both included. More than five different values over 30
    // seeds show that it is drawn and not fixed.
    EXPECT_GE(*amounts.begin(), 400);
    EXPECT_LE(*amounts.rbegin(), 500);
    EXPECT_GT(amounts.size(), 5u);
    EXPECT_EQ(DataManager::LastAutoPopActorWndTime(), DateTime(2026, 5, 10, 12, 0, 0));
    // The offer came today: no second one.
    Queue().queued.clear();
    GlobalFunc::TryAddActorPopWndThree();
    EXPECT_TRUE(Queue().queued.empty());
}

// The second item is a character and the third a song. Of the characters, 3001 is already unlocked
// and 3004 has no reward place, so 3002 and 3003 are left. Song 2 is the only locked one, so it is
// the song of every offer.
TEST_F(GlobalFuncRewardsTest, ThreeRewardOfferNamesALockedCharacterAndALockedSong) {
    Actors({{3001, 1, true}, {3002, 2, false}, {3003, 3, false}, {3004, 0, false}});
    mTables["SongData_Orvel2"] = datatest::SongTable({datatest::S(1), datatest::S(2).Lock(1)});
    std::set<int> drawn;
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::InitState(seed);
        DataManager::SetLastAutoPopActorWndTime(DateTime(2026, 5, 9, 12, 0, 0));
        Queue().queued.clear();
        GlobalFunc::TryAddActorPopWndThree();
        OpenQueued(0);
        ASSERT_EQ(freeResources.items.size(), 3u);
        ASSERT_TRUE(std::holds_alternative<ActorData*>(freeResources.items[1]));
        drawn.insert(std::get<ActorData*>(freeResources.items[1])->Id);
        ASSERT_TRUE(std::holds_alternative<SongData*>(freeResources.items[2]));
        EXPECT_EQ(std::get<SongData*>(freeResources.items[2])->SongId, 2);
        // Set back to 0 so that whatever one offer leaves on the song does not carry over to the
        // next seed.
        SongDataManager::Instance()->GetItem(2)->SetIsUnUsed(0);
    }
    // An exact match over 20 seeds: both candidates come up and no other character does.
    EXPECT_EQ(drawn, (std::set<int>{3002, 3003}));
}

// The rows are out of order on purpose: 3005 stands before 3003 but has the later reward place, 4
// against 2. Character 3002 is locked too, but its place of 0 keeps it out.
TEST_F(GlobalFuncRewardsTest, DailyCharacterOfferNeedsAnAdAndUnlocksOnContinue) {
    Actors({{3001, 1, true}, {3005, 4, false}, {3003, 2, false}, {3002, 0, false}});
    // One minute before midnight, about twelve hours before the fixture's noon. The offer is due
    // because the calendar day changed, not because 24 hours have passed.
    DataManager::SetLastAutoPopActorWndTime(DateTime(2026, 5, 9, 23, 59, 0));
    GlobalFunc::TryAddActorPopWnd();
    ASSERT_EQ(QueuedNames(), std::vector<std::string>{"GetRewardWnd"});
    EXPECT_EQ(Queue().queued[0].popUpConfigId, 6007);
    OpenQueued(0);
    EXPECT_TRUE(rewardWindow.needAd);
    ASSERT_NE(rewardWindow.actor, nullptr);
    EXPECT_EQ(rewardWindow.actor->Id, 3003);  // the first locked one in reward order
    EXPECT_EQ(DataManager::LastAutoPopActorWndTime(), DateTime(2026, 5, 10, 12, 0, 0));
    // Being offered does not unlock the character. It is unlocked and selected after the two
    // button actions below.
    EXPECT_FALSE(ActorDataManager::Instance()->GetItem(3003)->PrepareUnlock());
    rewardWindow.onClick();
    rewardWindow.onContinue();
    EXPECT_TRUE(ActorDataManager::Instance()->GetItem(3003)->PrepareUnlock());
    EXPECT_EQ(DataManager::SelectedPlayerId(), 3003);
    std::vector<std::string> events;
    for (const auto& event : AnalyticHelper::RecordingClient()->events()) events.push_back(event.name);
    // The order follows the player: the offer is shown, the button is pressed, the ad has
    // succeeded. The last event carries the character's id in its ad position.
    EXPECT_EQ(events, (std::vector<std::string>{"show_bonusball", "btn_bonusball_unlock", "adv_show_success"}));
    const auto& shown = AnalyticHelper::RecordingClient()->events().back().params;
    EXPECT_EQ(std::get<std::string>(*platform::AnalyticsParamsFind(shown, "ad_position")), "bonusball_skin_3003");

    // Once a day, and never without a locked reward character.
    Queue().queued.clear();
    // Two calls share the one check at the end. The first falls on the same day as the offer. The
    // second is a day later, but with 3005 unlocked only 3002 is still locked, and it has no
    // reward place.
    GlobalFunc::TryAddActorPopWnd();
    SetLocalNow(DateTime(2026, 5, 11, 8, 0, 0));
    ActorDataManager::Instance()->GetItem(3005)->SetIsUnlock(1);
    GlobalFunc::TryAddActorPopWnd();
    EXPECT_TRUE(Queue().queued.empty());
}

// Received ends the gift for that day alone: from the day before it is due again and the state
// goes back to Not_Show, while from earlier the same day it is not due. The other two states are
// due on the same day and stay as they are, so asking does not use up the gift.
TEST_F(GlobalFuncRewardsTest, SongGiftStartsAgainOnANewDay) {
    struct Case {
        DateTime lastShown;
        GiveSongState state;
        bool due;
        GiveSongState after;
    } cases[] = {
        {DateTime(2026, 5, 9, 22, 0, 0), GiveSongState::Received, true, GiveSongState::Not_Show},
        {DateTime(2026, 5, 10, 1, 0, 0), GiveSongState::Received, false, GiveSongState::Received},
        {DateTime(2026, 5, 10, 1, 0, 0), GiveSongState::Shown, true, GiveSongState::Shown},
        {DateTime(2026, 5, 10, 1, 0, 0), GiveSongState::Not_Show, true, GiveSongState::Not_Show},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state) * 10 + c.lastShown.Day());
        DataManager::SetLastShowGiveSongTime(c.lastShown);
        DataManager::SetGiveSongState(c.state);
        EXPECT_EQ(GlobalFunc::NeedPopGiveSongWnd(), c.due);
        EXPECT_EQ(DataManager::giveSongState(), c.after);
    }
}

// The stored text is month/day/year, then # and a count. For today a count of 1 still allows the
// prompt and 2 does not. On 10 May, 9 April is 31 days back and its count of 5 no longer matters,
// while 10 April is 30 days back and still blocks. One prompt in this run, or a rating already
// given, blocks it too.
TEST_F(GlobalFuncRewardsTest, RatingPromptIsQueuedOnlyWhenEveryConditionHolds) {
    struct Case {
        const char* stored;
        int shownThisRun;
        int rated;
        bool queued;
        // Marks text that cannot be read. Such text leads to a warning and does not block the
        // prompt: "13/45/2026#9" is queued although a count of 9 would have stopped it.
        bool broken = false;
    } cases[] = {
        {"5/10/2026#1", 0, 0, true},         {"5/10/2026#2", 0, 0, false},        {"4/9/2026#5", 0, 0, true},
        {"4/10/2026#5", 0, 0, false},        {"5/10/2026#0", 1, 0, false},        {"5/10/2026#0", 0, 1, false},
        {"garbage", 0, 0, true, true},       {"13/45/2026#9", 0, 0, true, true}, {"5/10/2026#x", 0, 0, true, true},
        {"5/10/2026#", 0, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Queue().queued.clear();
        // These three values outlive a case, so each case sets all of them.
        DataManager::SetPopRateUsDateAndTimes(c.stored);
        DataManager::PopRateUsTimesDuringThisRunning = c.shownThisRun;
        DataManager::SetRateUsIsAlready(c.rated);
        // A new capture for each case, begun after the values are written, so a warning counts
        // only for the JudgePopRateUs call that gave it.
        testsupport::LogCapture log;
        GlobalFunc::JudgePopRateUs();
        EXPECT_EQ(QueuedNames(), c.queued ? std::vector<std::string>{"RateUsWnd"} : std::vector<std::string>{});
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "does not read as a date and a count"), c.broken);
    }
}

// Without an address RateUs still marks the app as rated but opens nothing. With one, the page is
// the address followed by the store path and the application's identifier.
TEST_F(GlobalFuncRewardsTest, RatingOpensTheStorePageOfTheAppWhenAnAddressIsSet) {
    std::vector<std::string> opened;
    // Takes the place of the platform's opener, so the pages end up in a list and no browser
    // starts.
    engine::Application::SetUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
    GlobalFunc::StoreAddress.clear();
    GlobalFunc::RateUs();
    EXPECT_EQ(DataManager::RateUsIsAlready(), 1);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(GlobalFunc::GetAppUrl(), "");

    GlobalFunc::StoreAddress = "https://store.example/";
    GlobalFunc::RateUs();
    // StoreAddress is shared by the whole program, so it is emptied again for the tests that
    // follow.
    GlobalFunc::StoreAddress.clear();
    const std::string page = "https://store.example/store/apps/details?id=" + engine::Application::identifier();
    EXPECT_EQ(opened, std::vector<std::string>{page});
}

}  // namespace
