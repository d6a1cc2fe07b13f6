#pragma once
// What the song authoring tool's tests share: the song-table columns it fills, songs written as MP3 files, the
// tool on a fresh data folder, and the table reads (instantiated once, in MusicMakerFixture.cpp).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/TableFields.h"
#include "devtools/MusicMaker.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "rhythm/BasicController.h"
#include "rhythm/RhythmTool.h"
#include "rhythm/RingData.h"
#include "support/TestSupport.h"

// The song-table columns the tool fills, read back through the table parser.
struct AuthoredRow {
    int SongId = 0;
    int SortId = 0;
    std::string Name, Author, Cover, Note, File, Scene, Snowflake;
    int UnlockType = 0, RunSpeed = 0, Hard = 0, ExistHardLevel = -1, Volume = 0;
    static void RegisterFields(TableFields<AuthoredRow>& f) {
        f.Add("SongId", &AuthoredRow::SongId);
        f.Add("SortId", &AuthoredRow::SortId);
        f.Add("Name", &AuthoredRow::Name);
        f.Add("Author", &AuthoredRow::Author);
        f.Add("Cover", &AuthoredRow::Cover);
        f.Add("Note", &AuthoredRow::Note);
        f.Add("File", &AuthoredRow::File);
        f.Add("Scene", &AuthoredRow::Scene);
        f.Add("Snowflake", &AuthoredRow::Snowflake);
        f.Add("UnlockType", &AuthoredRow::UnlockType);
        f.Add("RunSpeed", &AuthoredRow::RunSpeed);
        f.Add("Hard", &AuthoredRow::Hard);
        f.Add("ExistHardLevel", &AuthoredRow::ExistHardLevel);
        f.Add("Volume", &AuthoredRow::Volume);
    }
};

namespace musicmakertest {

namespace fs = std::filesystem;

// The cells of one table row, split at tabs.
std::vector<std::string> Cells(const std::string& row);
// A song of loud and soft hits, `seconds` long, as an MP3.
void WriteSong(const std::string& path, double seconds, uint32_t seed = 7);
// An ID3v2.3 tag with a title and an artist (ISO-8859-1), to put in front of an MP3 stream.
std::vector<unsigned char> TitleTag(const std::string& title, const std::string& artist);
// Song-table text read back as the tool's columns; `label` names it in row errors.
std::optional<std::vector<AuthoredRow>> ParseAuthoredRows(std::string_view text, std::string_view label = {});
// The rows of a chart file; empty when it does not read.
std::vector<RingData> ChartRows(const std::string& path);

class MusicMaker : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        assets = mData.path() + "/assets";
        source = mData.path() + "/new";
        fs::create_directories(assets);
        fs::create_directories(source);
        engine::Application::SetDataPath(assets);
        go = engine::GameObject::Create("MusicMaker");
        go->AddComponent<RhythmTool>();
        go->AddComponent<BasicController>();
        maker = go->AddComponent<::MusicMaker>();
        maker->musicSourceDicPath = source;
        ::MusicMaker::startIndex = 11305;
    }
    void TearDown() override {
        engine::Application::SetDataPath(RINGBEAT_TEST_ASSETS);
        EngineTest::TearDown();
    }
    // Runs an export to its end (the analysis runs on its own thread meanwhile).
    void Export() {
        Frames(1);
        maker->Export();
        ASSERT_TRUE(FramesUntil([&] { return maker->exported(); }, 300, std::chrono::microseconds(100)));
    }
    std::string assets, source;
    engine::GameObject* go = nullptr;
    ::MusicMaker* maker = nullptr;
};

}  // namespace musicmakertest
