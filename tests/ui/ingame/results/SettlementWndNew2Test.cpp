// The results window over a stand-in run: its templates, what an opening credits and stores, the diamonds
// and the bonus wheel.
#include "SettlementWndNew2Fixture.h"

#include "core/AnalyticHelper.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/tables/SongData.h"
#include "game/GlobalFunc.h"
#include "ui/ingame/results/SettlementWndNew2.h"
#include "ui/widgets/ComRotateListen.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"
#include "ui/widgets/ToggleWidgets.h"

// The stand-in opened by class name, registered as a library lists its windows.
[[maybe_unused]] const bool kStandInRegistered = window_opener::Register<SongListWnd>();

namespace {

using namespace settlement2test;

// ---- Templates ----

TEST_F(SettlementWndNew2Test, BothLayoutsHoldEveryControlTheWindowLooksUpWithItsKind) {
    struct Case {
        const char* channel;
        int stars;
        const char* layout;
    };
    // The new layout needs both the channel "107_adv" and three stars. The first case drops the
    // channel and the last drops a star, and both fall back to "OldSettle".
    for (const Case& c : {Case{"", 3, "OldSettle"}, Case{"107_adv", 3, "NewSettle"}, Case{"107_adv", 2, "OldSettle"}}) {
        SCOPED_TRACE(c.layout);
        DataManager::SetChannel(c.channel);
        SettlementWndNew2& wnd = Open(c.stars);
        EXPECT_EQ(wnd.layoutName, c.layout);
        // Stops the test here when no layout was loaded, since the lookups below read from it. The
        // logged errors are printed to tell which asset failed.
        ASSERT_TRUE(wnd.layoutObj) << testing::PrintToString(mLog.Lines(e::LogLevel::Error));
        for (const char* name : {"bg2", "Top2", "Top", "restartBtn", "nextBtn", "adNextBtn", "backBtn", "EmptyRayCast",
                                 "CheerEffect", "ScrollViewPlus", "newRecordImg", "diamondImg", "Key", "PlanetIcon",
                                 "PlanetModel", "PlanetAnim", "PlanetGuide", "Bottom", "Effect", "Adv_node", "Adv_bg",
                                 "PerfectMulList", "btn_adv", "btn_bonus", "add_diamond"})
            EXPECT_NE(wnd.Control(name), nullptr) << name;
        // Compared with the marker for a missing text instead of with an empty string, so a label
        // that exists but is still blank passes.
        for (const char* name : {"scoreTxt", "perfectTxt", "musicName", "diamondTxt", "diamondTxtAdd", "PlanetCond",
                                 "singerName"})
            EXPECT_NE(TextOf(wnd, name), "<none>") << name;
        // The three stars repeat the same child names, so "star_bg" is looked up under its own
        // star and "EffStar" under that background. A search from the window's root could find
        // another star's child.
        for (int i = 0; i < 3; ++i) {
            e::GameObject* star = wnd.Control("star_" + std::to_string(i));
            ASSERT_NE(star, nullptr);
            EXPECT_NE(wnd.Control("EffStar", wnd.Control("star_bg", star)), nullptr);
        }
        EXPECT_NE(wnd.Control("restartImage", wnd.Control("restartBtn")), nullptr);
        EXPECT_NE(wnd.Control("restartImage2", wnd.Control("restartBtn")), nullptr);
        for (const char* button : {"btn_adv", "btn_bonus", "add_diamond"})
            EXPECT_NE(TextOf(wnd, "num", wnd.Control(button)), "<none>") << button;
        EXPECT_NE(TextOf(wnd, "mul", wnd.Control("btn_adv")), "<none>");
        EXPECT_NE(wnd.Control("PerfectMulList")->GetComponent<ComRotateListen>(), nullptr);
        EXPECT_NE(wnd.Control("nextBtn")->GetComponent<ComGroupToggle>(), nullptr);
        EXPECT_NE(wnd.Control("ScrollViewPlus")->GetComponent<RandomGroupCircularScrollViewPlus>(), nullptr);
        // Both layouts contain this node, so its presence proves nothing about the layout. What
        // differs is that it is active in "NewSettle" alone.
        EXPECT_EQ(wnd.Control("Adv_node")->activeSelf(), std::string(c.layout) == "NewSettle");
        EXPECT_NE(GameWindows::Settlement.Existing(), nullptr);
        // Counts the warnings of the window's own lookups while opening as well as those made
        // above. The log is not cleared between cases, so a miss in the first layout also fails
        // the later ones.
        EXPECT_EQ(mLog.Count("has no control"), 0) << testing::PrintToString(mLog.Lines(e::LogLevel::Warning));
        wnd.Close();
        Frames(1);
    }
}

// ---- Settlement ----

TEST_F(SettlementWndNew2Test, TheOpeningCreditsStarsAndKeepsTheBestStarsAndScore) {
    // The run's score is 1000 in every case. A storedScore of 0 means that no best score is set
    // beforehand, and starsAdded is the change of the wallet, not its total.
    struct Case {
        const char* what;
        int songId, storedStars, runStars, storedScore;
        int starsAdded, bestStars;
        bool newRecord;
    };
    // One song each: the best score is kept per song.
    const Case table[] = {
        {"a first result", 2, 0, 2, 0, 2, 2, true},
        {"a replay with the same stars adds them again", 3, 2, 2, 5000, 2, 2, false},
        {"fewer stars keep the best", 4, 3, 1, 999, 1, 3, true},
        {"song 1 adds no stars but keeps its best", 1, 0, 3, 0, 0, 3, true},
        {"an own song adds no stars but keeps its best", -7, 1, 2, 1000, 0, 2, false},
        {"no stars", -8, 1, 0, 0, 0, 1, true},
    };
    // The player's own songs have ids below 1 and are not in the song table, so the test holds
    // them itself. The index -7 - songId maps -7 to 0 and -8 to 1.
    SongData own[2];
    own[0].SongId = -7;
    own[1].SongId = -8;
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        SongData& song = c.songId < 1 ? own[-7 - c.songId] : Song(c.songId);
        // Must come before the best score is stored, because that setter takes no song and writes
        // for the one being played.
        DataManager::PlaySong = &song;
        song.SetStarNum(c.storedStars);
        if (c.storedScore) DataManager::SetSaveScoreSong(c.storedScore);
        // The wallet keeps its stars from case to case, so the credit is measured as a difference.
        const int before = Wallet().TotalStar();
        SettlementWndNew2& wnd = Open(c.runStars);
        EXPECT_EQ(Wallet().TotalStar() - before, c.starsAdded);
        EXPECT_EQ(song.StarNum(), c.bestStars);
        // A record needs a strictly higher score: 1000 beats a stored 999, but a stored 1000 is
        // only equalled and gives none.
        EXPECT_EQ(wnd.IsShowNewRecord, c.newRecord);
        EXPECT_EQ(DataManager::SaveScoreSong(), std::max(c.storedScore, 1000));
        EXPECT_EQ(TextOf(wnd, "scoreTxt"), "1000");
        // Three stars switch the song's challenge mode on; in this table only the song 1 case
        // reaches them.
        EXPECT_EQ(song.ChallengeMode(), c.runStars >= 3 ? 1 : 0);
        // The star flights start during the sequence and not on opening, so it has to run before
        // they are counted.
        RunSequence();
        // The new stars fly into the planet; none without stars.
        const int starFlights = static_cast<int>(std::count_if(flights.begin(), flights.end(), [](const Flight& f) { return f.kind == 3; }));
        // Several stars still make a single flight of kind 3, which carries their number in its
        // count. A run of two stars gives one flight with count 2.
        EXPECT_EQ(starFlights, c.runStars > 0 ? 1 : 0);
        if (c.runStars > 0) {
            EXPECT_EQ(flights.front().count, c.runStars);
        }
        flights.clear();
        song.SetChallengeMode(0);
        wnd.Close();
        Frames(1);
    }
}

// Checks the switch that turns a one-star run into three stars, then the counters that go up with
// each opening, whether or not the run was passed.
TEST_F(SettlementWndNew2Test, EveryOpeningCountsAndTheDeveloperSwitchCountsThreeStars) {
    DataManager::SetSettleFullStar(1);
    SettlementWndNew2& wnd = Open(1);
    EXPECT_EQ(wnd.stars, 3);
    // The raised count is written back to the run itself, so code that reads the stars from there
    // also sees three.
    EXPECT_EQ(gamer->starCount, 3);
    EXPECT_EQ(DataManager::SettleThreedStarCount(), 0) << "3, then spent at once on the diamond weapon offer";
    EXPECT_EQ(Song(2).ChallengeMode(), 1);
    EXPECT_EQ(DataManager::GameWinCount(), 1);
    EXPECT_EQ(DataManager::SettlementTimes(), 1);
    // The expected id comes from the same function the game uses, so the test does not depend on
    // the order of the song table.
    SongData* next = GlobalFunc::GetNextSongSettle(&Song(2));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(DataManager::LastPlaySongIdNext(), next->SongId);
    wnd.Close();
    Frames(1);
    // A run left unpassed still counts, and hides the chest key.
    DataManager::SetSettleFullStar(0);
    gamer->hasPassed = false;
    SettlementWndNew2& again = Open(0);
    EXPECT_FALSE(again.Control("Key")->activeSelf());
    // The second opening has no stars and an unpassed run, yet the win count still goes from 1 to
    // 2.
    EXPECT_EQ(DataManager::GameWinCount(), 2);
    EXPECT_EQ(DataManager::SettlementTimes(), 2);
    EXPECT_EQ(mLog.Count("[AttManager] Get Record"), 2) << "each opening asks the daily tracking-consent check";
}

// Tries the sum on its own first, then once through an opening, where unreadable stored text must
// leave just the run's 1000.
TEST_F(SettlementWndNew2Test, TheTotalScoreReadsUnreadableTextAsZeroAndStopsAtTheLargestValue) {
    constexpr long long kMax = std::numeric_limits<long long>::max();
    struct Case {
        std::string stored;
        long long score;
        std::string total;
    };
    // Text that only starts with digits counts as 0, so "12ab" plus 5 gives "5" and not "17". Near
    // the limit the sum is clamped: kMax - 10 plus 50 would overflow and gives kMax. A number too
    // long for the type is treated as unreadable, so it adds nothing to the 1.
    for (const Case& c : {Case{"100", 50, "150"}, Case{"", 7, "7"}, Case{"12ab", 5, "5"}, Case{"abc", 0, "0"},
                          Case{std::to_string(kMax - 10), 50, std::to_string(kMax)},
                          Case{"99999999999999999999999", 1, "1"}}) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(SettlementWndNew2::AccumulatedScore(c.stored, c.score), c.total);
    }
    DataManager::SetScoreAccumulation("not a number");
    Open(1);
    EXPECT_EQ(DataManager::ScoreAccumulation(), "1000");
}

// The last milestone reported is stored, and an opening reports those between it and the new star
// total. The first half crosses one milestone and the second crosses five.
TEST_F(SettlementWndNew2Test, TheShowReportCapsThePercentAndReportsEveryMilestoneCrossedInOrder) {
    gamer->SetPassedTime(130.0f);  // past the end time
    Wallet().SetTotalStar(8);
    DataManager::SetStarUpEventNum(5);
    Open(3);  // 8 + 3 = 11 stars: past 10 only
    const auto* show = FiredParams("show_SettlementWndNew2");
    ASSERT_NE(show, nullptr);
    const auto* percent = platform::AnalyticsParamsFind(*show, "percent");
    ASSERT_NE(percent, nullptr);
    // Reading the value as int32_t also pins its type, since std::get throws on a variant that
    // holds another one.
    EXPECT_EQ(std::get<int32_t>(*percent), 100);
    EXPECT_EQ(DataManager::StarUpEventNum(), 10);
    SettlementWndNew2::Instance()->Close();
    Frames(1);
    // Drops the events of the first opening, or its "star_10" would turn up in the list collected
    // below.
    AnalyticHelper::RecordingClient()->Clear();
    Wallet().SetTotalStar(52);
    Open(3);  // 55 stars: 15, 20, 30, 40 and 50 in one result
    std::vector<std::string> milestones;
    // rfind with position 0 tests for a prefix. "star" without the underscore keeps both the
    // "star_15" form and the separate "star50", which is fired once after "star_50".
    for (const std::string& name : FiredEvents())
        if (name.rfind("star", 0) == 0) milestones.push_back(name);
    EXPECT_EQ(milestones, (std::vector<std::string>{"star_15", "star_20", "star_30", "star_40", "star_50", "star50"}));
    EXPECT_EQ(DataManager::StarUpEventNum(), 50);
}

}  // namespace
