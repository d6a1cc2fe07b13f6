// The level scene: a shipped song built through the real chart and clip loaders (the clip's asset group
// scripted), and the failed loads with their hints, reports and fall-backs (the reading of a chart:
// LevelSceneNotesTest). Headless on a fixed 1/60 s step.
#include <gtest/gtest.h>

#include <sndfile.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/AnalyticHelper.h"
#include "core/ConstantData.h"
#include "core/DefineValueSetting.h"
#include "core/HintBoxWnd.h"
#include "core/Utils.h"
#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "data/tables/SceneDataManager.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/BaseScene.h"
#include "game/GameWindows.h"
#include "game/Gamer.h"
#include "game/LevelScene.h"
#include "game/MainScript.h"
#include "game/ScoreManager.h"
#include "game/SettingGamer.h"
#include "platform/AndroidActivity.h"
#include "platform/AndroidBridge.h"
#include "resources/NoteAssetManager.h"
#include "resources/SoundAssetManager.h"
#include "resources/SoundManager.h"
#include "resources/SoundTestSupport.h"
#include "support/AudioFixtures.h"
#include "LevelSceneCharts.h"
#include "support/TestSupport.h"
#include "track/ItemType.h"

namespace {

// A loading window that records its caps and return-button calls.
class LoadingStandIn : public ILoadingWnd {
public:
    bool Exist() const override { return true; }
    bool Visible() const override { return true; }
    // The callback runs inside the call, so whatever the loading code does once the window is open
    // happens in the same frame. An empty function is allowed, as calling one would throw.
    void Open(std::function<void()> onOpen) override {
        if (onOpen) onOpen();
    }
    void Show() override {}
    void Hide() override {}
    void Close() override {}
    void SpeedUp() override {}
    bool loadingDone() const override { return false; }
    // The done action is dropped and never run: a test that needed the step behind it would wait
    // in vain. The speed is kept because a failed last build shows itself by a speed of 0.
    void SetSpeedAndDoneAction(float speed, std::function<void()>) override { speeds.push_back(speed); }
    void SetMaxProgress(int percent) override { caps.push_back(percent); }
    void ShowReturn(bool show) override { returns.push_back(show); }
    std::vector<int> caps;
    std::vector<float> speeds;
    std::vector<bool> returns;
};

using levelscenetest::ChartText;
using levelscenetest::Note;
using levelscenetest::Type;

constexpr int kWav = SF_FORMAT_WAV | SF_FORMAT_FLOAT;

// The launch is kept apart from SetUp because the table of failed loads runs it again after each
// Relaunch. The services and the hint presenter hold lambdas that point back into this fixture, so
// they must not outlive it.
class LevelSceneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Launch();
    }
    // The scripted clip group, the hint box, the loading window and the scenes, then the boot to ready.
    void Launch() {
        engine::AudioSettings::UseHeadless(48000);
        SoundAssetManager::Services services = scripted.Make();
        // The scripted loader is copied out before the member is replaced. The wrapper calls this
        // copy; calling the member itself would end in the wrapper again and recurse without end.
        auto load = services.loadAssetBundleAsync;
        services.loadAssetBundleAsync = [this, load](const std::string& group, const std::string& path,
                                                     const std::string& tag, auto handler, auto progress) {
            // The tag is noted before the request is passed on, so a request counts whether it is
            // answered at once, later or not at all.
            asked.push_back(tag);
            load(group, path, tag, std::move(handler), std::move(progress));
        };
        SoundAssetManager::SetServices(services);
        HintBoxWnd::SetPresenter([this](const std::string& text, int) { hints.push_back(text); });
        GameWindows::Loading.Register(&loading);
        BaseScene::RegisterScenes();
        MainScript::Instance();
        // A failed assertion here leaves only Launch, not the test that called it. SetIsPlotGame
        // below is then skipped.
        ASSERT_TRUE(FramesUntil([] { return MainScript::msInstance && MainScript::msInstance->Ready(); }));
        // With 1 the song's own clip is requested straight away. The PlotGuideFirst case sets 0
        // after the launch to get the story music first.
        DataManager::SetIsPlotGame(1);
    }
    void TearDown() override {
        // The window, the services and the presenter are taken out before the base class tears the
        // engine down, since all three lead to members of this fixture.
        GameWindows::Loading.Unregister(&loading);
        SoundAssetManager::SetServices({});
        HintBoxWnd::SetPresenter({});
        EngineTest::TearDown();
    }

    static SongData* BySort(int sortId) { return SongDataManager::Instance()->GetSongBySortId(sortId); }
    // Plays `song` in "Game" and runs the frame in which the scene is built.
    LevelScene* Play(SongData* song) {
        DataManager::PlaySong = song;
        engine::SceneManager::LoadScene("Game");
        Frames(1);
        // Null when no level scene came up. The scene exists here but its level is not built yet:
        // the chart and clip loads still need further frames.
        return LevelScene::Instance.get();
    }
    // Answers every waiting clip request with nothing (the group does not have it).
    void AnswerNothing() {
        // Emptying the bundles first is what makes the answer a failure; a bundle left from an
        // earlier step would be handed out instead.
        scripted.bundles.clear();
        scripted.Answer();
    }
    // Compares whole tags, so requests for other clips, such as those of a fall-back song, do not
    // count towards this file.
    int AudioRequests(const std::string& file) const {
        return static_cast<int>(std::count(asked.begin(), asked.end(), file));
    }
    // The "FaildType" of each "song_load_failed" report so far.
    std::vector<int> FailureTypes() const {
        std::vector<int> types;
        for (const auto& e : AnalyticHelper::RecordingClient()->events()) {
            if (e.name != "song_load_failed") continue;
            // std::get throws when the value is not a 32-bit integer, so a report that carries the
            // type as text or as a wider number fails the test instead of being passed over.
            for (const auto& [key, value] : e.params)
                if (key == "FaildType") types.push_back(std::get<int32_t>(value));
        }
        return types;
    }
    // The expected hint is looked up in the same language table as the shown one, so the tests
    // hold in any language.
    static std::string Text(const char* key) { return LanguagesManager::Instance()->Name(key); }
    bool Built() const { return LevelScene::Instance && LevelScene::Instance->built(); }
    // Plays a shipped song and builds its level (its clip decoded by the real loader).
    LevelScene* Build(SongData* song) {
        LevelScene* scene = Play(song);
        EXPECT_TRUE(FramesUntil([this] { return Built(); }, 30));
        // Null after a wait that ran out, so that the caller's ASSERT_TRUE stops the test before
        // it touches a half-built level.
        return Built() ? scene : nullptr;
    }

    soundtest::ScriptedResources scripted;
    std::vector<std::string> asked;  // the tag of every clip request
    LoadingStandIn loading;
    std::vector<std::string> hints;
};

TEST_F(LevelSceneTest, AShippedSongBuildsItsLevelAndHandsItToTheController) {
    SongData* song = BySort(1);
    ASSERT_TRUE(song);
    // The boot or an earlier run may already have counted, so the test compares against this value
    // and not against 1.
    const int builtToday = DataManager::InGameCount();
    LevelScene* scene = Build(song);
    ASSERT_TRUE(scene);

    Gamer* gamer = Gamer::Instance();
    ASSERT_TRUE(gamer);
    const SceneInitData& data = gamer->m_SceneData;
    EXPECT_EQ(data.playSong, song);
    EXPECT_EQ(data.musicName, song->File);
    EXPECT_EQ(data.notes[0], song->Note);
    EXPECT_EQ(data.notes[1], song->DisplayHardNote());
    EXPECT_FLOAT_EQ(data.playerSpeed, static_cast<float>(song->RunSpeed));
    // The ground runs 10 slower than the player: a RunSpeed of 20 gives 20 and 10.
    EXPECT_FLOAT_EQ(data.groundSpeed, static_cast<float>(song->RunSpeed - 10));
    ASSERT_FALSE(data.noteDataList.empty());
    // Note indexes count from 1 without gaps, in list order: the entry at position 0 has Index 1.
    for (size_t i = 0; i < data.noteDataList.size(); ++i) EXPECT_EQ(data.noteDataList[i].Index, static_cast<int>(i + 1));
    // A time left in milliseconds would pass 1000 as soon as the last note lies more than one
    // second into the song.
    EXPECT_LT(data.noteDataList.back().Time, 1000.0f) << "note times are seconds";
    EXPECT_GT(data.perfectMaxCount, 0);
    // The score manager has to get the same count as the controller, or a flawless run could not
    // reach the full combo.
    EXPECT_EQ(ScoreManager::Instance()->MaxCombineNum(), data.perfectMaxCount);
    const SceneData* row = SceneDataManager::Instance()->GetItem(DataManager::SelectedScene());
    ASSERT_TRUE(row);
    EXPECT_EQ(data.sceneName, row->Name);
    EXPECT_EQ(gamer->m_SelectedSceneID(), DataManager::SelectedScene());
    ASSERT_TRUE(scene->StateMachine() && scene->StateMachine()->RunState());
    EXPECT_EQ(scene->StateMachine()->RunState()->StateName(), row->Name);

    // The whole list is compared, so a cap that is missing, repeated or out of order fails. An own
    // song has 60 in the second place where a catalogue song has 40.
    EXPECT_EQ(loading.caps, (std::vector<int>{20, 40, 70, 99, 100}));
    EXPECT_EQ(DataManager::LastPlaySongId(), song->SongId);
    EXPECT_EQ(song->hasHardModeToPlay(), 1);
    EXPECT_EQ(DataManager::InGameCount(), builtToday + 1);
    EXPECT_GT(DataManager::PlaySongLength, 0.0f);
    EXPECT_FALSE(IUIRoot::isFirstLoading);
    EXPECT_TRUE(FailureTypes().empty());
}

TEST_F(LevelSceneTest, TheSceneStateMessagesSwitchAndRestartTheSceneryState) {
    SongData* song = BySort(1);
    LevelScene* scene = Build(song);
    ASSERT_TRUE(scene);
    const auto& rows = SceneDataManager::Instance()->GetAllItem();
    ASSERT_GE(rows.size(), 2u);
    engine::Messenger::Send("ChangeSceneState", SceneStateData{rows[1].Name, 12.5f, 0});
    EXPECT_EQ(scene->StateMachine()->RunState()->StateName(), rows[1].Name);

    // A restart re-reads the chart of the song's mode and keeps the level's start colour.
    const int color = scene->currentColor;
    // The notes are emptied first, so that finding notes after the restart proves the chart was
    // read again and not merely left in place.
    Gamer::Instance()->m_SceneData.noteDataList.clear();
    engine::Messenger::Send("RestartSceneState", SceneStateData{rows[0].Name, 3, 0});
    EXPECT_EQ(scene->StateMachine()->RunState()->StateName(), rows[0].Name);
    EXPECT_FALSE(Gamer::Instance()->m_SceneData.noteDataList.empty());
    EXPECT_EQ(scene->currentColor, color);

    engine::Messenger::Send("ChangeSceneState", 7);  // not scene state data: refused, logged
    EXPECT_EQ(scene->StateMachine()->RunState()->StateName(), rows[0].Name);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "ChangeSceneState"));
}

TEST_F(LevelSceneTest, ASwitchToTheHardChartKeepsTheStartColourAndUpdatesThePerfectCount) {
    SongData* song = BySort(1);
    LevelScene* scene = Build(song);
    ASSERT_TRUE(scene);
    Gamer* gamer = Gamer::Instance();
    const int color = scene->currentColor;
    const int normalCount = gamer->m_SceneData.perfectMaxCount;
    // The mode lives on the song and SwitchMode takes no argument, so it has to be set before the
    // call.
    song->SetChallengeMode(1);
    scene->SwitchMode();
    // The count is worked out again from a fresh record that holds nothing but the new notes. The
    // stored count must match it, which a count left over from the normal chart would not.
    SceneInitData hard;
    hard.noteDataList = gamer->m_SceneData.noteDataList;
    EXPECT_EQ(gamer->m_SceneData.perfectMaxCount, LevelScene::CalPerfectCount(hard));
    EXPECT_NE(gamer->m_SceneData.perfectMaxCount, normalCount) << "the hard chart is another chart";
    EXPECT_EQ(ScoreManager::Instance()->MaxCombineNum(), gamer->m_SceneData.perfectMaxCount);
    EXPECT_EQ(scene->currentColor, color);
    // Going back checks that the switch works both ways, and leaves the shared table row in normal
    // mode for whatever uses it next.
    song->SetChallengeMode(0);
    scene->SwitchMode();
    EXPECT_EQ(ScoreManager::Instance()->MaxCombineNum(), normalCount);
    EXPECT_EQ(scene->currentColor, color);
}

// ---- Failed loads ----

enum class Script { HardChartMissing, AudioFailsAtOnce, AudioFailsLate, PlotGuideFirst, BundleWithoutClip, NoStorage };

// Each row starts from a new launch, brings about one kind of failure, then checks the same
// sequence: one hint, one report, about 2 s of waiting, and "Game" loaded again with an initial
// song.
TEST_F(LevelSceneTest, FailedCatalogueLoadsReportHintWaitAndFallBack) {
    struct Case {
        Script script;
        int type;
        const char* hint;
        int audioRequests;
    };
    const Case cases[] = {
        {Script::HardChartMissing, 2, "Download_tips", 0},
        {Script::AudioFailsAtOnce, 2, "Download_tips", 2},  // retried once, 1 s later
        {Script::AudioFailsLate, 2, "Download_tips", 1},    // the wait ended at 10 s: no retry
        {Script::PlotGuideFirst, 2, "net_connection_failed", 1},
        {Script::BundleWithoutClip, 2, "net_connection_failed", 1},
        {Script::NoStorage, 3, "storage_not_enough", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.script));
        Relaunch();
        // These recorders belong to the fixture and live on through Relaunch. Uncleared, the
        // second row would still see the hint of the first, and the wait for a hint would end at
        // once.
        scripted.requests.clear();
        scripted.bundles.clear();
        asked.clear();
        hints.clear();
        loading.caps.clear();
        AnalyticHelper::RecordingClient()->Clear();
        Launch();
        // Has to come after Launch, which sets the value to 1 itself.
        DataManager::SetIsPlotGame(c.script == Script::PlotGuideFirst ? 0 : 1);
        platform::AndroidBridge::currentActivity()->SetFreeDiskSpaceOverride(c.script == Script::NoStorage ? std::optional<long long>(5) : std::nullopt);

        // The clips of the shipped songs are shipped: a failing clip is one the scripted asset group holds.
        SongData* song = BySort(1);
        // DataManager::PlaySong points straight at this copy, which lives for one round of the
        // loop. The checks below that PlaySong has moved on therefore also show that no pointer to
        // it is carried into the next round. The table row stays unchanged.
        SongData hardless = *song;  // its clip is there, its hard chart is nowhere to be found
        hardless.ExistHardLevel = 1;
        SongData lost = *song;
        lost.File = "lost_clip";
        SongData* played = c.script == Script::HardChartMissing ? &hardless : &lost;
        LevelScene* first = Play(played);
        ASSERT_TRUE(first);
        switch (c.script) {
        case Script::HardChartMissing:
        case Script::AudioFailsLate:  // reported only after the wait has ended
        case Script::PlotGuideFirst: break;  // the shipped story music reports, the song's clip never does
        case Script::AudioFailsAtOnce:
        case Script::NoStorage:
            // A few frames let the scene get as far as asking for the clip; an answer given
            // earlier would find no request waiting.
            Frames(3);
            AnswerNothing();
            // 90 frames are 1.5 s, enough for the retry after 1 s to have been sent, so that the
            // second answer meets a waiting request.
            Frames(90);  // the retry, 1 s later
            AnswerNothing();
            break;
        case Script::BundleWithoutClip:
            Frames(3);
            // The bundle arrives but holds no clip. That is another failure than a missing bundle:
            // it gives the connection hint and is not retried.
            scripted.bundles["sounds/lost_clip"] = std::make_shared<soundtest::TestBundle>();
            scripted.Answer();
            break;
        }
        ASSERT_TRUE(FramesUntil([this] { return !hints.empty(); }, 30));
        // The answer comes after the wait has already failed. The checks below then show that it
        // brings no second hint, report or request.
        if (c.script == Script::AudioFailsLate) AnswerNothing();
        EXPECT_EQ(hints, (std::vector<std::string>{Text(c.hint)}));
        EXPECT_EQ(FailureTypes(), (std::vector<int>{c.type}));
        EXPECT_EQ(AudioRequests(played->File), c.audioRequests);
        EXPECT_FALSE(Built());
        EXPECT_EQ(DataManager::PlaySong, played) << "nothing is loaded before the 2 s";
        // 110 frames are about 1.83 s, still inside the 2 s wait, so the failed scene must be in
        // place. The 15 frames after the next check make 125, about 2.08 s, just past it.
        Frames(110);
        EXPECT_EQ(LevelScene::Instance.get(), first);
        Frames(15);
        EXPECT_NE(LevelScene::Instance.get(), first) << "\"Game\" is loaded again";
        ASSERT_TRUE(DataManager::PlaySong);
        EXPECT_NE(DataManager::PlaySong, &hardless);
        EXPECT_NE(DataManager::PlaySong, &lost);
        const auto& initial = Utils::DefineValueTools()->InitSongs;
        // The fall-back is looked up by its file in the list of initial songs, since which of them
        // is chosen is random or depends on the failed song.
        EXPECT_NE(std::find(initial.begin(), initial.end(), DataManager::PlaySong->File), initial.end());
        EXPECT_EQ(DataManager::LastPlaySongId(), DataManager::PlaySong->SongId);
    }
    // The last row leaves the override at 5, and it sits on the activity rather than in this
    // fixture, so it is taken off for the tests that follow.
    platform::AndroidBridge::currentActivity()->SetFreeDiskSpaceOverride(std::nullopt);
}

TEST_F(LevelSceneTest, TheFailureReportCarriesTheSongAndTheType) {
    LevelScene::SendLoadFaild(4, -12, "my song");
    const auto& events = AnalyticHelper::RecordingClient()->events();
    ASSERT_FALSE(events.empty());
    const auto& e = events.back();
    EXPECT_EQ(e.name, "song_load_failed");
    EXPECT_TRUE(e.toAttribution);
    // Returns a pointer into the recorded event, or null for a missing key. It is good for as long
    // as the event list is not changed.
    auto param = [&](const char* key) -> const platform::AnalyticsValue* {
        for (const auto& [k, v] : e.params)
            if (k == key) return &v;
        return nullptr;
    };
    ASSERT_TRUE(param("songid") && param("songname") && param("FaildType"));
    EXPECT_EQ(std::get<int32_t>(*param("songid")), -12);
    EXPECT_EQ(std::get<std::string>(*param("songname")), "my song");
    EXPECT_EQ(std::get<int32_t>(*param("FaildType")), 4);
}

TEST_F(LevelSceneTest, AnOwnSongWithoutItsClipOrChartFailsWithTypeFour) {
    const std::string folder = NoteAssetManager::Instance()->DIYNotePath;
    const std::string good = mData.path() + "/good.wav";
    const std::string empty = mData.path() + "/empty.wav";
    ASSERT_TRUE(testsupport::WriteSoundFile(good, std::vector<float>(48000, 0.1f), 1, 48000, kWav));
    // A valid file header without a single sample: the file is found and can be opened, yet there
    // is nothing to play.
    ASSERT_TRUE(testsupport::WriteSoundFile(empty, {}, 1, 48000, kWav));
    // The loader finds an own chart as the song's Note plus ".txt" in this folder. The name
    // "missing" below has no such file.
    testsupport::WriteText(folder + "/mine.txt", ChartText({{1, 1000}, {1, 2000}}));
    struct Case {
        const char* what;
        std::string audio, chart;
    };
    const Case cases[] = {{"no clip", mData.path() + "/none.wav", "mine"},
                          {"an empty clip", empty, "mine"},
                          {"no chart", good, "missing"}};
    SongData own;
    own.SongId = -3;
    own.Name = "mine";
    own.RunSpeed = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hints.clear();
        AnalyticHelper::RecordingClient()->Clear();
        // The clip and its path stay in the asset manager between loads. Both are dropped, so that
        // each case starts with no own clip loaded.
        SoundAssetManager::Instance()->AudioDIY.reset();
        SoundAssetManager::Instance()->currentDIYPath.clear();
        own.File = c.audio;
        own.Note = c.chart;
        LevelScene* first = Play(&own);
        ASSERT_TRUE(FramesUntil([this] { return !hints.empty(); }, 30));
        EXPECT_EQ(hints, (std::vector<std::string>{Text("unable_to_find_mp3_file")}));
        EXPECT_TRUE(FailureTypes().empty()) << "reported after the 2 s";
        // 125 frames are about 2.08 s, just past the wait. For an own song the report comes only
        // now, while a catalogue song has sent it by the time of the hint.
        Frames(125);
        EXPECT_EQ(FailureTypes(), (std::vector<int>{4}));
        EXPECT_NE(LevelScene::Instance.get(), first);
        ASSERT_TRUE(DataManager::PlaySong);
        EXPECT_GT(DataManager::PlaySong->SongId, 0);
        // Three failures in a row end the falling back. Without this reset the third case would
        // reach that limit, and the check for a new scene would fail.
        LevelScene::failedBuilds = 0;
    }
}

TEST_F(LevelSceneTest, AnOwnSongBuildsWithoutBecomingTheLastPlayedSong) {
    const std::string audio = mData.path() + "/mine.wav";
    // Four seconds of sound, so that the last note at 2.5 s lies within the clip.
    ASSERT_TRUE(testsupport::WriteSoundFile(audio, std::vector<float>(48000 * 4, 0.1f), 1, 48000, kWav));
    testsupport::WriteText(NoteAssetManager::Instance()->DIYNotePath + "/mine.txt",
                           ChartText({{1, 1000}, {1, 1500}, {5, 2000}, {1, 2500}}));
    // A known id is stored first, so that an own song writing its id of 0 over it would be
    // noticed.
    DataManager::SetLastPlaySongId(BySort(2)->SongId);
    SongData own;
    own.SongId = 0;  // the own-song hash can give 0: still an own song
    own.Name = own.Note = "mine";
    own.File = audio;
    own.RunSpeed = 20;
    LevelScene* scene = Play(&own);
    ASSERT_TRUE(FramesUntil([this] { return Built(); }, 30));
    EXPECT_TRUE(scene->isDiy);
    EXPECT_EQ(loading.caps, (std::vector<int>{20, 60, 70, 99, 100}));
    EXPECT_EQ(Gamer::Instance()->m_SceneData.noteDataList.size(), 4u);
    EXPECT_EQ(DataManager::LastPlaySongId(), BySort(2)->SongId);
    EXPECT_TRUE(SoundManager::Instance()->audioDIY);
}

TEST_F(LevelSceneTest, TheThirdFailedBuildInARowStopsFallingBack) {
    // No clip is found for any song, the fall-back song of sort id 1 included.
    auto& rows = SongDataManager::Instance()->GetAllItem();
    std::vector<std::string> files;
    for (SongData& row : rows) {
        files.push_back(row.File);
        // Changes the shared table rows in place. The new names match neither a shipped clip nor
        // an entry of the scripted group, so the fall-back songs fail as well.
        row.File = "lost_" + row.File;
    }
    DataManager::PlaySong = BySort(3);
    engine::SceneManager::LoadScene("Game");
    // 1200 frames are 20 s. A round takes about 1 s until the retry and 2 s of waiting, so three
    // rounds need some 9 s and the rest shows whether a fourth begins.
    for (int i = 0; i < 60 * 20; ++i) {
        Frames(1);
        if (!scripted.requests.empty()) AnswerNothing();
    }
    // The names are put back before the first check, because a fatal assertion leaves the test at
    // once and would keep the table broken for later ones.
    for (size_t i = 0; i < rows.size(); ++i) rows[i].File = files[i];
    EXPECT_EQ(FailureTypes(), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(LevelScene::failedBuilds, LevelScene::kMaxFailedBuilds);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "no level is loaded"));
    ASSERT_FALSE(loading.returns.empty());
    EXPECT_TRUE(loading.returns.back()) << "the player can leave";
    ASSERT_FALSE(loading.speeds.empty());
    EXPECT_EQ(loading.speeds.back(), 0.0f);
    EXPECT_EQ(hints.size(), 3u);
    EXPECT_FALSE(Built());
    LevelScene* last = LevelScene::Instance.get();
    // 300 frames are 5 s, more than twice the 2 s after which a fall-back would have loaded the
    // scene again.
    Frames(300);
    EXPECT_EQ(LevelScene::Instance.get(), last) << "\"Game\" is not loaded again";
    EXPECT_EQ(FailureTypes().size(), 3u);
}

TEST_F(LevelSceneTest, FallBackSongsAreInitialOrCachedSongsElseSortIdOne) {
    SongData* first = BySort(1);
    ASSERT_TRUE(first);
    SongData stranger = *BySort(2);
    stranger.File = "not_shipped_and_not_cached";
    EXPECT_EQ(LevelScene::FallBackSong(&stranger), first);
    EXPECT_EQ(LevelScene::FallBackSong(nullptr), first);
    EXPECT_EQ(LevelScene::FallBackSong(BySort(2)), BySort(2)) << "an initial song stays";

    // The random fall-back draws sort ids 1 to 7; the catalogue's songs there are all initial songs.
    engine::Random::InitState(7);
    // The seed makes the draws repeatable. Four different ids out of seven are enough to show that
    // the choice varies, without tying the test to one sequence.
    std::set<int> sortIds;
    for (int i = 0; i < 200; ++i) {
        SongData* song = LevelScene::RandomFallBackSong();
        ASSERT_TRUE(song);
        EXPECT_GE(song->SortId, 1);
        EXPECT_LE(song->SortId, 7);
        sortIds.insert(song->SortId);
    }
    EXPECT_GE(sortIds.size(), 4u);
}

TEST_F(LevelSceneTest, TheSettingsSceneBuildsTheTrialControllerThatStartsTheSongItself) {
    // Has to be set before the scene is built: the build picks the controller by it and then
    // clears it, with DataManager::IsSetting carrying the mode from there on.
    ConstantData::isSettingScene = true;
    ASSERT_TRUE(Build(BySort(1)));
    auto* trial = dynamic_cast<SettingGamer*>(Gamer::Instance());
    ASSERT_TRUE(trial) << "the template SettingGameManager carries the trial's controller";
    EXPECT_FALSE(ConstantData::isSettingScene);
    EXPECT_TRUE(DataManager::IsSetting);
    EXPECT_TRUE(ScoreManager::Instance()->noDamage);
    EXPECT_TRUE(FramesUntil([trial] { return trial->isPlaying(); }, 10)) << "no tap starts it";
    // The build turned this on for the trial. It is turned off again so that a later test does not
    // play without damage.
    ScoreManager::Instance()->noDamage = false;
}

}  // namespace
