// The own-music road end to end over a temporary music folder of generated songs: the import service and
// the confirmation, the import routine with the chart generator, the stored records, and the failures.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <utility>

#include "SongsFixture.h"
#include "core/CryptoPrefs.h"
#include "data/DIYData.h"
#include "data/UILocalization.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/GlobalFunc.h"
#include "game/WindowStandIn.h"
#include "platform/AndroidBridge.h"
#include "platform/NativeMessages.h"
#include "rhythm/DIYNotesWriter.h"
#include "rhythm/TestClips.h"
#include "support/AudioFixtures.h"
#include "ui/home/songs/DIYImport.h"
#include "ui/home/songs/DIYSongCofirmWnd.h"
#include "ui/home/songs/SongImport.h"
#include "ui/home/songs/SongListWnd.h"

using namespace songstest;

namespace {

namespace fs = std::filesystem;

class LoadingStandIn : public gametest::WindowStandIn<ILoadingWnd> {
public:
    void SpeedUp() override {}
    bool loadingDone() const override { return false; }
    void SetSpeedAndDoneAction(float, std::function<void()>) override {}
};

class DIYImportTest : public SongsTest {
protected:
    void SetUp() override {
        SongsTest::SetUp();
        Write("DIYSongCofirmWnd.prefab",
              testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/DIYSongCofirmWnd.prefab"));
        music = mData.path() + "/Music";
        fs::create_directories(music);
        if (auto* activity = platform::AndroidBridge::currentActivity()) activity->SetMusicFolder(music);
        SongImport::Install();
        SongImport::Import();
        GameWindows::Loading.Register(&loading);
        DataManager::SetIsPlotGame(1);  // the story intro seen, as before the song list is reached
    }
    void TearDown() override {
        GameWindows::Loading.Unregister(&loading);
        SongsTest::TearDown();
    }
    // A song of beats at 120 BPM, `seconds` long, as a WAV file under the music folder.
    std::string Song(const std::string& relative, double seconds) {
        const std::string path = music + "/" + relative;
        fs::create_directories(fs::path(path).parent_path());
        const int rate = 44100;
        auto mono = testclips::BeatPattern(seconds, rate, 0.9f, 0.03, 7, 0.35f, 8);
        EXPECT_TRUE(testsupport::WriteSoundFile(path, mono, 1, rate, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        return path;
    }
    // The picker's hand-over, delivered as the frame step delivers it.
    void HandOver(const std::string& path) {
        platform::NativeMessages::Post(SongImport::kObjectName, "onSongExportFinish", path);
        Frames(1);
    }
    // Confirms the open confirmation and runs frames until the import ended.
    void ConfirmAndWait(int presses = 1) {
        ASSERT_TRUE(DIYSongCofirmWnd::Exist());
        for (int i = 0; i < presses; ++i) DIYSongCofirmWnd::Instance()->continueBtn->Click();
        ASSERT_TRUE(FramesUntil([&] { return Observe(); }, 120, std::chrono::microseconds(500)));
    }
    // Notes when the chart writer went idle and when "Game" was asked for; true once the import has ended.
    bool Observe() {
        if (writtenAt < 0 && !DIYNotesWriter::isWriting) writtenAt = e::Time::time();
        if (gameAt < 0 && !gameLoads.empty()) gameAt = e::Time::time();
        return DIYImport::LastOutcome() >= 0;
    }
    std::vector<int> Results() const {
        std::vector<int> results;
        if (const auto* client = AnalyticHelper::RecordingClient())
            for (const auto& ev : client->events())
                if (ev.name == "btn_confirm")
                    if (const auto* v = platform::AnalyticsParamsFind(ev.params, "result"))
                        if (const auto* n = std::get_if<int32_t>(v)) results.push_back(*n);
        return results;
    }
    static std::string Stored(int id) { return CryptoPrefs::GetString("DIYaudioPath" + std::to_string(id), "none"); }
    static bool ChartExists(const std::string& name) {
        return fs::exists(e::Application::persistentDataPath() + "/DIYNotes/" + name + ".txt");
    }

    std::string music;
    LoadingStandIn loading;
    float writtenAt = -1, gameAt = -1;
};

TEST_F(DIYImportTest, AFileOfFortySecondsIsChartedRecordedAndPlayedAndTheSameNameOverwritesItsRecord) {
    const std::string first = Song("a/My Song.wav", 40);
    HandOver(first);
    ASSERT_TRUE(DIYSongCofirmWnd::Exist());
    EXPECT_EQ(DIYSongCofirmWnd::Instance()->songNameTxt->text(), "My Song");
    ConfirmAndWait(2);

    const int id = DIYData::SongIdOf("My Song");
    EXPECT_LE(id, 0);
    EXPECT_EQ(DIYImport::LastOutcome(), 1);
    EXPECT_EQ(Results(), std::vector<int>{1}) << "two presses start one import";
    EXPECT_TRUE(ChartExists("My Song"));
    EXPECT_EQ(Stored(id), "file://" + first);
    ASSERT_EQ(gameLoads, std::vector<int>{id});
    ASSERT_NE(DataManager::PlaySong, nullptr);
    EXPECT_EQ(DataManager::PlaySong->Name, "My Song");
    EXPECT_EQ(DataManager::PlaySong->File, "file://" + first);
    EXPECT_GE(gameAt - writtenAt, DIYImport::kStartDelay - 1e-4f) << "the chart first, then 0.15 s";
    // The log tells the path, then the clip's length.
    int pathLine = -1, lenLine = -1;
    for (int i = 0; i < static_cast<int>(mLog.lines().size()); ++i) {
        const std::string& t = mLog.lines()[static_cast<size_t>(i)].text;
        if (pathLine < 0 && t.find("path:" + first) != std::string::npos) pathLine = i;
        if (lenLine < 0 && t.find("len:40") != std::string::npos) lenLine = i;
    }
    EXPECT_GE(pathLine, 0);
    EXPECT_GT(lenLine, pathLine);

    // A file of the same name from another folder: the same id, its record overwritten.
    const std::string second = Song("b/My Song.wav", 40);
    SongListWnd::StartDIY(second);
    writtenAt = gameAt = -1;
    ASSERT_TRUE(FramesUntil([&] { return Results().size() == 2; }, 120, std::chrono::microseconds(500)));
    EXPECT_EQ(Stored(id), "file://" + second);
    EXPECT_EQ(gameLoads, (std::vector<int>{id, id}));

    // The records outlive the run: a restart lists the own song from its chart and record.
    e::PlayerPrefs::Reload();
    const std::vector<SongData> own = GlobalFunc::GetDIYSongs();
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].SongId, id);
    EXPECT_EQ(own[0].File, "file://" + second);
}

TEST_F(DIYImportTest, ANameWithPercentSignsAndHashesIsReadFromThePathItself) {
    // Through "file://" and the web stack "%41" would read as "A" and "#" would end the path.
    const std::string path = Song("Song %41 #1.wav", 40);
    Song("Song A #1.wav", 5);
    SongListWnd::StartDIY(path);
    ASSERT_TRUE(FramesUntil([&] { return Observe(); }, 120, std::chrono::microseconds(500)));
    EXPECT_EQ(DIYImport::LastOutcome(), 1);
    EXPECT_TRUE(ChartExists("Song %41 #1"));
    EXPECT_EQ(Stored(DIYData::SongIdOf("Song %41 #1")), "file://" + path);
}

TEST_F(DIYImportTest, AnImportThatMakesNoChartStoresNothingAndClosesTheConfirmationAndTheLoadingWindow) {
    const int rate = 22050;
    struct Case {
        const char* file;
        std::function<void(const std::string&)> make;  // none: no file at all
        const char* toast;
        const char* reason;  // what the import says of it
    };
    const Case cases[] = {
        {"Short.wav", [&](const std::string&) { Song("Short.wav", 10); }, "over_30_seconds",
         "the song is 10.0 s long; a chart needs at least 30 s"},
        {"Missing.wav", nullptr, "unable_to_find_mp3_file", "file not found"},
        {"Noise.mp3", [](const std::string& p) { testsupport::WriteText(p, "not audio at all"); },
         "unable_to_find_mp3_file", "Noise.mp3 is not a sound file the game reads"},
        {"Empty.mp3", [](const std::string& p) { testsupport::WriteText(p, ""); }, "unable_to_find_mp3_file",
         "the file is empty"},
        {"Hum.wav",
         [&](const std::string& p) {
             ASSERT_TRUE(testsupport::WriteSoundFile(p, std::vector<float>(rate * 40, 0.25f), 1, rate,
                                                     SF_FORMAT_WAV | SF_FORMAT_PCM_16));
         },
         "error_song", "clear beats; a chart needs at least 20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = music + "/" + c.file;
        if (c.make) c.make(path);
        toasts.clear();
        gameLoads.clear();
        loading.visible = true;
        HandOver(path);
        ASSERT_TRUE(DIYSongCofirmWnd::Exist());
        const size_t before = Results().size();
        DIYSongCofirmWnd::Instance()->continueBtn->Click();
        ASSERT_TRUE(FramesUntil([&] { return Results().size() > before; }, 60, std::chrono::microseconds(500)));
        EXPECT_EQ(Results().back(), 0);
        EXPECT_EQ(toasts, std::vector<std::string>{UILocalization::Name(c.toast)});
        EXPECT_NE(DIYImport::LastFailure().find(c.reason), std::string::npos) << DIYImport::LastFailure();
        EXPECT_FALSE(DIYSongCofirmWnd::Exist()) << "the player is not left in a confirmed window";
        EXPECT_FALSE(loading.visible);
        EXPECT_TRUE(gameLoads.empty());
        EXPECT_EQ(Stored(DIYData::SongIdOf(e::AudioDecoder::ClipNameFromPath(path))), "none");
        EXPECT_FALSE(DIYNotesWriter::isWriting) << "nothing waits for a chart that never comes";
    }
}

// A song of beats in a float file with a sample that is no number every tenth of a second, or written far past
// full scale, is charted and played as the clean song would be (unclipped, the analysis found no beat in either).
TEST_F(DIYImportTest, ASongWithBrokenSamplesOrPastFullScaleIsStillCharted) {
    const int rate = 44100;
    const auto beats = testclips::BeatPattern(40, rate, 0.9f, 0.03, 7, 0.35f, 8);
    auto broken = beats;
    for (size_t i = 0; i < broken.size(); i += 4410) broken[i] = std::nanf("");
    auto loud = beats;
    for (float& x : loud) x *= 1e30f;
    for (const auto& [name, samples] : {std::pair{"Broken", broken}, std::pair{"Loud", loud}}) {
        SCOPED_TRACE(name);
        const std::string path = music + "/" + name + ".wav";
        ASSERT_TRUE(testsupport::WriteSoundFile(path, samples, 1, rate, SF_FORMAT_WAV | SF_FORMAT_FLOAT));
        const size_t before = Results().size();
        SongListWnd::StartDIY(path);
        ASSERT_TRUE(FramesUntil([&] { return Results().size() > before; }, 120, std::chrono::microseconds(500)));
        EXPECT_EQ(Results().back(), 1) << DIYImport::LastFailure();
        EXPECT_TRUE(ChartExists(name));
    }
}

TEST_F(DIYImportTest, TheConfirmationActsUntilConfirmedAndUnusableHandOversOpenNothing) {
    for (const char* unusable : {"", " ", "not_mp3"}) {
        HandOver(unusable);
        EXPECT_FALSE(DIYSongCofirmWnd::Exist()) << "'" << unusable << "'";
    }
    // Before confirming, the back key closes the confirmation and drops its action.
    HandOver(music + "/x.wav");
    ASSERT_TRUE(DIYSongCofirmWnd::Exist());
    BackWnd::Instance()->BackCallbacks().back()();
    EXPECT_FALSE(DIYSongCofirmWnd::Exist());
    EXPECT_EQ(DIYImport::LastOutcome(), -1);

    // After confirming, the back key and the tap outside are ignored.
    HandOver(music + "/x.wav");
    auto wnd = DIYSongCofirmWnd::Instance();
    int runs = 0;
    wnd->continueEvent = [&runs] { ++runs; };
    wnd->continueBtn->Click();
    wnd->continueBtn->Click();
    BackWnd::Instance()->BackCallbacks().back()();
    wnd->CloseEvent();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(DIYSongCofirmWnd::Exist());
    EXPECT_TRUE(wnd->hasClick);
}

// A first play: a file handed over before the story intro has ended is held; its confirmation opens once the
// story is over, and a second hand-over meanwhile replaces the first.
TEST_F(DIYImportTest, AHandOverBeforeTheStoryIsOverOpensItsConfirmationAfterTheStory) {
    DataManager::SetIsPlotGame(0);
    HandOver(music + "/first.wav");
    EXPECT_FALSE(DIYSongCofirmWnd::Exist()) << "the story comes first";
    DataManager::PlotRunningGame = true;  // the story shows
    DataManager::SetIsPlotGame(1);
    HandOver(music + "/second.wav");
    Frames(3);
    EXPECT_FALSE(DIYSongCofirmWnd::Exist());
    EXPECT_EQ(SongImport::Import()->heldPath(), music + "/second.wav");
    DataManager::PlotRunningGame = false;  // the story closed
    Frames(1);
    ASSERT_TRUE(DIYSongCofirmWnd::Exist());
    EXPECT_EQ(DIYSongCofirmWnd::Instance()->songNameTxt->text(), "second");
    EXPECT_EQ(SongImport::Import()->heldPath(), "");
}

}  // namespace
