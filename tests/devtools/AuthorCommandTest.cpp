/*
 * Runs the authoring command on song folders built under the test's data folder and checks its
 * exit code, the files it makes or leaves alone, its rows file and its messages. An AuthorSettings
 * names the song folder, the asset folder, the ids and the rows file. Code 0 means the song was
 * authored, 2 answers settings refused at the start, and 1 answers a run that authored nothing or
 * could not write its rows. Tests that give an existing asset folder set the data path back to the
 * test assets afterwards.
 */
#include "devtools/AuthorCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "devtools/MusicMaker.h"
#include "engine/core/Application.h"
#include "rhythm/TestClips.h"
#include "support/AudioFixtures.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

using AuthorCommand = testsupport::EngineTest;

TEST_F(AuthorCommand, AuthorsAFolderIntoAnAssetFolder) {
    const std::string in = mData.path() + "/in", assets = mData.path() + "/assets";
    fs::create_directories(in);
    fs::create_directories(assets);
    // Long enough for a chart: the generator turns down songs shorter than 30 s.
    const double seconds = 34.0;
    auto mono = testclips::Bursts(testclips::Grid(150, seconds), seconds, 44100, 0.9f);
    ASSERT_TRUE(testsupport::WriteSoundFile(in + "/Small-Tune by Someone.mp3", mono, 1, 44100,
                                            SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III));
    AuthorSettings s;
    s.folder = in;
    s.assets = assets;
    s.ids = {42};
    s.firstSortId = 7;
    s.rowsFile = mData.path() + "/out/rows.txt";
    // The leading :: reaches the tool's class; the plain name is the fixture alias here.
    EXPECT_EQ(::AuthorCommand::Run(s), 0);
    engine::Application::SetDataPath(RINGBEAT_TEST_ASSETS);

    EXPECT_TRUE(fs::exists(assets + "/Resources/Sounds/Songs/42_Small_Tune_BY_Someone.mp3"));
    EXPECT_TRUE(fs::exists(assets + "/Resources/Notes/42_Small_Tune_BY_Someone.txt"));
    EXPECT_TRUE(fs::exists(assets + "/Resources/Notes/42_Small_Tune_BY_Someone_challenge.txt"));
    // The song is moved into the asset folder, not copied.
    EXPECT_FALSE(fs::exists(in + "/Small-Tune by Someone.mp3"));
    std::ifstream rows(s.rowsFile);
    std::string line1, line2, row;
    std::getline(rows, line1);
    std::getline(rows, line2);
    std::getline(rows, row);
    // The header takes two lines, so the first song row is the third.
    EXPECT_EQ(line1 + "\n" + line2 + "\n", ::MusicMaker::TableHeader());
    // rfind at position 0 matches only the start of the row: id 42, an empty cell, sort id 7 from
    // firstSortId, a 0, then the name and author split out of the file name.
    EXPECT_EQ(row.rfind("42\t\t7\t0\tSmall Tune\tSomeone\t", 0), 0u) << row;
    EXPECT_TRUE(fs::exists(engine::Application::persistentDataPath() + "/author.log"));
}

TEST_F(AuthorCommand, ASongLongerThanTheSettingsCapIsRefusedBeforeItIsDecoded) {
    const std::string in = mData.path() + "/in", assets = mData.path() + "/assets";
    fs::create_directories(in);
    // The asset folder's own game settings cap own music at 3 seconds.
    testsupport::WriteText(assets + "/Resources/Setting/DefineValueSetting.json", R"({"OwnSongMaxMinutes": 0.05})");
    // The song has 4 * 8000 frames at 8000 Hz, so it lasts 4 s, while the cap is 0.05 * 60 = 3 s.
    const int rate = 8000;
    ASSERT_TRUE(testsupport::WriteSoundFile(in + "/Long-Tune by Someone.mp3", testsupport::MakeTone(4 * rate, 1, rate),
                                            1, rate, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III));
    AuthorSettings s;
    s.folder = in;
    s.assets = assets;
    s.ids = {42};
    testing::internal::CaptureStdout();
    const int code = ::AuthorCommand::Run(s);
    const std::string out = testing::internal::GetCapturedStdout();
    engine::Application::SetDataPath(RINGBEAT_TEST_ASSETS);
    EXPECT_EQ(code, 1);
    EXPECT_NE(out.find("is 0:04 long; own songs may be at most 0:03"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(in + "/Long-Tune by Someone.mp3")) << "the refused file stays where it was";
    // Neither output folder exists, so the refusal came before anything was written there.
    EXPECT_FALSE(fs::exists(assets + "/Resources/Sounds"));
    EXPECT_FALSE(fs::exists(assets + "/Resources/Notes"));
}

TEST_F(AuthorCommand, BadInput) {
    AuthorSettings s;
    s.folder = mData.path() + "/missing";
    EXPECT_EQ(::AuthorCommand::Run(s), 2);
    s.folder = mData.path();
    s.assets = mData.path() + "/no-assets";
    EXPECT_EQ(::AuthorCommand::Run(s), 2);
    // A folder without songs authors nothing: not a success.
    s.assets.clear();
    fs::create_directories(mData.path() + "/empty");
    s.folder = mData.path() + "/empty";
    EXPECT_EQ(::AuthorCommand::Run(s), 1);
}

TEST_F(AuthorCommand, ARepeatedIdIsRefusedBeforeAnyFileIsTouched) {
    const std::string in = mData.path() + "/in", assets = mData.path() + "/assets";
    fs::create_directories(in);
    fs::create_directories(assets);
    // The files hold three letters, not audio, because the repeated id must end the run before
    // their contents matter.
    for (const char* name : {"/One by Band.mp3", "/One by Band Artlist.mp3"}) std::ofstream(in + name) << "mp3";
    AuthorSettings s;
    s.folder = in;
    s.assets = assets;
    s.ids = {5, 5};
    EXPECT_EQ(::AuthorCommand::Run(s), 2);
    engine::Application::SetDataPath(RINGBEAT_TEST_ASSETS);
    EXPECT_TRUE(fs::exists(in + "/One by Band.mp3"));
    EXPECT_TRUE(fs::exists(in + "/One by Band Artlist.mp3"));
    EXPECT_FALSE(fs::exists(assets + "/Resources"));
}

TEST_F(AuthorCommand, RowsFileThatCannotBeWrittenFailsAndStillRemovesTheMaker) {
    fs::create_directories(mData.path() + "/empty");
    { std::ofstream(mData.path() + "/file") << "x"; }
    AuthorSettings s;
    s.folder = mData.path() + "/empty";
    s.rowsFile = mData.path() + "/file/rows.txt";  // a file stands where the folder should be
    EXPECT_EQ(::AuthorCommand::Run(s), 1);
    // The failed write must not skip the cleanup; both values of the flag are tried so that a
    // leftover maker cannot escape one of the searches.
    EXPECT_EQ(engine::Object::FindObjectOfType<::MusicMaker>(true), nullptr);
    EXPECT_EQ(engine::Object::FindObjectOfType<::MusicMaker>(false), nullptr);
}

}  // namespace
