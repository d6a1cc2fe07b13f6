// Songs played headless from start-up to their results: the test chart set with counts worked out by hand,
// every built-in song under auto-steering, and record and replay.
#include "SongRunFixture.h"

using namespace songruntest;

// Each test chart from "StartGame" to the results with auto-steering. Counts are those of the chart's own
// items: auto-steering lands in the middle of every target arc, so a hit is Perfect; a ring without a target
// arc (width 0) is None; every colour ring is Perfect; a single diamond passed is collected and judged Perfect;
// a fan reports no judgement, only its diamonds.
TEST_F(SongRun, EveryTestChartPlaysToItsResultsWithTheCountsWorkedOutByHand) {
    REQUIRE_LEVEL_SCENE();
    struct Expect {
        std::string chart;
        std::map<std::string, int> judgements;  // on the chart's items; empty: only "no Miss" is checked
        int diamondsMin, diamondsMax;             // collected from the chart's diamonds
    };
    const Expect table[] = {
        {"plain_rings", {{"Perfect", 7}, {"None", 1}}, 0, 0},  // the note at 0 ms included
        {"moving_rings", {{"Perfect", 7}}, 0, 0},
        {"color_rings", {{"Perfect", 7}}, 0, 0},
        // Three singles; the fan of five at 240 (catch half width 60) gives at least its middle three.
        {"diamonds", {{"Perfect", 6}}, 6, 8},
        {"tokens", {{"Perfect", 9}}, 1, 1},
        {"crlf_endings", {{"Perfect", 3}}, 0, 0},
        {"bad_unknown_column", {{"Perfect", 3}}, 0, 0},
        {"bad_no_action_column", {{"Perfect", 3}}, 0, 0},
        {"holdlines", {}, 2, 2},
        // Four older hold-lines held to their ends (a Perfect each, no MissLine) and five rings.
        {"old_holdlines", {}, 0, 0},
        {"black_hole", {}, 0, 0},
        {"tunnel", {}, 0, 0},
        {"spiral", {}, 0, 0},
    };
    chartset::Overlay overlay;
    for (const auto& e : table) {
        SCOPED_TRACE(e.chart);
        Relaunch();
        DataManager::SetIsPlotGame(1);
        app::SongRunOptions o;
        o.songId = chartset::SongIdOf(e.chart);
        const auto r = Play(o);
        ASSERT_TRUE(r.built) << r.failure;
        EXPECT_EQ(r.chart, e.chart);
        EXPECT_TRUE(r.resultsReached) << app::FormatResults(r);
        EXPECT_TRUE(r.passed) << app::FormatResults(r);
        EXPECT_TRUE(r.passed);
        const auto got = ChartJudgements(r);
        if (std::getenv("SONGRUN_DUMP"))
            for (const auto& j : r.judgementList) std::printf("  %s\n", app::FormatJudgement(j).c_str());
        if (e.judgements.empty()) EXPECT_FALSE(got.contains("Miss")) << app::FormatResults(r);
        else EXPECT_EQ(got, e.judgements) << app::FormatResults(r);
        EXPECT_GE(ChartDiamonds(r), e.diamondsMin);
        EXPECT_LE(ChartDiamonds(r), e.diamondsMax);
        // Every Normal or Perfect ring and every collecting diamond call gives a chest key.
        EXPECT_GE(r.chestKeys, got.contains("Perfect") ? 1 : 0);
    }
}

TEST_F(SongRun, OlderHoldLinesWithTheBlockersSwitchedOnPlayToTheResults) {
    REQUIRE_LEVEL_SCENE();
    chartset::Overlay overlay;
    DataManager::SetSettlementTimes(1);  // past the first results screen: the blocker table decides
    app::SongRunOptions o;
    o.songId = chartset::SongIdOf("old_holdlines");
    const auto r = Play(o);
    ASSERT_TRUE(r.built) << r.failure;
    EXPECT_TRUE(r.resultsReached) << app::FormatResults(r);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Info, "singleRayTime: ")) << "the blockers were placed";
    EXPECT_FALSE(mLog.Contains("singleRayTime: , count: 0"));
    EXPECT_TRUE(mLog.Contains("fourRayTime: ")) << "the test songs' difficulty 5 reads the last table entries";
    int perfect = 0, missLine = 0, lineTicks = 0;
    for (const auto& j : r.judgementList) {
        if (j.item < 0 || j.item >= r.chartItems) continue;
        perfect += j.result == "Perfect" ? 1 : 0;
        missLine += j.result == "MissLine" ? 1 : 0;
        lineTicks += j.result == "PerfectLine" ? 1 : 0;
    }
    EXPECT_EQ(missLine, 0) << app::FormatResults(r);
    EXPECT_EQ(perfect, 4 + 6) << "each older line's end and the rings: " << app::FormatResults(r);
    EXPECT_GT(lineTicks, 200) << "held 4 s in all";
}

TEST_F(SongRun, ANoteAtTheVeryStartOfTheSongIsJudged) {
    REQUIRE_LEVEL_SCENE();
    chartset::Overlay overlay;
    app::SongRunOptions o;
    o.songId = chartset::SongIdOf("plain_rings");
    const auto r = Play(o);
    ASSERT_FALSE(r.judgementList.empty());
    EXPECT_EQ(r.judgementList.front().item, 0);
    EXPECT_EQ(r.judgementList.front().result, "Perfect");
}

// A developer's choice of results window ends the run in that window, which settles it as it opens.
class ResultsWindowByName : public SongRun, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        Gamer::ResultsWindow = "SettlementWndNew2";
        SongRun::TearDown();
    }
};

TEST_P(ResultsWindowByName, TheRunEndsInTheChosenResultsWindow) {
    REQUIRE_LEVEL_SCENE();
    chartset::Overlay overlay;
    Gamer::ResultsWindow = GetParam();
    app::SongRunOptions o;
    o.songId = chartset::SongIdOf("plain_rings");
    const auto r = Play(o);
    EXPECT_TRUE(r.settlementReached) << r.failure;
    EXPECT_TRUE(WindowRegistry::Exists(GetParam()));
    EXPECT_FALSE(WindowRegistry::Exists("SettlementWndNew2"));
}

INSTANTIATE_TEST_SUITE_P(SongRun, ResultsWindowByName, ::testing::Values("SettlementWndNew", "SettlementWnd1"),
                         [](const auto& name) { return std::string(name.param); });

// A program built without the revive offer cannot answer a failed run: the run stops there, names the window
// and exits 7, not as a run that merely failed to reach its results.
TEST_F(SongRun, AFailedRunInAProgramWithoutTheReviveOfferStopsWithExitSeven) {
    REQUIRE_LEVEL_SCENE();
    chartset::Overlay overlay;
    struct PutBack {
        WindowRegistry::Entry entry = WindowRegistry::Take("ReviveWnd");
        ~PutBack() {
            if (!entry.className.empty()) WindowRegistry::Add(std::move(entry));
        }
    } without;
    ASSERT_EQ(without.entry.className, "ReviveWnd");
    DataManager::SetMaxHp(1);  // the first miss fails the run
    app::SongRunOptions o;
    o.songId = chartset::SongIdOf("wide_turns");
    o.autoSteer = false;  // nobody steers
    const auto r = Play(o);
    EXPECT_EQ(r.missingWindow, "ReviveWnd") << app::FormatResults(r);
    EXPECT_EQ(app::ExitCode(r), 7);
    EXPECT_FALSE(r.resultsReached);
    EXPECT_NE(app::FormatResults(r).find("ReviveWnd"), std::string::npos);
}

// The back-key overlay is opened at start-up on the interface root, so the back key pauses a song.
TEST_F(SongRun, TheBackKeyDuringASongOpensThePauseWindow) {
    REQUIRE_LEVEL_SCENE();
    chartset::Overlay overlay;
    app::SongRunOptions o;
    o.songId = chartset::SongIdOf("plain_rings");
    o.maxFrames = 90;
    o.input = [](long long frame) {
        if (frame == 60) engine::Input::FeedKey(engine::KeyCode::Escape, true);
        if (frame == 61) engine::Input::FeedKey(engine::KeyCode::Escape, false);
    };
    bool overlayOpen = false, pausedBefore = false, pausedAfter = false;
    o.afterFrame = [&](long long frame) {
        if (frame == 10) overlayOpen = GameWindows::Back.Existing() != nullptr;
        if (frame == 59) pausedBefore = GameWindows::Pause.Existing() != nullptr;
        if (frame == 80) pausedAfter = GameWindows::Pause.Existing() != nullptr;
    };
    const auto r = Play(o);
    ASSERT_TRUE(r.built) << r.failure;
    EXPECT_TRUE(overlayOpen);
    EXPECT_FALSE(pausedBefore);
    EXPECT_TRUE(pausedAfter);
}

TEST_F(SongRun, MalformedSectionsAndCellsNeitherCrashNorBlockTheResults) {
    REQUIRE_LEVEL_SCENE();
    chartset::Overlay overlay;
    for (const char* chart : {"bad_black_hole_end_only", "bad_hold_line_start_only", "bad_integer_cell"}) {
        SCOPED_TRACE(chart);
        Relaunch();
        DataManager::SetIsPlotGame(1);
        app::SongRunOptions o;
        o.songId = chartset::SongIdOf(chart);
        const auto r = Play(o);
        ASSERT_TRUE(r.built) << r.failure;
        EXPECT_TRUE(r.resultsReached) << app::FormatResults(r);
    }
    // The refused "1.5" cell is named in the log; its row is not played.
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "1.5"));
}

// Every built-in song, normal and hard chart, each in a fresh data folder.
class BuiltInSong : public SongRun, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(BuiltInSong, ReachesItsResultsPassedWithTheClockLockedToTheMusic) {
    REQUIRE_LEVEL_SCENE();
    app::SongRunOptions o;
    o.songId = std::get<0>(GetParam());
    o.hard = std::get<1>(GetParam());
    const auto r = Play(o);
    ASSERT_TRUE(r.built) << r.failure;
    EXPECT_EQ(r.songId, o.songId);
    EXPECT_EQ(r.chartMode, o.hard ? 1 : 0);
    EXPECT_TRUE(r.passed) << app::FormatResults(r);
    EXPECT_GT(r.lowestHp, 0) << app::FormatResults(r);
    EXPECT_TRUE(r.passed);
    EXPECT_LE(r.maxClockError, 0.05) << app::FormatResults(r);
    EXPECT_EQ(app::ExitCode(r), 0);
}

INSTANTIATE_TEST_SUITE_P(SongRun, BuiltInSong,
                         ::testing::Combine(::testing::Values(1, 2, 3, 4, 5, 6, 7, 1001), ::testing::Bool()),
                         [](const auto& song) {
                             return "Song" + std::to_string(std::get<0>(song.param)) +
                                    (std::get<1>(song.param) ? "Hard" : "Normal");
                         });
