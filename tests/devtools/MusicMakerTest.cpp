// The song authoring tool: names and rows from file names, the export button, and the walk that copies
// charts and songs and deletes only verified sources.
#include "devtools/MusicMaker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MusicMakerFixture.h"
#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "support/PointerInput.h"
#include "support/TestSupport.h"

namespace {

using musicmakertest::Cells;
using musicmakertest::MusicMaker;
using musicmakertest::ParseAuthoredRows;
using musicmakertest::TitleTag;
using musicmakertest::WriteSong;
using testsupport::ReadText;
namespace fs = std::filesystem;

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
    auto rows = ParseAuthoredRows(table, "rows");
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
    auto parsed = ParseAuthoredRows(::MusicMaker::TableHeader() + rows[0] + "\n" + rows[1] + "\n");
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

}  // namespace
