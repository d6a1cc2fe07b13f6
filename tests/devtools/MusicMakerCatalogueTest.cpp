// The song authoring tool's bulk import, and the shipped demo catalogue checked against its audio and against
// what the tools make of it.
#include "devtools/MusicMaker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "MusicMakerFixture.h"
#include "devtools/ChartOpenings.h"
#include "devtools/ImportSongs.h"
#include "devtools/ReadMP3Icon.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/core/Application.h"
#include "rhythm/BasicController.h"
#include "rhythm/RhythmTool.h"
#include "support/TestSupport.h"

namespace {

using musicmakertest::ChartRows;
using musicmakertest::MusicMaker;
using musicmakertest::ParseAuthoredRows;
using musicmakertest::WriteSong;
using testsupport::ReadText;
namespace fs = std::filesystem;

// ---- bulk import ----

using ImportSongs = MusicMaker;

TEST_F(ImportSongs, ChartsEveryTestSongBelowTheFolder) {
    const std::string songsDir = assets + "/DIYTestSongs";
    fs::create_directories(songsDir + "/a");
    fs::create_directories(songsDir + "/b");
    WriteSong(songsDir + "/a/same.mp3", 34.0);
    WriteSong(songsDir + "/b/same.mp3", 35.0, 99);
    WriteSong(songsDir + "/top.mp3", 36.0, 5);
    WriteSong(songsDir + "/short.mp3", 8.0);
    std::ofstream(songsDir + "/a/broken.mp3") << "not audio";
    engine::Object::DestroyImmediate(go);
    auto* basic = engine::GameObject::Create("basic");
    basic->AddComponent<RhythmTool>();
    basic->AddComponent<BasicController>();
    auto* importer = engine::GameObject::Create("Import")->AddComponent<::ImportSongs>();
    ASSERT_TRUE(FramesUntil([&] { return importer->finished(); }, 300, std::chrono::microseconds(100)));
    EXPECT_EQ(importer->songs.size(), 4u);  // the second "same" is left out, with a warning
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, "b/same.mp3"));
    EXPECT_EQ(importer->chartsWritten(), 2);
    EXPECT_TRUE(fs::exists(assets + "/DIYNotes/same.txt"));
    EXPECT_TRUE(fs::exists(assets + "/DIYNotes/top.txt"));
    EXPECT_FALSE(fs::exists(assets + "/DIYNotes/short.txt"));
    EXPECT_TRUE(mLog.Contains("Import : top"));
}

// ---- the shipped demo catalogue ----

struct Catalogue {
    std::string assets = RINGBEAT_TEST_ASSETS;
    std::string built = std::string(RINGBEAT_TEST_BINARY_DIR) + "/demo_songs/assets";
    std::string generated = std::string(RINGBEAT_TEST_BINARY_DIR) + "/assets";
    std::string rowsFile(const std::string& root) const {
        return root + "/Resources/Tables/SongData_Orvel2_demo.txt";
    }
    std::vector<AuthoredRow> Rows() const {
        auto rows = ParseAuthoredRows(ReadText(rowsFile(assets)), "SongData_Orvel2_demo");
        return rows ? *rows : std::vector<AuthoredRow>{};
    }
};

TEST_F(MusicMaker, ShippedCatalogueAgreesWithItsAudio) {
    const Catalogue c;
    const auto rows = c.Rows();
    ASSERT_EQ(rows.size(), 8u) << "the demo song table " << c.rowsFile(c.assets);
    std::set<int> ids;
    int lastDensity = -1;
    for (size_t k = 0; k < rows.size(); ++k) {
        const AuthoredRow& r = rows[k];
        SCOPED_TRACE(r.Note);
        ids.insert(r.SongId);
        EXPECT_EQ(r.SortId, static_cast<int>(k) + 1);  // numbered from 1 by density
        const int density = std::stoi(r.Snowflake);
        EXPECT_GE(density, lastDensity);
        lastDensity = density;
        EXPECT_EQ(r.Hard, ::MusicMaker::Difficulty(density));
        EXPECT_EQ(r.File, r.Note);
        EXPECT_EQ(r.ExistHardLevel, 0);

        // The audio: rendered by this build into its own tree, named after the row, tagged with its title
        // and artist.
        const std::string audio = c.built + "/Resources/Sounds/Songs/" + r.File + ".mp3";
        ASSERT_TRUE(fs::exists(audio)) << audio << " is made by the build (target demo_audio)";
        const auto tags = ReadMP3Icon::ReadMp3(audio, "");
        EXPECT_EQ(ReadMP3Icon::Text(tags, ReadMP3Icon::Title), r.Name);
        EXPECT_EQ(ReadMP3Icon::Text(tags, ReadMP3Icon::Artist), r.Author);
        std::string error;
        auto clip = engine::AudioDecoder::DecodeFile(audio, &error);
        ASSERT_TRUE(clip) << error;
        EXPECT_GE(clip->length(), 60.0f);
        EXPECT_LE(clip->length(), 150.0f);

        // Both charts load; the density is the normal chart's as generated, and every note lies inside the song.
        for (const std::string suffix : {"", "_challenge"}) {
            const auto notes = ChartRows(c.assets + "/Resources/Notes/" + r.Note + suffix + ".txt");
            ASSERT_GE(notes.size(), 20u) << suffix;
            for (size_t i = 1; i < notes.size(); ++i) EXPECT_LE(notes[i - 1].Time, notes[i].Time);
            EXPECT_LT(notes.back().Time, clip->length() * 1000.0f);
            if (suffix.empty()) {
                // The generator's density: the shipped chart lacks the few rings the authoring tool dropped
                // from black-hole openings (ChartOpenings.h).
                const int shipped = static_cast<int>(static_cast<float>(notes.size()) / clip->length() * 60.0f);
                EXPECT_GE(density, shipped);
                EXPECT_LE(density, shipped + 4);
            }
        }
    }
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 1001}));
}

TEST_F(MusicMaker, ShippedCatalogueIsWhatTheToolsMake) {
    // This build rendered the scores and authored them; the committed charts and rows must be exactly that
    // (after changing a score or the generator: cmake --build --preset dev --target demo_songs).
    const Catalogue c;
    ASSERT_TRUE(fs::exists(c.rowsFile(c.built))) << "made by the build (target demo_audio)";
    EXPECT_EQ(ReadText(c.rowsFile(c.assets)), ReadText(c.rowsFile(c.built)));
    int charts = 0;
    for (const auto& e : fs::directory_iterator(c.built + "/Resources/Notes")) {
        const std::string name = e.path().filename().string();
        EXPECT_EQ(ReadText(c.assets + "/Resources/Notes/" + name), ReadText(e.path().string())) << name;
        ++charts;
    }
    EXPECT_EQ(charts, 16);
    // The audio is not shipped: the game finds this build's copy in its generated asset folder.
    int songs = 0;
    for (const auto& e : fs::directory_iterator(c.built + "/Resources/Sounds/Songs")) {
        const std::string name = e.path().filename().string();
        EXPECT_EQ(testsupport::ReadBytes(c.generated + "/Resources/Sounds/Songs/" + name),
                  testsupport::ReadBytes(e.path().string()))
            << name;
        ++songs;
    }
    EXPECT_EQ(songs, 8);
    // ... and loads it by name like any shipped clip.
    engine::Application::SetDataPath("");
    for (const AuthoredRow& r : c.Rows())
        EXPECT_TRUE(engine::Resources::Exists<engine::AudioClip>("Sounds/Songs/" + r.File)) << r.File;
    engine::Application::SetDataPath(assets);

    // And the chart follows from the audio alone: the generator makes it again and the authoring tool clears
    // its black-hole openings, byte for byte.
    const auto rows = c.Rows();
    ASSERT_FALSE(rows.empty());
    const AuthoredRow& r = rows.front();
    auto clip = engine::AudioDecoder::DecodeFile(c.built + "/Resources/Sounds/Songs/" + r.File + ".mp3");
    ASSERT_TRUE(clip);
    auto* gen = go->GetComponent<BasicController>();
    auto* tool = go->GetComponent<RhythmTool>();
    gen->SetAudioClip(clip, false, "");
    tool->AnalyzeNow(clip);
    Frames(20);
    ASSERT_EQ(gen->state(), BasicController::State::Written);
    EXPECT_EQ(ClearBlackHoleOpenings(ReadText(engine::Application::persistentDataPath() + "/DIYNotes/" + r.Note + ".txt"),
                                     ChartOpenings::ClearSeconds())
                  .chart,
              ReadText(c.assets + "/Resources/Notes/" + r.Note + ".txt"));
}

TEST_F(MusicMaker, NoChartLogsTheGeneratorsOwnReason) {
    WriteSong(source + "/Long-Song by Band.mp3", 40.0);
    WriteSong(source + "/Short by Band.mp3", 12.0);
    // The generator's chart folder cannot be made: a file stands in its way.
    fs::create_directories(engine::Application::persistentDataPath());
    std::ofstream(engine::Application::persistentDataPath() + "/DIYNotes") << "in the way";
    maker->songIds = {1, 2};
    Export();
    ASSERT_EQ(maker->results.size(), 2u);
    EXPECT_FALSE(maker->results[0].chart);
    EXPECT_FALSE(maker->results[1].chart);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error,
                              "MusicMaker: 1_Long_Song_BY_Band got no chart (the chart could not be written)"));
    EXPECT_FALSE(mLog.Contains("1_Long_Song_BY_Band got no chart (too few notes)"));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "MusicMaker: 2_Short_BY_Band got no chart (shorter than 30 s)"));
}

}  // namespace
