// Songs played headless from start-up: record and replay, the revive offer after a failed run, the first play
// through the story, the preparation window's tap area, the results window's credits and a handed-over music
// file.
#include "SongRunFixture.h"

using namespace songruntest;

TEST_F(SongRun, ARunOfImperfectInputIsReplayedWithIdenticalJudgementsAndAChangedChartIsRefused) {
    REQUIRE_LEVEL_SCENE();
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
    EXPECT_EQ(app::ExitCode(replayed), 0) << app::FormatResults(replayed) << "\nrecorded:\n" << app::FormatResults(first);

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
    REQUIRE_LEVEL_SCENE();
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
    REQUIRE_LEVEL_SCENE();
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
    REQUIRE_LEVEL_SCENE();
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
    REQUIRE_LEVEL_SCENE();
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
    REQUIRE_LEVEL_SCENE();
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
    REQUIRE_LEVEL_SCENE();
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
