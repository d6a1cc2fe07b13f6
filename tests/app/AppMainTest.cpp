/*
 * Checks the game's options and start-up, partly by starting the built program as separate
 * processes and partly by calling app::Main inside the test. Separate processes serve the case
 * where two games must be alive at once; the calls inside the test let it capture the log or the
 * printed text. The games play in temporary folders, and scoped objects set the variables that
 * name displays, drivers and home folders, so that the machine running the tests does not decide
 * the outcome. Several checks read printed lines, so their wording is part of what is tested.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/AppMain.h"
#include "app/AppOptions.h"
#include "core/CryptoPrefs.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "platform/DataFolderLock.h"
#include "support/TestSupport.h"

extern char** environ;

namespace {
// Sets an environment variable for one scope.
class Env {
public:
    Env(const char* name, const char* value) : mName(name) {
        if (const char* old = std::getenv(name)) mOld = old;
        ::setenv(name, value, 1);
    }
    ~Env() {
        if (mOld.empty()) ::unsetenv(mName);
        else ::setenv(mName, mOld.c_str(), 1);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* mName;
    std::string mOld;
};
// Starts the built game with `args`, its output going to `out`; the process id.
pid_t StartGame(const std::vector<std::string>& args, const std::string& out) {
    // argv points into `program` and `args`, so both must stay unchanged until posix_spawn has
    // returned. The list ends with a null pointer, as posix_spawn requires.
    const std::string program = std::string(RINGBEAT_TEST_BINARY_DIR) + "/src/app/ringbeat";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The actions run in the order they were added: descriptor 1 is opened on the file first, then
    // 2 is made a copy of it. The other way round, error output would go to the test's own
    // standard output.
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = -1;
    // posix_spawn answers an error number rather than setting errno. A failure becomes -1, which
    // the callers' ASSERT_GT(pid, 0) catches.
    if (posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// Waits for the process to end. One ended by a signal gives -1, which no normal exit code (0 to
// 255) can equal.
int ExitOf(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

// Two games on one data folder: the second stops at once, before reading or writing anything there, and the
// first plays to its results, which stay in the store.
TEST(AppMain, ASecondGameOnTheSameDataFolderIsRefusedAndTheFirstKeepsItsResults) {
    testsupport::TempDir data;
    testsupport::TempDir logs;
    const std::string dir = data.path();
    const std::vector<std::string> play = {"--headless", "--song", "2", "--data-dir", dir, "-q"};
    const pid_t first = StartGame(play, logs.path() + "/first.txt");
    ASSERT_GT(first, 0);
    // The first holds the folder once its id is in the lock file.
    const std::string lockFile = dir + "/" + platform::DataFolderLock::kFileName;
    // The wait needs the whole text to match, so for process 4321 a file holding only "43" does
    // not count yet. The 30 second limit keeps a first game that never takes the lock from hanging
    // the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (testsupport::ReadText(lockFile) != std::to_string(first) + "\n" &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const pid_t second = StartGame(play, logs.path() + "/second.txt");
    ASSERT_GT(second, 0);
    EXPECT_EQ(ExitOf(second), 75);
    const std::string refused = testsupport::ReadText(logs.path() + "/second.txt");
    // The message must name the process that holds the folder, here the first game's id.
    EXPECT_NE(refused.find("is in use by another ringbeat (process " + std::to_string(first) + ")"),
              std::string::npos)
        << refused;
    EXPECT_EQ(refused.find("ringbeat 0"), std::string::npos) << "the second never started: " << refused;

    EXPECT_EQ(ExitOf(first), 0) << testsupport::ReadText(logs.path() + "/first.txt");
    const std::string played = testsupport::ReadText(logs.path() + "/first.txt");
    EXPECT_NE(played.find("settlement: "), std::string::npos) << played;
    // What the first stored is there to read.
    engine::Engine::Reset();
    // The first game ran in another process, so its store is loaded here from the folder on disk.
    // The path has to be set before Reload. One finished play gives a count of 1, and the refused
    // game must not have added to it.
    engine::Application::SetPersistentDataPath(dir);
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(CryptoPrefs::GetInt("game_play_count"), 1);
    engine::Engine::Reset();
}

TEST(AppOptions, WindowOptionsAndTheChosenBackend) {
    app::AppOptions o;
    std::string out;
    const char* args[] = {"ringbeat", "--backend", "sdl", "--window", "360x640", "--fullscreen",
                          "--screenshot", "/tmp/s.png", "--screenshot-frame", "5"};
    // An empty result means the options were accepted; a value means the start ends there. The
    // count must match the array, which has no closing null.
    ASSERT_FALSE(app::ParseOptions(10, args, o, out).has_value()) << out;
    EXPECT_EQ(o.ChosenBackend(), app::Backend::Sdl);
    EXPECT_EQ(o.windowWidth, 360);
    EXPECT_EQ(o.windowHeight, 640);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.screenshotFrame, 5);
    // --screenshot-frame alone does not count as giving --frames.
    EXPECT_FALSE(o.framesGiven);

    const char* bad[][3] = {{"ringbeat", "--backend", "vulkan"}, {"ringbeat", "--window", "0x10"},
                            {"ringbeat", "--screenshot", "/tmp/s.png"}};
    for (auto& argv : bad) {
        app::AppOptions b;
        b.backend = app::Backend::Automatic;
        // Env is used here to save the old value and put it back; the unsetenv that follows makes
        // the variable absent, not just empty, during the parse. The screenshot case depends on
        // this: with no driver or display named, the automatic choice is the headless backend.
        Env headless("SDL_VIDEODRIVER", "");
        ::unsetenv("SDL_VIDEODRIVER");
        Env noX("DISPLAY", "");
        Env noWayland("WAYLAND_DISPLAY", "");
        EXPECT_TRUE(app::ParseOptions(3, argv, b, out).has_value()) << argv[1] << " " << argv[2];
    }
    // Asking for the headless run and a window backend at once is refused.
    const char* both[] = {"ringbeat", "--headless", "--backend", "sdl"};
    app::AppOptions c;
    EXPECT_TRUE(app::ParseOptions(4, both, c, out).has_value());

    Env noX("DISPLAY", "");
    Env noWayland("WAYLAND_DISPLAY", "");
    ::unsetenv("SDL_VIDEODRIVER");
    app::AppOptions automatic;
    EXPECT_EQ(automatic.ChosenBackend(), app::Backend::Headless);
    // The automatic choice is made when ChosenBackend is called, not when the options are built:
    // the same object answers Headless before DISPLAY is set and Sdl after.
    Env x("DISPLAY", ":0");
    EXPECT_EQ(automatic.ChosenBackend(), app::Backend::Sdl);
}

TEST(AppMain, AWindowThatCannotBeMadeExitsNonZeroWithSdlsMessage) {
    testsupport::TempDir data;
    Env driver("SDL_VIDEODRIVER", "no-such-driver");
    testsupport::LogCapture log;
    // A named copy, because args keeps the pointer that c_str() gives until Main returns.
    const std::string dir = data.path();
    const char* args[] = {"ringbeat", "--backend", "sdl", "--frames", "2", "--data-dir", dir.c_str(), "-q"};
    EXPECT_NE(app::Main(8, args), 0);
    // The driver's name in the error shows that the cause was passed on, not just the failure.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no-such-driver"));
}

TEST(AppMain, TheOffscreenWindowWritesTheAskedFrame) {
    testsupport::TempDir data;
    // SDL's offscreen and dummy drivers need neither a display nor a sound device. Frame 30 lies
    // within the 40 frames, so the run reaches it before stopping; only the file's existence is
    // checked, not its picture.
    Env driver("SDL_VIDEODRIVER", "offscreen");
    Env audio("SDL_AUDIODRIVER", "dummy");
    const std::string dir = data.path();
    const std::string shot = dir + "/frame.png";
    const char* args[] = {"ringbeat", "--demo", "--backend", "sdl", "--window", "90x160", "--frames", "40",
                          "--fixed-step", "0.0166667", "--screenshot", shot.c_str(), "--screenshot-frame", "30",
                          "--data-dir", dir.c_str(), "-q"};
    ASSERT_EQ(app::Main(17, args), 0);
    ASSERT_TRUE(std::filesystem::exists(shot));
}

namespace {
// Folders are listed as well as files, so an empty result means that not even an empty folder was
// left behind.
std::vector<std::filesystem::path> Entries(const std::string& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) found.push_back(entry.path());
    return found;
}

// The text after `label` up to the end of its line, or empty when the label was not printed. In
// "fresh data folder: /tmp/ringbeat-x" the label is 19 characters long, so the folder starts at
// 19. Without a line break, substr stops at the end of the text.
std::string PrintedFolder(const std::string& out, const std::string& label) {
    const size_t at = out.find(label);
    if (at == std::string::npos) return {};
    const size_t from = at + label.size();
    return out.substr(from, out.find('\n', from) - from);
}
}  // namespace

// A headless run without --data-dir plays in a private folder under TMPDIR and takes nothing from the player's
// own data: a remote configuration planted in HOME's data folder is not read, and nothing is written there.
TEST(AppMain, AHeadlessRunWithoutADataFolderKeepsToAPrivateOneAndRemovesIt) {
    testsupport::TempDir tmp, home;
    Env temp("TMPDIR", tmp.path().c_str());
    Env homeDir("HOME", home.path().c_str());
    // With XDG_DATA_HOME absent, the standard place for user data is .local/share under HOME,
    // which is where the file is planted below.
    testsupport::ScopedEnv noData("XDG_DATA_HOME", nullptr), noConfig("XDG_CONFIG_HOME", nullptr),
        noMusic("XDG_MUSIC_DIR", nullptr), noDriver("SDL_VIDEODRIVER", nullptr);
    Env noX("DISPLAY", "");
    Env noWayland("WAYLAND_DISPLAY", "");
    const std::string planted = home.path() + "/.local/share/ringbeat/remote_config.json";
    std::filesystem::create_directories(std::filesystem::path(planted).parent_path());
    // Valid JSON, but an array: a game that read it as its configuration could give itself away
    // with the "not a JSON object" message checked below.
    testsupport::WriteText(planted, "[\"planted\"]");
    // Its access time before its change time: a read of it moves the access time (relatime).
    struct timespec times[2] = {{1000000000, 0}, {0, UTIME_OMIT}};
    ASSERT_EQ(::utimensat(AT_FDCWD, planted.c_str(), times, 0), 0);
    // Taken after planting, so the planted file and its folders belong to the expected state.
    const std::vector<std::filesystem::path> homeBefore = Entries(home.path());

    testsupport::LogCapture log;
    const char* args[] = {"ringbeat", "--headless", "--song", "2", "--frames", "30", "-q"};
    testing::internal::CaptureStdout();
    const int code = app::Main(7, args);
    // Text still in stdio's buffer would otherwise miss the capture.
    std::fflush(stdout);
    const std::string out = testing::internal::GetCapturedStdout();
    // A run stopped after 30 frames of play has not reached its results.
    EXPECT_NE(code, 0);
    const std::string folder = PrintedFolder(out, "fresh data folder: ");
    // rfind with position 0 can match only at the start, so this tests that the folder's path
    // begins with the TMPDIR prefix.
    ASSERT_EQ(folder.rfind(tmp.path() + "/ringbeat-", 0), 0u) << out;
    // A first play there: the story intro comes first, and its close is printed before the song's results.
    const size_t story = out.find("story: closed at boot frame");
    ASSERT_NE(story, std::string::npos) << out;
    // When no results were printed, find gives npos, the largest size_t, and the check holds too;
    // it fails only if results came before the story closed.
    EXPECT_LT(story, out.find("results: "));
    // The remote configuration was looked for in the private folder only.
    EXPECT_TRUE(log.Contains("[RemoteConfig] " + folder + "/remote_config.json"));
    EXPECT_FALSE(log.Contains(planted));
    EXPECT_FALSE(log.Contains("not a JSON object"));
    struct stat after {};
    ASSERT_EQ(::stat(planted.c_str(), &after), 0);
    EXPECT_EQ(after.st_atim.tv_sec, 1000000000) << "the planted configuration was read";
    EXPECT_EQ(Entries(home.path()), homeBefore);
    // The part after << is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(Entries(tmp.path()).empty()) << Entries(tmp.path()).front();

    // --keep-data keeps it, private, and says where.
    const char* keep[] = {"ringbeat", "--headless", "--song", "2", "--frames", "30", "-q", "--keep-data"};
    testing::internal::CaptureStdout();
    // The exit code is not looked at: this run is also cut off after 30 frames.
    app::Main(8, keep);
    std::fflush(stdout);
    const std::string kept = testing::internal::GetCapturedStdout();
    const std::string keptFolder = PrintedFolder(kept, "data kept in: ");
    ASSERT_FALSE(keptFolder.empty()) << kept;
    EXPECT_EQ(keptFolder, PrintedFolder(kept, "fresh data folder: "));
    // Each run without --data-dir makes a folder of its own.
    EXPECT_NE(keptFolder, folder);
    // Masked to the permission bits, the mode must be exactly 0700: everything for the owner,
    // nothing for group or others.
    EXPECT_EQ(std::filesystem::status(keptFolder).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    EXPECT_FALSE(std::filesystem::is_empty(keptFolder)) << "the run saved nothing into it";
}
