/*
 * Checks how command lines become options and how a demo run is counted and saved. ParseOptions
 * fills an options object and a message text and returns an optional exit code: no value when the
 * line is accepted, 0 for the help, nonzero for a refusal. The parser tests run without an engine
 * and feed it literal argument arrays. The demo tests run in the engine fixture, where loading the
 * scene must come before its statistics are read, and FinishRun then turns those statistics into a
 * saved counter and an exit code.
 */
#include <cmath>
#include <fstream>
#include <vector>

#include "app/AppOptions.h"
#include "app/DemoScene.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "support/TestSupport.h"

TEST(AppOptions, ParsesTheDocumentedFlagsAndRejectsBadValues) {
    app::AppOptions o;
    std::string out;
    const char* ok[] = {"ringbeat", "--headless", "--frames", "120", "--data-dir", "/tmp/x", "--fixed-step", "0.01"};
    // The count includes the program name, so it must match the array: 8 here. A smaller number
    // would silently drop the last arguments.
    EXPECT_FALSE(app::ParseOptions(8, ok, o, out).has_value());
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_DOUBLE_EQ(o.fixedStep, 0.01);

    const char* bad[] = {"ringbeat", "--frames", "-3"};
    auto code = app::ParseOptions(3, bad, o, out);
    // ASSERT stops the test here, because the next line dereferences the optional, which is
    // undefined when it holds no value.
    ASSERT_TRUE(code.has_value());
    EXPECT_NE(*code, 0);

    const char* url[] = {"ringbeat", "--content-url", "http://127.0.0.1:8080"};
    EXPECT_FALSE(app::ParseOptions(3, url, o, out).has_value());
    EXPECT_EQ(o.contentUrl, "http://127.0.0.1:8080");
    const char* badUrl[] = {"ringbeat", "--content-url", "ftp://example"};
    code = app::ParseOptions(3, badUrl, o, out);
    ASSERT_TRUE(code.has_value());
    EXPECT_NE(*code, 0);

    // No command line above names a screen size, so these are the defaults. They have to be
    // checked before the next parse writes to the same object.
    EXPECT_EQ(o.screenWidth, 1080);
    EXPECT_EQ(o.screenHeight, 1920);
    const char* screen[] = {"ringbeat", "--screen", "720x1280"};
    EXPECT_FALSE(app::ParseOptions(3, screen, o, out).has_value()) << out;
    EXPECT_EQ(o.screenWidth, 720);
    EXPECT_EQ(o.screenHeight, 1280);
    // In order: no separator, a zero width, an empty height, an empty width, a third number, and a
    // width that is too large. The message must show the expected form each time.
    for (const char* size : {"720", "0x1280", "720x", "x1280", "720x1280x3", "99999x10"}) {
        const char* badScreen[] = {"ringbeat", "--screen", size};
        code = app::ParseOptions(3, badScreen, o, out);
        ASSERT_TRUE(code.has_value()) << size;
        EXPECT_NE(*code, 0) << size;
        EXPECT_NE(out.find("WIDTHxHEIGHT"), std::string::npos) << size << ": " << out;
    }

    EXPECT_FALSE(o.safeArea.has_value());
    const char* safe[] = {"ringbeat", "--safe-area", "0,80,1080,1760"};
    EXPECT_FALSE(app::ParseOptions(3, safe, o, out).has_value()) << out;
    ASSERT_TRUE(o.safeArea.has_value());
    EXPECT_EQ(*o.safeArea, engine::Rect(0, 80, 1080, 1760));
    // In order: too few numbers, too many, a negative origin, a zero width, a cell that is not a
    // number, and an empty cell. A zero origin is fine, as the accepted "0,80,1080,1760" shows; a
    // zero width is not.
    for (const char* area : {"0,80,1080", "0,80,1080,1760,5", "-1,0,10,10", "0,0,0,10", "0,0,10,x", "0,,10,10"}) {
        const char* badArea[] = {"ringbeat", "--safe-area", area};
        code = app::ParseOptions(3, badArea, o, out);
        ASSERT_TRUE(code.has_value()) << area;
        EXPECT_NE(*code, 0) << area;
        EXPECT_NE(out.find("X,Y,WIDTH,HEIGHT"), std::string::npos) << area << ": " << out;
    }

    EXPECT_FALSE(o.notchHeight.has_value());
    const char* notch[] = {"ringbeat", "--notch", "96"};
    EXPECT_FALSE(app::ParseOptions(3, notch, o, out).has_value()) << out;
    // Comparing an optional with a plain number also fails when it is empty, so no separate check
    // for a value is needed.
    EXPECT_EQ(o.notchHeight, 96);
    for (const char* height : {"0", "-5", "tall"}) {
        const char* badNotch[] = {"ringbeat", "--notch", height};
        code = app::ParseOptions(3, badNotch, o, out);
        ASSERT_TRUE(code.has_value()) << height;
        EXPECT_NE(*code, 0) << height;
    }

    const char* help[] = {"ringbeat", "--help"};
    code = app::ParseOptions(2, help, o, out);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, 0);
    // The help names the controls and where the data is kept by default, in a window and headless.
    for (const char* said : {"--data-dir", "--keep-data", "drag", "arrow keys", "A and D", "Tap to start",
                             "Escape", "XDG data folder", "~/.local/share/ringbeat", "private temporary folder"})
        EXPECT_NE(out.find(said), std::string::npos) << said;
}

using DemoScene = testsupport::EngineTest;

TEST_F(DemoScene, LaysAndClearsRingsOnTheBeatDeterministically) {
    app::RegisterDemoScene();
    engine::SceneManager::LoadScene("Demo");
    // Beats are 0.5 s apart. Start waits for the first frame, so after 600 frames of 1/60 s only
    // about 9.98 s have counted: beat 19 falls at 9.5 s, and beat 20, due at 10 s, is not reached.
    Frames(600);  // 10 s at 120 BPM
    auto s = app::CurrentDemoStats();
    EXPECT_EQ(s.beats, 19);  // the first beat comes half a second after Start, which waits for frame 1
    EXPECT_EQ(s.ringsSpawned, 19);
    EXPECT_GE(s.ringsCleared, 14);
    EXPECT_EQ(s.runCount, 1);
    // The runner turns 45 degrees a second and loses one frame to the late Start: 450 - 0.75 =
    // 449.25, which wraps to 89.25. The tolerance of 1 degree allows one frame of drift (0.75) but
    // not two (1.5).
    EXPECT_NEAR(s.runnerAngle, std::fmod(45.0f * 10.0f - 45.0f / 60.0f, 360.0f), 1.0f);
    engine::SceneManager::LoadScene("Demo");
    // Read with no Frames call after the load: the run is counted when the scene loads, not when
    // it ends.
    EXPECT_EQ(app::CurrentDemoStats().runCount, 2);
}

TEST(AppOptions, AuthorSubcommand) {
    app::AppOptions o;
    std::string out;
    // The general flag stands before the subcommand and the authoring flags after it; the bare
    // word after "author" is the music folder.
    const char* args[] = {"ringbeat", "--data-dir", "/tmp/d", "author", "/music", "--ids", "1,2,1001",
                          "--first-sort-id", "1", "--rows", "rows.txt", "--assets", "/a", "--no-hard"};
    ASSERT_FALSE(app::ParseOptions(14, args, o, out).has_value()) << out;
    EXPECT_TRUE(o.author);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.authorSettings.folder, "/music");
    // The parentheses around the vector are required: the preprocessor would otherwise split the
    // macro's arguments at the commas inside the braces.
    EXPECT_EQ(o.authorSettings.ids, (std::vector<int>{1, 2, 1001}));
    EXPECT_EQ(o.authorSettings.firstSortId, 1);
    EXPECT_EQ(o.authorSettings.rowsFile, "rows.txt");
    EXPECT_EQ(o.authorSettings.assets, "/a");
    EXPECT_FALSE(o.authorSettings.hardCharts);

    // A fresh object, so that the author flag and the disabled hard charts of the first parse
    // cannot leak into the defaults checked here.
    app::AppOptions plain;
    const char* game[] = {"ringbeat", "--headless"};
    ASSERT_FALSE(app::ParseOptions(2, game, plain, out).has_value());
    EXPECT_FALSE(plain.author);
    EXPECT_TRUE(plain.authorSettings.hardCharts);

    const char* missing[] = {"ringbeat", "author"};
    auto code = app::ParseOptions(2, missing, plain, out);
    ASSERT_TRUE(code.has_value());
    EXPECT_NE(*code, 0);
}

TEST(AppOptions, RefusesValuesOutsideTheirRangeWithAShortMessage) {
    struct Case {
        std::vector<const char*> args;
        const char* said;  // part of the message
    };
    // Each case is a flag with one bad value. "nan" needs its own case because every ordered
    // comparison with it is false, so a test for "too small or too large" alone would let it
    // through. "99999999999" does not fit a 32-bit int and must be refused, not wrapped.
    const Case cases[] = {
        {{"--fixed-step", "nan"}, "from 0.0001 to 1"},
        {{"--fixed-step", "inf"}, "from 0.0001 to 1"},
        {{"--fixed-step", "-0.5"}, "from 0.0001 to 1"},
        {{"--fixed-step", "2"}, "from 0.0001 to 1"},
        {{"--fixed-step", "0.01x"}, "from 0.0001 to 1"},
        {{"--frames", "abc"}, "whole number of 0 or more"},
        {{"--frames", "-3"}, "whole number of 0 or more"},
        {{"--frames", "1e3"}, "whole number of 0 or more"},
        {{"--data-dir", ""}, "must name a folder"},
        {{"--song", "0"}, "must be a song id, a whole number of 1 or more"},
        {{"--song", "-2"}, "must be a song id, a whole number of 1 or more"},
        {{"--song", "99999999999"}, "must be a song id, a whole number of 1 or more"},
        {{"--song-count", "0"}, "must be a number of songs, a whole number of 1 or more"},
        {{"--notch", "0"}, "must be a height in pixels, a whole number from 1 to 16384"},
        {{"--notch", "16385"}, "must be a height in pixels, a whole number from 1 to 16384"},
        {{"--channel", ""}, "must be 1 to 32 letters, digits or underscores"},
        {{"--channel", "107-adv"}, "must be 1 to 32 letters, digits or underscores"},
        {{"--channel", "a/../b"}, "must be 1 to 32 letters, digits or underscores"},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv{"ringbeat"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        app::AppOptions o;
        std::string out;
        auto code = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), o, out);
        // The failure text reads two arguments, so every case needs at least two entries.
        ASSERT_TRUE(code.has_value()) << c.args[0] << " " << c.args[1];
        EXPECT_NE(*code, 0);
        EXPECT_NE(out.find(c.said), std::string::npos) << out;
        EXPECT_LT(out.size(), 400u) << out;
    }
    // The edges of the ranges are values, not refusals.
    app::AppOptions o;
    std::string out;
    // The exponent form is accepted for the step, though "1e3" is refused as a frame count. A
    // channel may begin with a digit.
    const char* edges[] = {"ringbeat", "--fixed-step", "1e-4", "--frames", "0", "--channel", "1035_adv"};
    EXPECT_FALSE(app::ParseOptions(7, edges, o, out).has_value()) << out;
    EXPECT_DOUBLE_EQ(o.fixedStep, 1e-4);
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.channel, "1035_adv");
    const char* replace[] = {"ringbeat", "author", "/music", "--replace"};
    EXPECT_FALSE(app::ParseOptions(4, replace, o, out).has_value()) << out;
    EXPECT_TRUE(o.authorSettings.replace);
}

TEST_F(DemoScene, RunCounterSaturatesAndAFailedSaveIsTheRunsResult) {
    // Pairs of the stored counter and the one shown after loading. The last pair starts at the
    // largest 32-bit int, where adding one would overflow, so the counter stays there.
    const std::pair<int, int> counters[] = {{0, 1}, {41, 42}, {2147483646, 2147483647}, {2147483647, 2147483647}};
    for (const auto& [stored, shown] : counters) {
        // Must be stored before the scene loads, since loading is what reads and raises the
        // counter.
        engine::PlayerPrefs::SetInt("DemoRunCount", stored);
        app::RegisterDemoScene();
        engine::SceneManager::LoadScene("Demo");
        auto stats = app::CurrentDemoStats();
        EXPECT_EQ(stats.runCount, shown) << stored;
        EXPECT_EQ(app::FinishRun(stats), 0);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("DemoRunCount"), shown);
    }
    // A data folder that cannot be written: the run says so and fails.
    { std::ofstream(mData.path() + "/blocked") << "x"; }
    // "blocked" is a regular file, so no folder can be created beneath it. This fails whatever
    // rights the user running the tests has.
    engine::Application::SetPersistentDataPath(mData.path() + "/blocked/data");
    engine::SceneManager::LoadScene("Demo");
    auto stats = app::CurrentDemoStats();
    EXPECT_EQ(app::FinishRun(stats), 1);
    EXPECT_FALSE(stats.saved);
    // The number is 1, not the 2147483647 saved just before, because the counter is looked up
    // under the new data path, where nothing is stored.
    EXPECT_NE(app::FormatStats(stats).find("run number: 1 (not saved"), std::string::npos) << app::FormatStats(stats);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "could not be saved"));
    // Points the engine back at the writable folder, so that whatever runs after the test body
    // does not use the blocked path.
    engine::Application::SetPersistentDataPath(mData.path());
}

TEST(AppOptions, PlayOptionsAndTheirConflicts) {
    testsupport::TempDir dir;
    // Kept in a named string because the argument arrays below hold its c_str() pointer, which is
    // valid only while the string lives unchanged.
    const std::string record = dir.path() + "/run.jsonl";
    // The file must exist: a missing record is a refusal of its own, which would hide the
    // conflicts tested with --replay further down.
    testsupport::WriteText(record, "{}\n");
    {
        app::AppOptions o;
        std::string out;
        const char* args[] = {"ringbeat", "--song", "3", "--hard", "--no-auto", "--record", record.c_str()};
        ASSERT_FALSE(app::ParseOptions(7, args, o, out).has_value()) << out;
        EXPECT_EQ(o.songId, 3);
        EXPECT_TRUE(o.hard);
        // The option has three states: unset, on and off. A bare truth test of the optional would
        // only tell whether it is set, so the value is compared in full.
        EXPECT_EQ(o.autoSteer, std::optional<bool>(false));
        EXPECT_EQ(o.recordPath, record);
        EXPECT_FALSE(o.demo);
        const char* plain[] = {"ringbeat", "--auto"};
        app::AppOptions p;
        ASSERT_FALSE(app::ParseOptions(2, plain, p, out).has_value()) << out;
        EXPECT_EQ(p.autoSteer, std::optional<bool>(true));
        EXPECT_EQ(p.songId, 0);
        app::AppOptions d;
        const char* none[] = {"ringbeat"};
        ASSERT_FALSE(app::ParseOptions(1, none, d, out).has_value()) << out;
        EXPECT_FALSE(d.autoSteer.has_value()) << "unset: the backend decides";
        EXPECT_EQ(d.resultsWindow, "") << "unset: the game's own results window";
        app::AppOptions r;
        const char* results[] = {"ringbeat", "--results-window", "SettlementWndNew"};
        ASSERT_FALSE(app::ParseOptions(3, results, r, out).has_value()) << out;
        EXPECT_EQ(r.resultsWindow, "SettlementWndNew");
    }
    // Some entries hold a bad value; others combine flags that exclude each other. "--song 2" is
    // valid alone, so its entry is refused because of --demo. Keep at least two arguments per
    // entry, as the failure text below reads both.
    const std::vector<std::vector<const char*>> refused = {
        {"--auto", "--no-auto"},
        {"--song", "0"},
        {"--song", "two"},
        {"--replay", "/no/such/record.jsonl"},
        {"--replay", record.c_str(), "--record", record.c_str()},
        {"--demo", "--song", "2"},
        {"--demo", "--replay", record.c_str()},
        {"--results-window", "ShopWnd"},
        {"--results-window", "SettlementWnd1", "--song-count", "2"},
    };
    for (const auto& args : refused) {
        std::vector<const char*> argv{"ringbeat"};
        argv.insert(argv.end(), args.begin(), args.end());
        app::AppOptions o;
        std::string out;
        auto code = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), o, out);
        ASSERT_TRUE(code.has_value()) << args[0] << " " << args[1];
        EXPECT_NE(*code, 0) << out;
    }
}
