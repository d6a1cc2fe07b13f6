// Songs played headless from start-up to their results: the test chart set with counts worked out by hand,
// every built-in song under auto-steering, and record and replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ChartSet.h"
#include "app/PlayRecord.h"
#include "data/DIYData.h"
#include "rhythm/TestClips.h"
#include "support/AudioFixtures.h"
#include "app/SongRun.h"
#include "data/DataManager.h"
#include "data/TableParser.h"
#include "data/tables/SongData.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/DateTime.h"
#include "engine/core/Loop.h"
#include "engine/core/Messages.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/WorkerQueue.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/BaseScene.h"
#include "game/GameWindows.h"
#include "game/Gamer.h"
#include "game/WindowRegistry.h"
#include "support/TestSupport.h"
#include "ui/ingame/revive/ReviveWnd.h"
#include "ui/widgets/ButtonItem.h"

namespace {

namespace fs = std::filesystem;

// One frame as the headless game runs it: background loads answer before the frame, so a run does not
// depend on thread timing.
void Step() {
    engine::WorkerQueue::WaitIdle(10.0);
    engine::Loop::Step();
}

bool LevelSceneExists() {
    BaseScene::RegisterScenes();
    return engine::SceneManager::HasScene("Game");
}

#define SKIP_WITHOUT_LEVEL_SCENE()                                                                        \
    if (!LevelSceneExists()) GTEST_SKIP() << "needs the level scene: \"Game\" is not registered yet"

// A fresh data folder per run, with the story intro already seen.
class SongRun : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetResolution(1080, 1920);
        // Music follows the frame clock, as in a headless run of the game.
        engine::AudioSettings::UseHeadless();
        DataManager::SetIsPlotGame(1);
    }

    app::SongRunReport Play(app::SongRunOptions o) {
        o.quiet = true;
        if (!o.seed) o.seed = 1234;
        if (!o.startUtcTicks) o.startUtcTicks = engine::DateTime(2026, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc).Ticks();
        return app::RunSong(o, Step);
    }

    // Judgements on the items the chart made (the end-of-level diamonds come after them), by kind.
    static std::map<std::string, int> ChartJudgements(const app::SongRunReport& r) {
        std::map<std::string, int> out;
        for (const auto& j : r.judgementList)
            if (j.item >= 0 && j.item < r.chartItems) ++out[j.result];
        return out;
    }
    static int ChartDiamonds(const app::SongRunReport& r) {
        int n = 0;
        for (const auto& [item, count] : r.diamondsByItem)
            if (item >= 0 && item < r.chartItems) n += count;
        return n;
    }
};

// Seeded, imperfect steering: the pointer wanders left and right in bursts, so some rings are missed.
struct WanderingFinger {
    explicit WanderingFinger(int seed) : random(static_cast<uint32_t>(seed)) {}
    void operator()(long long frame) {
        if (frame % 30 == 0) velocity = random.Range(-25.0f, 25.0f);
        const bool lifted = frame % 97 < 7;  // lifted now and then
        if (!lifted) x = std::clamp(x + velocity, 100.0f, 980.0f);
        engine::Input::FeedMousePosition({x, 600});
        if (lifted == down) engine::Input::FeedMouseButton(0, !lifted);
        down = !lifted;
    }
    engine::RandomStream random;
    float x = 540, velocity = 0;
    bool down = false;
};

}  // namespace

// Each test chart from "StartGame" to the results with auto-steering. Counts are those of the chart's own
// items: auto-steering lands in the middle of every target arc, so a hit is Perfect; a ring without a target
// arc (width 0) is None; every colour ring is Perfect; a single diamond passed is collected and judged Perfect;
// a fan reports no judgement, only its diamonds.
TEST_F(SongRun, EveryTestChartPlaysToItsResultsWithTheCountsWorkedOutByHand) {
    SKIP_WITHOUT_LEVEL_SCENE();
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
        EXPECT_EQ(r.gamePassedCount, 1);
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
    SKIP_WITHOUT_LEVEL_SCENE();
    chartset::Overlay overlay;
    DataManager::SetSettlementTimes(1);  // past the first results screen: the blocker table decides
    app::SongRunOptions o;
    o.songId = chartset::SongIdOf("old_holdlines");
    const auto r = Play(o);
    ASSERT_TRUE(r.built) << r.failure;
    EXPECT_TRUE(r.resultsReached) << app::FormatResults(r);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "singleRayTime: ")) << "the blockers were placed";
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
    SKIP_WITHOUT_LEVEL_SCENE();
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
    SKIP_WITHOUT_LEVEL_SCENE();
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

// The back-key overlay is opened at start-up on the interface root, so the back key pauses a song.
TEST_F(SongRun, TheBackKeyDuringASongOpensThePauseWindow) {
    SKIP_WITHOUT_LEVEL_SCENE();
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
    SKIP_WITHOUT_LEVEL_SCENE();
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
    SKIP_WITHOUT_LEVEL_SCENE();
    app::SongRunOptions o;
    o.songId = std::get<0>(GetParam());
    o.hard = std::get<1>(GetParam());
    const auto r = Play(o);
    ASSERT_TRUE(r.built) << r.failure;
    EXPECT_EQ(r.songId, o.songId);
    EXPECT_EQ(r.chartMode, o.hard ? 1 : 0);
    EXPECT_TRUE(r.passed) << app::FormatResults(r);
    EXPECT_GT(r.lowestHp, 0) << app::FormatResults(r);
    EXPECT_EQ(r.gamePassedCount, 1);
    EXPECT_LE(r.maxClockError, 0.05) << app::FormatResults(r);
    EXPECT_EQ(app::ExitCode(r), 0);
}

INSTANTIATE_TEST_SUITE_P(SongRun, BuiltInSong,
                         ::testing::Combine(::testing::Values(1, 2, 3, 4, 5, 6, 7, 1001), ::testing::Bool()),
                         [](const auto& song) {
                             return "Song" + std::to_string(std::get<0>(song.param)) +
                                    (std::get<1>(song.param) ? "Hard" : "Normal");
                         });

TEST_F(SongRun, ARunOfImperfectInputIsReplayedWithIdenticalJudgementsAndAChangedChartIsRefused) {
    SKIP_WITHOUT_LEVEL_SCENE();
    chartset::Overlay overlay;
    testsupport::TempDir records;
    const std::string recordPath = records.path() + "/run.jsonl";
    app::SongRunOptions o;
    o.songId = chartset::SongIdOf("wide_turns");
    o.autoSteer = false;
    o.recordPath = recordPath;
    DataManager::SetMaxHp(5000);  // enough to miss on to the end of the chart
    o.input = WanderingFinger(77);
    const auto first = Play(o);
    ASSERT_TRUE(first.resultsReached) << app::FormatResults(first);
    EXPECT_GT(first.judgements.count("Miss") ? first.judgements.at("Miss") : 0, 0) << "the finger should miss some";
    EXPECT_GT(first.judgements.count("Perfect") ? first.judgements.at("Perfect") : 0, 1) << "and hit some";
    EXPECT_GE(first.judgementList.size(), 20u) << "the runner lasts the chart";

    std::string error;
    auto record = app::ReadRecord(recordPath, error);
    ASSERT_TRUE(record) << error;
    EXPECT_EQ(record->judgements, first.judgementList);
    EXPECT_EQ(record->finalScore, first.realScore);
    EXPECT_EQ(record->inputs.size(), static_cast<size_t>(first.frames));

    // Another launch on a fresh folder, replaying what was recorded.
    testsupport::TempDir again;
    Relaunch();
    engine::Application::SetPersistentDataPath(again.path());
    engine::PlayerPrefs::Reload();
    DataManager::SetIsPlotGame(1);
    app::SongRunOptions r;
    r.replay = record;
    const auto replayed = Play(r);
    EXPECT_TRUE(replayed.replayDifference.empty()) << replayed.replayDifference;
    EXPECT_EQ(replayed.judgementList, first.judgementList);
    EXPECT_EQ(replayed.realScore, first.realScore);
    EXPECT_EQ(app::ExitCode(replayed), 0);

    // One changed cell in the chart: the record no longer fits it.
    std::string text = chartset::Text("wide_turns");
    text.replace(text.find("\t200\t"), 5, "\t201\t");
    overlay.Rewrite("wide_turns", text);
    Relaunch();
    DataManager::SetIsPlotGame(1);
    const auto refused = Play(r);
    EXPECT_NE(app::ExitCode(refused), 0);
    EXPECT_NE(refused.failure.find("another chart text"), std::string::npos) << refused.failure;
}

// A committed record guards determinism across builds: a change that moves any judgement shows here. When a
// change of the game's rules means to move them, re-record it (tests/fixtures/README.md).
TEST_F(SongRun, TheCommittedRecordReplaysExactly) {
    SKIP_WITHOUT_LEVEL_SCENE();
    chartset::Overlay overlay;
    const std::string path = std::string(RINGBEAT_TEST_SOURCE_DIR) + "/tests/fixtures/records/wide_turns_wandering.jsonl";
    if (const char* again = std::getenv("RINGBEAT_RERECORD"); again && std::string(again) == "1") {
        fs::create_directories(fs::path(path).parent_path());
        app::SongRunOptions o;
        o.songId = chartset::SongIdOf("wide_turns");
        o.autoSteer = false;
        o.recordPath = path;
        DataManager::SetMaxHp(5000);
        o.input = WanderingFinger(2024);
        ASSERT_TRUE(Play(o).resultsReached);
        Relaunch();
        DataManager::SetIsPlotGame(1);
    }
    std::string error;
    auto record = app::ReadRecord(path, error);
    ASSERT_TRUE(record) << error << "\nre-record it as tests/fixtures/README.md says";
    app::SongRunOptions r;
    r.replay = record;
    const auto replayed = Play(r);
    EXPECT_TRUE(replayed.replayDifference.empty()) << replayed.replayDifference;
    EXPECT_EQ(app::ExitCode(replayed), 0) << app::FormatResults(replayed);
}

// A failed run opens the revive offer and goes on as the player answers it: left alone, its countdown runs
// out and the song would start again; revived (the first offer is free), the run plays on until it fails
// again, and the back key at that offer gives up: the run ends with its results.
TEST_F(SongRun, AFailedRunOpensTheReviveOfferAndGoesOnAsThePlayerAnswersIt) {
    SKIP_WITHOUT_LEVEL_SCENE();
    chartset::Overlay overlay;
    for (bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "revive, then give up" : "left alone");
        Relaunch();
        DataManager::SetIsPlotGame(1);
        DataManager::SetMaxHp(1);  // the first miss fails the run, and the first after a revive too
        app::SongRunOptions o;
        o.songId = chartset::SongIdOf("wide_turns");
        o.autoSteer = false;  // nobody steers: rings are missed
        int offersSeen = 0;
        bool wasFree = false, countdownShown = false;
        long long backAt = -1;
        o.afterFrame = [&](long long frame) {
            IReviveWnd* offer = GameWindows::Revive.Existing();
            if (!offer || !offer->Visible() || !ReviveWnd::Exist()) return;
            ReviveWnd& wnd = *ReviveWnd::Instance();
            if (wnd.CountTimeMax > 0) countdownShown = true;
            if (!answer || frame == backAt) return;
            if (offersSeen == ReviveWnd::showCount) return;  // answered this one already
            offersSeen = ReviveWnd::showCount;
            if (offersSeen == 1) {
                wasFree = wnd.isFreeRevive;
                wnd.reviveByAdBtn->Click();
            } else {
                backAt = frame + 1;
            }
        };
        o.input = [&](long long frame) {
            engine::Input::FeedKey(engine::KeyCode::Escape, frame == backAt);
        };
        const auto r = Play(o);
        ASSERT_TRUE(r.built) << r.failure;
        EXPECT_TRUE(countdownShown);
        EXPECT_FALSE(r.passed);
        if (answer) {
            EXPECT_TRUE(wasFree);
            EXPECT_EQ(r.revives, 1) << app::FormatResults(r);
            EXPECT_EQ(r.reviveOffers, 2) << app::FormatResults(r);
            EXPECT_TRUE(r.resultsReached) << app::FormatResults(r);
            EXPECT_FALSE(r.offerTimedOut);
            EXPECT_EQ(app::ExitCode(r), 0);
        } else {
            EXPECT_EQ(r.reviveOffers, 1) << app::FormatResults(r);
            EXPECT_TRUE(r.offerTimedOut) << app::FormatResults(r);
            EXPECT_FALSE(r.resultsReached);
            EXPECT_NE(app::FormatResults(r).find("the last countdown ran out"), std::string::npos);
        }
    }
}

// A first play on a fresh data folder: the story intro shows, the run taps its skip button, the story is
// stored as seen, and the chosen song starts by itself a second after the preparation window opened hidden;
// the story's close is reported before the results. The next launch on that folder has no story.
TEST_F(SongRun, AFirstPlayMeetsTheStoryAndTheChosenSongStartsByItselfAfterIt) {
    SKIP_WITHOUT_LEVEL_SCENE();
    DataManager::SetIsPlotGame(0);
    app::SongRunOptions o;
    o.songId = 2;
    const auto r = Play(o);
    const std::string text = app::FormatResults(r);
    ASSERT_TRUE(r.built) << text;
    EXPECT_TRUE(r.storyShown);
    EXPECT_GT(r.storyClosedFrame, 0);
    EXPECT_NEAR(r.storyStartDelay, 1.0, 1.5 / 60.0) << "the story road's own start";
    EXPECT_EQ(DataManager::IsPlotGame(), 1);
    EXPECT_EQ(r.songId, 2) << "the chosen song is played after the story";
    EXPECT_TRUE(r.passed) << text;
    const size_t story = text.find("story: closed at boot frame");
    ASSERT_NE(story, std::string::npos) << text;
    EXPECT_LT(story, text.find("results: passed"));

    Relaunch();
    o.maxFrames = 30;
    const auto again = Play(o);
    EXPECT_TRUE(again.built) << again.failure;
    EXPECT_FALSE(again.storyShown);
    EXPECT_EQ(app::FormatResults(again).find("story:"), std::string::npos);
}

TEST_F(SongRun, APressOnThePreparationWindowsTapAreaStartsTheSongOnce) {
    SKIP_WITHOUT_LEVEL_SCENE();
    int starts = 0;
    const int token = engine::Messenger::AddListener("StartGame", [&](const std::any&) { ++starts; });
    bool pressed = false, released = false;
    // The player's finger: it presses the middle of the screen (the tap area) once the window takes a tap.
    auto step = [&] {
        Step();
        IPrepareWnd* prepare = GameWindows::Prepare.Existing();
        if (!pressed && prepare && !prepare->WindowLoading()) {
            engine::Input::FeedMousePosition({540, 960});
            engine::Input::FeedMouseButton(0, true);
            pressed = true;
        } else if (pressed && !released && starts > 0) {
            engine::Input::FeedMouseButton(0, false);
            released = true;
        }
    };
    app::SongRunOptions o;
    o.quiet = true;
    o.seed = 1234;
    o.waitForTap = true;
    const auto r = app::RunSong(o, step);
    engine::Messenger::RemoveListener("StartGame", token);
    ASSERT_TRUE(r.built) << r.failure;
    EXPECT_TRUE(pressed);
    EXPECT_EQ(starts, 1) << "the window started the song; the run sent nothing more";
    EXPECT_FALSE(GameWindows::Prepare.Existing());
    EXPECT_TRUE(r.resultsReached) << app::FormatResults(r);
}


// The results window opens after the run, credits it, and its next button plays the next song through the
// real windows: one report per song, each with what the window credited.
TEST_F(SongRun, TheResultsWindowCreditsEachRunAndItsNextButtonPlaysTheNextSong) {
    SKIP_WITHOUT_LEVEL_SCENE();
    chartset::Overlay overlay;
    app::SongRunOptions o;
    o.songId = chartset::SongIdOf("plain_rings");
    o.songCount = 2;
    o.quiet = true;
    o.seed = 1234;
    o.startUtcTicks = engine::DateTime(2026, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc).Ticks();
    const auto reports = app::RunSongs(o, Step);
    ASSERT_EQ(reports.size(), 2u) << (reports.empty() ? std::string() : app::FormatResults(reports.back()));
    for (const auto& r : reports) {
        SCOPED_TRACE(r.songId);
        ASSERT_TRUE(r.settlementReached) << app::FormatResults(r);
        EXPECT_EQ(app::ExitCode(r), 0);
        EXPECT_EQ(r.settledScore, r.realScore);
        EXPECT_EQ(r.diamondsCredited, r.diamonds) << "the collected diamonds, no wheel bonus";
        EXPECT_EQ(r.starsCredited, r.songId > 1 ? r.stars : 0);
        EXPECT_GE(r.bestStars, r.stars);
        EXPECT_NE(app::FormatResults(r).find("settlement: stars credited "), std::string::npos);
    }
    EXPECT_NE(reports[1].songId, reports[0].songId);
}

TEST_F(SongRun, AHandedOverMusicFileIsConfirmedChartedAndPlayedToItsResults) {
    SKIP_WITHOUT_LEVEL_SCENE();
    const std::string folder = mData.path() + "/In";
    fs::create_directories(folder);
    const std::string tune = folder + "/My Tune.wav";
    ASSERT_TRUE(testsupport::WriteSoundFile(tune, testclips::BeatPattern(40, 44100, 0.9f, 0.03, 7, 0.35f, 8), 1, 44100,
                                            SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    // What the game is told: the file's path, or "not_mp3" for a type the decoder does not read.
    EXPECT_EQ(app::ImportMessageText(tune), tune);
    EXPECT_EQ(app::ImportMessageText(folder + "/notes.txt"), "not_mp3");
    EXPECT_EQ(app::ImportMessageText(folder + "/noext"), "not_mp3");

    app::SongRunOptions o;
    o.importPath = tune;
    const app::SongRunReport r = Play(o);
    ASSERT_TRUE(r.built) << r.failure;
    EXPECT_EQ(r.songId, DIYData::SongIdOf("My Tune"));
    EXPECT_EQ(r.songName, "My Tune");
    EXPECT_TRUE(r.resultsReached);
    EXPECT_GT(r.judgements.size(), 0u);
}
