#include "devtools/MusicMaker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "data/TableParser.h"
#include "devtools/ImportSongs.h"
#include "devtools/ReadMP3Icon.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "rhythm/BasicController.h"
#include "rhythm/DIYNotesWriter.h"
#include "rhythm/RhythmTool.h"
#include "rhythm/TestClips.h"
#include "support/AudioFixtures.h"
#include "support/PointerInput.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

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

namespace {

using testsupport::ReadText;

std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    size_t start = 0, tab;
    while ((tab = row.find('\t', start)) != std::string::npos) {
        cells.push_back(row.substr(start, tab - start));
        start = tab + 1;
    }
    cells.push_back(row.substr(start));
    return cells;
}

// A song of loud and soft hits, `seconds` long, as an MP3.
void WriteSong(const std::string& path, double seconds, uint32_t seed = 7) {
    const int rate = 44100;
    auto mono = testclips::BeatPattern(seconds, rate, 0.9f, 0.03, seed, 0.35f, seed + 1);
    ASSERT_TRUE(testsupport::WriteSoundFile(path, testclips::Spread(mono, 2), 2, rate,
                                            SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III));
}

// An ID3v2.3 tag with a title and an artist (ISO-8859-1), to put in front of an MP3 stream.
std::vector<unsigned char> TitleTag(const std::string& title, const std::string& artist) {
    std::vector<unsigned char> frames;
    for (auto [id, text] : {std::pair{"TIT2", title}, std::pair{"TPE1", artist}}) {
        const uint32_t size = static_cast<uint32_t>(text.size() + 1);
        frames.insert(frames.end(), id, id + 4);
        for (int s = 24; s >= 0; s -= 8) frames.push_back(static_cast<unsigned char>(size >> s));
        frames.insert(frames.end(), {0, 0, 0});
        frames.insert(frames.end(), text.begin(), text.end());
    }
    const uint32_t n = static_cast<uint32_t>(frames.size());
    std::vector<unsigned char> tag = {'I', 'D', '3', 3, 0, 0};
    for (int shift : {21, 14, 7, 0}) tag.push_back(static_cast<unsigned char>((n >> shift) & 0x7F));
    tag.insert(tag.end(), frames.begin(), frames.end());
    return tag;
}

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

// ---- names and rows ----

TEST_F(MusicMaker, NamesAndRowsFromFileNames) {
    struct Case {
        const char* file;
        const char* noteName;
        const char* title;
        const char* artist;
    } cases[] = {
        {"Morning-Run by Blue-Sky Artlist.mp3", "11305_Morning_Run_BY_Blue_Sky", "Morning Run", "Blue Sky"},
        // The extension is no part of the artist, with or without the " Artlist" mark.
        {"Song by Band.mp3", "11305_Song_BY_Band", "Song", "Band"},
        {"A-Duet by Tom__Jerry Artlist.mp3", "11305_A_Duet_BY_Tom__Jerry", "A Duet", "Tom&Jerry"},
        {"rock-n-roll by the-DJ-crew.mp3", "11305_rock_n_roll_BY_the_DJ_crew", "Rock N Roll", "The DJ Crew"},
        {"One by Two by Three.mp3", "11305_One_BY_Two", "One", "Two"},
        {"Solo-Piece.mp3", "11305_Solo_Piece_BY_", "Solo Piece", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        maker->songDataStrList.clear();
        std::string noteName;
        const std::string row = maker->GetSongDataStr(c.file, noteName);
        EXPECT_EQ(noteName, c.noteName);
        ASSERT_EQ(maker->songDataStrList.size(), 1u);
        EXPECT_EQ(maker->songDataStrList[0].songDataStr, row);
        ASSERT_EQ(row.back(), '\t');
        const auto cells = Cells(row);
        ASSERT_EQ(cells.size(), 33u);  // 32 values, each followed by a tab
        EXPECT_EQ(cells[0], "11305");
        EXPECT_EQ(cells[2], "-sortid+");
        EXPECT_EQ(cells[4], c.title);
        EXPECT_EQ(cells[5], c.artist);
        EXPECT_EQ(cells[6], "img_zdyfm2");
        EXPECT_EQ(cells[15], c.noteName);
        EXPECT_EQ(cells[16], "2003_net");
        EXPECT_EQ(cells[20], c.noteName);
        EXPECT_EQ(cells[24], "+hard-");
        EXPECT_EQ(cells[25], "+snowflake-");
        EXPECT_EQ(std::vector<std::string>(cells.begin() + 1, cells.begin() + 2), (std::vector<std::string>{""}));
        EXPECT_EQ(std::vector<std::string>(cells.begin() + 7, cells.begin() + 15),
                  (std::vector<std::string>{"1", "0", "0", "0", "0", "1", "800", "0"}));
        EXPECT_EQ(std::vector<std::string>(cells.begin() + 17, cells.begin() + 24),
                  (std::vector<std::string>{"0", "0", "15", c.noteName, "", "", "25"}));
        EXPECT_EQ(std::vector<std::string>(cells.begin() + 26, cells.begin() + 32),
                  (std::vector<std::string>(6, "0")));
    }
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, "Solo-Piece.mp3"));
}

TEST_F(MusicMaker, DifficultyFromDensity) {
    const std::pair<int, int> cases[] = {{0, 2}, {134, 2}, {135, 3}, {150, 3}, {151, 4}, {400, 4}};
    for (auto [density, difficulty] : cases) EXPECT_EQ(::MusicMaker::Difficulty(density), difficulty) << density;
    TempSongData a, b;
    a.noteNumPerMinutes = b.noteNumPerMinutes = 100;
    EXPECT_EQ(a.CompareTo(b), -1);  // never 0
    b.noteNumPerMinutes = 99;
    EXPECT_EQ(a.CompareTo(b), 1);
}

TEST_F(MusicMaker, SortIdsFollowDensityAndRowsReadAsASongTable) {
    const int s = 11300;
    ::MusicMaker::startSortId = s;
    for (auto [id, density] : {std::pair{s, 140}, std::pair{s + 1, 90}, std::pair{s + 2, 160}, std::pair{s + 3, 90}}) {
        ::MusicMaker::startIndex = id;
        std::string note;
        maker->GetSongDataStr("Song-" + std::to_string(id) + " by Band.mp3", note);
        auto& row = maker->songDataStrList.back();
        row.noteNumPerMinutes = density;
        row.songDataStr.replace(row.songDataStr.find("+hard-"), 6, std::to_string(::MusicMaker::Difficulty(density)));
        row.songDataStr.replace(row.songDataStr.find("+snowflake-"), 11, std::to_string(density));
    }
    maker->SortSongDataStr();
    std::string table = ::MusicMaker::TableHeader();
    for (const auto& r : maker->FinishedRows()) table += r + "\n";
    auto rows = TableParser::ParseValue<AuthoredRow>(table, "rows");
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 4u);
    // Ids follow the walk; sort ids the density, equal densities keeping their walk order.
    std::vector<std::pair<int, int>> idSort;
    for (const auto& r : *rows) idSort.emplace_back(r.SongId, r.SortId);
    EXPECT_EQ(idSort, (std::vector<std::pair<int, int>>{{s + 1, s}, {s + 3, s + 1}, {s, s + 2}, {s + 2, s + 3}}));
    const AuthoredRow& first = (*rows)[0];
    EXPECT_EQ(first.Name, "Song 11301");
    EXPECT_EQ(first.Author, "Band");
    EXPECT_EQ(first.Note, "11301_Song_11301_BY_Band");
    EXPECT_EQ(first.File, first.Note);
    EXPECT_EQ(first.Snowflake, "90");
    EXPECT_EQ(first.Hard, 2);
    EXPECT_EQ((*rows)[3].Hard, 4);
    EXPECT_EQ(first.UnlockType, 1);
    EXPECT_EQ(first.RunSpeed, 25);
    EXPECT_EQ(first.ExistHardLevel, 0);  // the hard chart is "<note>_challenge"
    EXPECT_EQ(first.Volume, 15);
    EXPECT_EQ(first.Scene, "2003_net");
}

TEST_F(MusicMaker, NewSongsContinueTheTablesIdRange) {
    // The song table has two rows above 11299: the export starts its ids and sort ids at 11302.
    fs::create_directories(assets + "/Resources/Tables");
    std::ofstream(assets + "/Resources/Tables/SongData_Orvel2.txt")
        << "id\tsort\nSongId\tSortId\n11300\t1\n500\t2\n11301\t3\n";
    ::MusicMaker::startIndex = 1000;
    Export();
    EXPECT_EQ(maker->GetZMusicNum(), 2);
    EXPECT_EQ(::MusicMaker::startIndex, 11302);
    EXPECT_EQ(::MusicMaker::startSortId, 11302);
    EXPECT_TRUE(mLog.Contains("SongDataManager  loaded."));
}

// The authoring scene's "Button": one click starts one export (the sorted table is written once).
TEST_F(MusicMaker, ClickOnButtonStartsTheExportOnce) {
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    engine::GameObject* button = engine::GameObject::CreateUI("Button", canvas->transform());
    button->rectTransform()->SetSizeDelta({200, 80});
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
    Frames(1);  // the tool's start binds the export
    EXPECT_FALSE(maker->exported());
    testsupport::PointerTap({540, 960});
    ASSERT_TRUE(FramesUntil([&] { return maker->exported(); }, 300, std::chrono::microseconds(100)));
    Frames(5);
    EXPECT_EQ(mLog.Count("哦了~~"), 1);
}

TEST_F(MusicMaker, TitleCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"morning run", "Morning Run"}, {"tHE dJ", "The Dj"},    {"the DJ crew", "The DJ Crew"},
        {"rock-n-roll", "Rock-N-Roll"}, {"don't stop", "Don't Stop"}, {"café olé", "Café Olé"},
        {"", ""},
    };
    for (auto [in, out] : cases) EXPECT_EQ(::MusicMaker::ToTitleCase(in), out) << in;
}

// ---- the walk ----

TEST_F(MusicMaker, WalkCopiesChartsAndDeletesOnlyVerifiedSources) {
    WriteSong(source + "/Alpha-Song by Test-Band.mp3", 40.0);
    WriteSong(source + "/Short by Band.mp3", 12.0);  // too short for a chart: the walk goes on
    WriteSong(mData.path() + "/untagged.mp3", 36.0, 31);
    auto tagged = TitleTag("Tagged Tune", "Tag Artist");
    auto audio = testsupport::ReadBytes(mData.path() + "/untagged.mp3");
    tagged.insert(tagged.end(), audio.begin(), audio.end());
    testsupport::WriteBytes(source + "/tagged.mp3", tagged);
    WriteSong(source + "/Upper by Band.MP3", 35.0);
    fs::create_directories(source + "/sub");
    WriteSong(source + "/sub/Inner by Band.mp3", 35.0);
    std::ofstream(source + "/notes.txt") << "not a song";
    const auto alphaBytes = testsupport::ReadBytes(source + "/Alpha-Song by Test-Band.mp3");
    maker->songIds = {1, 2, 3};
    maker->firstSortId = 1;
    Export();

    const std::string songs = assets + "/Resources/Sounds/Songs/";
    const std::string notes = assets + "/Resources/Notes/";
    const std::string diy = engine::Application::persistentDataPath() + "/DIYNotes/";
    ASSERT_EQ(maker->results.size(), 3u);
    EXPECT_EQ(maker->results[0].noteName, "1_Alpha_Song_BY_Test_Band");
    EXPECT_EQ(maker->results[1].noteName, "2_Short_BY_Band");
    EXPECT_EQ(maker->results[2].noteName, "3_Tagged_Tune_BY_Tag_Artist");  // no " by ": the tag names it

    // Copied under the note name, byte for byte, and only then the source is gone.
    EXPECT_EQ(testsupport::ReadBytes(songs + "1_Alpha_Song_BY_Test_Band.mp3"), alphaBytes);
    EXPECT_FALSE(fs::exists(source + "/Alpha-Song by Test-Band.mp3"));
    EXPECT_FALSE(fs::exists(source + "/tagged.mp3"));
    EXPECT_TRUE(fs::exists(songs + "3_Tagged_Tune_BY_Tag_Artist.mp3"));
    // Charts: normal and hard in the note folder, none left in the generator's folder.
    for (const char* chart : {"1_Alpha_Song_BY_Test_Band.txt", "1_Alpha_Song_BY_Test_Band_challenge.txt",
                              "3_Tagged_Tune_BY_Tag_Artist.txt", "3_Tagged_Tune_BY_Tag_Artist_challenge.txt"}) {
        EXPECT_TRUE(fs::exists(notes + chart)) << chart;
        EXPECT_FALSE(fs::exists(diy + chart)) << chart;
    }
    EXPECT_NE(ReadText(notes + "1_Alpha_Song_BY_Test_Band.txt"),
              ReadText(notes + "1_Alpha_Song_BY_Test_Band_challenge.txt"));
    // The short song: no chart, so its source stays where it was, its audio copy is taken back out, the failure
    // is reported, and its row keeps its placeholders.
    EXPECT_FALSE(maker->results[1].audio);
    EXPECT_FALSE(maker->results[1].chart);
    EXPECT_EQ(maker->results[1].error, "no chart");
    EXPECT_TRUE(fs::exists(source + "/Short by Band.mp3"));
    EXPECT_FALSE(fs::exists(songs + "2_Short_BY_Band.mp3"));
    EXPECT_FALSE(fs::exists(notes + "2_Short_BY_Band.txt"));
    EXPECT_TRUE(maker->results[0].chart && maker->results[0].hardChart);
    // What is not an exact ".mp3" directly in the folder stays where it is.
    EXPECT_TRUE(fs::exists(source + "/Upper by Band.MP3"));
    EXPECT_TRUE(fs::exists(source + "/sub/Inner by Band.mp3"));
    EXPECT_TRUE(fs::exists(source + "/notes.txt"));
    EXPECT_FALSE(fs::exists(notes + "4_Upper_BY_Band.txt"));

    // Rows: the two charted songs with density and difficulty. Sort ids follow density from 1, and the
    // short song's row (density 0, still holding its placeholders) took the first.
    const auto rows = maker->FinishedRows();
    ASSERT_EQ(rows.size(), 2u);
    auto parsed = TableParser::ParseValue<AuthoredRow>(::MusicMaker::TableHeader() + rows[0] + "\n" + rows[1] + "\n");
    ASSERT_TRUE(parsed && parsed->size() == 2);
    for (const auto& r : *parsed) {
        const std::string chart = ReadText(notes + r.Note + ".txt");
        const long lines = std::count(chart.begin(), chart.end(), '\n') - 2;
        const double seconds = r.SongId == 1 ? 40.0 : 36.0;
        EXPECT_NEAR(std::stoi(r.Snowflake), static_cast<double>(lines) / seconds * 60.0, 1.5);
        EXPECT_EQ(r.Hard, ::MusicMaker::Difficulty(std::stoi(r.Snowflake)));
    }
    EXPECT_EQ((*parsed)[0].SortId, 2);
    EXPECT_EQ((*parsed)[1].SortId, 3);
    EXPECT_NE(maker->songDataStrList[0].songDataStr.find("2_Short_BY_Band"), std::string::npos);
    EXPECT_NE(maker->songDataStrList[0].songDataStr.find("+hard-"), std::string::npos);
    EXPECT_TRUE(mLog.Contains("哦了~~"));
}

TEST_F(MusicMaker, FailedCopyKeepsTheSource) {
    WriteSong(source + "/Keep-Me by Band.mp3", 35.0);
    // The song folder cannot be made: a file stands in its way.
    fs::create_directories(assets + "/Resources/Sounds");
    std::ofstream(assets + "/Resources/Sounds/Songs") << "in the way";
    Export();
    ASSERT_EQ(maker->results.size(), 1u);
    EXPECT_FALSE(maker->results[0].audio);
    EXPECT_TRUE(fs::exists(source + "/Keep-Me by Band.mp3"));
    EXPECT_TRUE(maker->songDataStrList.empty());

    // A copy that would be the file itself is refused, and the file stays.
    std::string error;
    EXPECT_FALSE(::MusicMaker::CopyVerified(source + "/Keep-Me by Band.mp3", source + "/Keep-Me by Band.mp3", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::exists(source + "/Keep-Me by Band.mp3"));
    EXPECT_GT(fs::file_size(source + "/Keep-Me by Band.mp3"), 0u);
}

TEST_F(MusicMaker, RefusedFilesKeepTheirSourceAndNothingIsOverwritten) {
    const std::string songs = assets + "/Resources/Sounds/Songs/";
    // Two files that make one note name under one id, a name with control characters, and a song an earlier
    // run already put in the song folder.
    WriteSong(source + "/Same by Band.mp3", 12.0, 3);
    WriteSong(source + "/Same by Band Artlist.mp3", 12.0, 5);
    WriteSong(source + "/Bad\tName by Band.mp3", 12.0);
    WriteSong(source + "/Line\nBreak by Band.mp3", 12.0);
    WriteSong(source + "/Zold by Band.mp3", 12.0);
    fs::create_directories(songs);
    std::ofstream(songs + "9_Zold_BY_Band.mp3") << "an earlier run's song";
    const auto refusedBytes = testsupport::ReadBytes(source + "/Same by Band.mp3");
    maker->songIds = {1, 2, 5, 5, 9};  // in name order: Bad, Line, Same Artlist, Same, Zold
    Export();

    ASSERT_EQ(maker->results.size(), 5u);
    const std::pair<std::string, std::string> refused[] = {
        {"Bad\tName by Band.mp3", "control characters"},
        {"Line\nBreak by Band.mp3", "control characters"},
        {"Same by Band Artlist.mp3", "no chart"},  // let through, too short to chart
        {"Same by Band.mp3", "already became 5_Same_BY_Band"},
        {"Zold by Band.mp3", "already in the song folder"},
    };
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(maker->results[k].source, refused[k].first);
        EXPECT_NE(maker->results[k].error.find(refused[k].second), std::string::npos) << maker->results[k].error;
        EXPECT_TRUE(fs::exists(source + "/" + refused[k].first)) << refused[k].first;
    }
    // Nothing with a control character reached a file name or a row.
    for (const auto& entry : fs::directory_iterator(songs))
        EXPECT_EQ(entry.path().filename().string().find_first_of("\t\n"), std::string::npos);
    for (const auto& row : maker->songDataStrList) EXPECT_EQ(row.songDataStr.find('\n'), std::string::npos);
    EXPECT_EQ(ReadText(songs + "9_Zold_BY_Band.mp3"), "an earlier run's song");
    EXPECT_TRUE(maker->FinishedRows().empty());
    EXPECT_EQ(testsupport::ReadBytes(source + "/Same by Band.mp3"), refusedBytes);
    EXPECT_FALSE(fs::exists(songs + "5_Same_BY_Band.mp3"));  // the uncharted copy was taken back out

    // With replaceExisting an earlier run's song is replaced.
    maker->replaceExisting = true;
    maker->songIds = {9};
    fs::remove(source + "/Bad\tName by Band.mp3");
    fs::remove(source + "/Line\nBreak by Band.mp3");
    fs::remove(source + "/Same by Band.mp3");
    fs::remove(source + "/Same by Band Artlist.mp3");
    WriteSong(source + "/Zold by Band.mp3", 35.0);
    Export();
    ASSERT_EQ(maker->results.size(), 1u);
    EXPECT_TRUE(maker->results[0].chart) << maker->results[0].error;
    EXPECT_NE(ReadText(songs + "9_Zold_BY_Band.mp3"), "an earlier run's song");
    EXPECT_FALSE(fs::exists(source + "/Zold by Band.mp3"));
}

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

}  // namespace

// ---- the shipped demo catalogue ----

namespace {

struct Catalogue {
    std::string assets = RINGBEAT_TEST_ASSETS;
    std::string built = std::string(RINGBEAT_TEST_BINARY_DIR) + "/demo_songs/assets";
    std::string generated = std::string(RINGBEAT_TEST_BINARY_DIR) + "/assets";
    std::string rowsFile(const std::string& root) const {
        return root + "/Resources/Tables/SongData_Orvel2_demo.txt";
    }
    std::vector<AuthoredRow> Rows() const {
        auto rows = TableParser::ParseValue<AuthoredRow>(ReadText(rowsFile(assets)), "SongData_Orvel2_demo");
        return rows ? *rows : std::vector<AuthoredRow>{};
    }
};

std::vector<RingData> ChartRows(const std::string& path) {
    auto rows = TableParser::ParseValue<RingData>(ReadText(path), path);
    return rows ? *rows : std::vector<RingData>{};
}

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

        // Both charts load; the density is the normal chart's, and every note lies inside the song.
        for (const std::string suffix : {"", "_challenge"}) {
            const auto notes = ChartRows(c.assets + "/Resources/Notes/" + r.Note + suffix + ".txt");
            ASSERT_GE(notes.size(), 20u) << suffix;
            for (size_t i = 1; i < notes.size(); ++i) EXPECT_LE(notes[i - 1].Time, notes[i].Time);
            EXPECT_LT(notes.back().Time, clip->length() * 1000.0f);
            if (suffix.empty()) {
                EXPECT_EQ(density, static_cast<int>(static_cast<float>(notes.size()) / clip->length() * 60.0f));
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

    // And the chart follows from the audio alone: the generator makes it again, byte for byte.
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
    EXPECT_EQ(ReadText(engine::Application::persistentDataPath() + "/DIYNotes/" + r.Note + ".txt"),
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
