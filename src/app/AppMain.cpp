#include "app/AppMain.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/Registration.h"
#include "app/ContentBoot.h"
#include "app/DemoScene.h"
#include "app/PlaySession.h"
#include "app/SongCatalogue.h"
#include "app/ScreenTour.h"
#include "app/SongRun.h"
#include "core/AnalyticHelper.h"
#include "engine/audio/AudioSettings.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/WorkerQueue.h"
#include "engine/render/Screen.h"
#include "game/Gamer.h"
#include "game/GlobalFunc.h"
#include "platform/AndroidBridge.h"
#include "platform/DataFolderLock.h"
#include "services/DesktopServices.h"

namespace app {
namespace {

constexpr int kGameFrameRate = 60;  // several scenery behaviours move per frame

// "--notch": the desktop activity answers a cut-out, so the safe-area fitting can be tried without a phone.
void ApplyNotch(const AppOptions& options) {
    if (!options.notchHeight) return;
    if (platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity())
        activity->SetNotch(true, *options.notchHeight);
}

void BootDemo(const AppOptions& options) {
    BootOptions boot;
    boot.contentUrl = options.contentUrl;
    boot.frameSeconds = options.fixedStep;
    std::printf("%s", FormatBoot(RunContentBoot(boot)).c_str());
    RegisterDemoScene();
    engine::SceneManager::LoadScene("Demo");
}

void Progress(const AppOptions& options, long long frame) {
    if (!options.quiet && frame % 600 == 0) {
        auto s = CurrentDemoStats();
        std::printf("  frame %lld: %.1f s simulated, %d rings laid\n", s.frames, s.simulatedSeconds, s.ringsSpawned);
    }
}

int Finish(double wall) {
    auto stats = CurrentDemoStats();
    const int code = FinishRun(stats);
    std::printf("%s", FormatStats(stats).c_str());
    std::printf("wall seconds: %.3f (%.0f frames/s)\n", wall, wall > 0 ? static_cast<double>(stats.frames) / wall : 0.0);
    return code;
}

int RunDemoHeadless(const AppOptions& options) {
    engine::Loop::UseFixedStep(options.fixedStep);
    engine::Screen::SetResolution(options.screenWidth, options.screenHeight);
    if (options.safeArea) engine::Screen::SetSafeArea(*options.safeArea);
    ApplyNotch(options);
    std::printf("ringbeat %s, headless, fixed step %.4f s, data folder %s\n", engine::Application::version().c_str(),
                options.fixedStep, engine::Application::persistentDataPath().c_str());
    BootDemo(options);
    auto started = std::chrono::steady_clock::now();
    long long frames = options.frames > 0 ? options.frames : (1LL << 62);
    for (long long i = 0; i < frames && !engine::Loop::quitRequested(); ++i) {
        engine::Loop::Step();
        Progress(options, i + 1);
    }
    return Finish(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

// Opens the window and sets the clock; false (with the error logged) when no window can be made.
bool OpenWindow(const AppOptions& options, engine::SdlBackend& backend) {
    engine::WindowSettings window;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.fullscreen = options.fullscreen;
    window.gles = options.gles;
    std::string error;
    if (!backend.Open(window, error)) {
        engine::Log::Error("ringbeat: no window: " + error);
        return false;
    }
    if (options.fixedStepGiven) engine::Loop::UseFixedStep(options.fixedStep);
    else engine::Loop::UseRealClock();
    if (engine::Application::targetFrameRate() <= 0) engine::Application::SetTargetFrameRate(kGameFrameRate);
    if (options.safeArea) engine::Screen::SetSafeArea(*options.safeArea);
    ApplyNotch(options);
    std::printf("ringbeat %s, window %dx%d on %s, %s, data folder %s\n", engine::Application::version().c_str(),
                backend.drawableWidth(), backend.drawableHeight(), backend.videoDriver().c_str(),
                options.fixedStepGiven ? "fixed step" : "real clock",
                engine::Application::persistentDataPath().c_str());
    return true;
}

// Writes the asked frame of a window run once; false when it could not be written.
class Screenshot {
public:
    explicit Screenshot(const AppOptions& options)
        : mPath(options.screenshotPath),
          mFrame(options.screenshotFrame > 0 ? options.screenshotFrame : (options.framesGiven ? options.frames : 0)) {}
    bool wanted() const { return !mPath.empty(); }
    bool written() const { return mWritten; }
    long long frame() const { return mFrame; }
    // After frame `n` (1 = the first) was drawn.
    void After(engine::SdlBackend& backend, long long n) {
        if (!wanted() || mWritten || n != mFrame) return;
        std::string error;
        mWritten = true;
        if (!backend.WriteScreenshot(mPath, error)) {
            engine::Log::Error("ringbeat: screenshot not written: " + error);
            mFailed = true;
        } else {
            std::printf("screenshot of frame %lld: %s\n", mFrame, mPath.c_str());
        }
    }
    // The exit code it adds: 73 (EX_CANTCREAT) when it failed or the run ended before its frame.
    int Code() const {
        if (!wanted()) return 0;
        if (!mWritten) {
            engine::Log::Error("ringbeat: the run ended before frame " + std::to_string(mFrame) +
                               "; no screenshot written");
            return 73;
        }
        return mFailed ? 73 : 0;
    }

private:
    std::string mPath;
    long long mFrame;
    bool mWritten = false;
    bool mFailed = false;
};

int RunDemoWindow(const AppOptions& options) {
    engine::SdlBackend backend;
    if (!OpenWindow(options, backend)) return 69;  // EX_UNAVAILABLE
    BootDemo(options);

    const long long frames = options.framesGiven && options.frames > 0 ? options.frames : (1LL << 62);
    Screenshot shot(options);
    auto started = std::chrono::steady_clock::now();
    for (long long i = 0; i < frames && !engine::Loop::quitRequested(); ++i) {
        backend.RunFrame();
        Progress(options, i + 1);
        shot.After(backend, i + 1);
    }
    const int code = shot.Code();
    const int finished = Finish(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    return code != 0 ? code : finished;
}

SongRunOptions SongOptions(const AppOptions& options, bool headless) {
    SongRunOptions o;
    o.songId = options.songId;
    o.hard = options.hard;
    o.autoSteer = options.autoSteer.value_or(headless);
    o.channel = options.channel;
    o.waitForTap = !headless && !o.autoSteer && options.replayPath.empty();
    o.fixedStep = options.fixedStep;
    o.quiet = options.quiet;
    o.contentUrl = options.contentUrl;
    o.realTimeBoot = !options.contentUrl.empty();
    o.recordPath = options.recordPath;
    if (options.framesGiven) o.maxFrames = options.frames;
    o.songCount = options.songCount;
    o.importPath = options.importPath;
    if (!options.resultsWindow.empty()) Gamer::ResultsWindow = options.resultsWindow;
    return o;
}

// Reads the record to replay into `o`; false with the reason printed.
bool LoadReplay(const AppOptions& options, SongRunOptions& o) {
    if (options.replayPath.empty()) return true;
    std::string error;
    o.replay = ReadRecord(options.replayPath, error);
    if (!o.replay) {
        std::fprintf(stderr, "ringbeat: cannot replay: %s\n", error.c_str());
        return false;
    }
    if (o.replay->fixedStep != options.fixedStep && options.fixedStepGiven)
        std::fprintf(stderr, "ringbeat: the record's fixed step %.6f s replaces --fixed-step\n", o.replay->fixedStep);
    o.fixedStep = o.replay->fixedStep;
    return true;
}

int Report(const std::vector<SongRunReport>& reports) {
    int code = 0;
    for (const SongRunReport& r : reports) {
        std::printf("%s", FormatResults(r).c_str());
        const int one = ExitCode(r);
        if (r.importFailed)
            std::fprintf(stderr, "ringbeat: cannot import: %s\n", r.failure.c_str());
        else if (one != 0 && !r.built)
            std::fprintf(stderr, "ringbeat: the level could not be built: %s\n", r.failure.c_str());
        else if (r.recordFailed)
            std::fprintf(stderr, "ringbeat: the record was not written: %s\n", r.failure.c_str());
        if (code == 0) code = one;
    }
    return code;
}

int PlayHeadless(const AppOptions& options) {
    SongRunOptions o = SongOptions(options, true);
    if (!LoadReplay(options, o)) return 65;  // EX_DATAERR
    engine::Loop::UseFixedStep(o.fixedStep);
    engine::AudioSettings::UseHeadless();  // the music's clock follows the fixed step
    engine::Screen::SetResolution(options.screenWidth, options.screenHeight);
    if (options.safeArea) engine::Screen::SetSafeArea(*options.safeArea);
    std::printf("ringbeat %s, headless, fixed step %.4f s, data folder %s\n", engine::Application::version().c_str(),
                o.fixedStep, engine::Application::persistentDataPath().c_str());
    // Background loads answer before each frame, so a run (and its replay) does not depend on thread timing.
    return Report(RunSongs(o, [] {
        engine::WorkerQueue::WaitIdle(10.0);
        engine::Loop::Step();
    }));
}

// A recording or a replay in the window: the scripted song driver, drawn; it ends with the run's results.
int PlayScriptedWindow(const AppOptions& options) {
    SongRunOptions o = SongOptions(options, false);
    if (!LoadReplay(options, o)) return 65;
    engine::SdlBackend backend;
    if (!OpenWindow(options, backend)) return 69;
    if (o.replay) {
        // A replay is exact only on the recorded step with music that follows it, so it plays silently.
        engine::Loop::UseFixedStep(o.fixedStep);
        engine::AudioSettings::UseHeadless();
    }
    Screenshot shot(options);
    long long drawn = 0;
    const bool fixed = options.fixedStepGiven || o.replay;
    auto step = [&] {
        if (fixed) engine::WorkerQueue::WaitIdle(10.0);
        backend.RunFrame();
        shot.After(backend, ++drawn);
    };
    const int code = Report(RunSongs(o, step));
    // The results stay on screen until the window is closed, or until the asked screenshot's frame; a run
    // given --frames ends with its results.
    if (code == 0)
        while (!engine::Loop::quitRequested() &&
               (shot.wanted() ? !shot.written() && drawn < shot.frame() : !options.framesGiven))
            step();
    const int shotCode = shot.Code();
    return code != 0 ? code : shotCode;
}

// The screen tour in the window (developer builds).
int TourWindow(const AppOptions& options) {
    engine::SdlBackend backend;
    if (!OpenWindow(options, backend)) return 69;
    engine::Loop::UseFixedStep(options.fixedStep);
    engine::AudioSettings::UseHeadless();
    return RunScreenTour(backend, {options.tourDir, options.tourLanguage});
}

// The game in the window until the player closes it (or --frames frames of the loop have run).
int PlayWindow(const AppOptions& options) {
    if (!options.replayPath.empty() || !options.recordPath.empty()) return PlayScriptedWindow(options);
    engine::SdlBackend backend;
    if (!OpenWindow(options, backend)) return 69;
    PlaySessionOptions o;
    o.opening.songId = options.songId;
    o.opening.hard = options.hard;
    o.opening.autoSteer = options.autoSteer.value_or(false);
    o.opening.channel = options.channel;
    o.contentUrl = options.contentUrl;
    o.importPath = options.importPath;
    o.waitForLoads = options.fixedStepGiven;
    if (!options.resultsWindow.empty()) Gamer::ResultsWindow = options.resultsWindow;
    PlaySession session(backend, o);
    session.Start();
    Screenshot shot(options);
    // Without --frames the session goes on until the window is closed, or until the asked screenshot.
    const long long frames = options.framesGiven && options.frames > 0 ? options.frames
                             : shot.wanted() && shot.frame() > 0  ? shot.frame()
                                                                  : (1LL << 62);
    while (session.frames() < frames && !engine::Loop::quitRequested()) {
        session.Frame();
        shot.After(backend, session.frames());
    }
    if (!options.quiet)
        std::printf("session: %lld frames; %s\n", session.frames(),
                    engine::Loop::quitRequested() ? "the window was closed" : "the asked frames have run");
    return shot.Code();
}

// A headless run without --data-dir plays in a fresh private folder, so it never touches the player's
// progress: unique, mode 0700, under $TMPDIR. Like any first play there, it meets the story intro first.
bool UseFreshDataFolder(std::string& folder) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/ringbeat-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        std::perror("ringbeat: cannot create a data folder");
        return false;
    }
    engine::Application::SetPersistentDataPath(pattern);
    std::printf("fresh data folder: %s\n", pattern.c_str());
    folder = pattern;
    return true;
}

// Checks the record before anything is made, then gives the replay a private folder, so nothing it does
// reaches the player's progress. The store of
// --data-dir (in a window, of the player's data folder) is copied there, so the replay meets the characters
// and skins the run had; a headless replay without --data-dir starts from a fresh folder as a recording there
// did. The record's own settings are applied over it before the boot.
// 0 when the replay may start, else its exit code: 65 for a record that cannot be replayed (the reason
// printed), 73 when the private folder cannot be made.
// 0 when the record can be replayed, else 65 with the reason printed.
int CheckReplay(const AppOptions& options) {
    std::string error;
    const auto record = ReadRecord(options.replayPath, error);
    if (!record) {
        std::fprintf(stderr, "ringbeat: cannot replay: %s\n", error.c_str());
        return 65;  // EX_DATAERR
    }
    if (const std::string why = RefuseSongId(record->songId); !why.empty()) {
        std::fprintf(stderr, "ringbeat: cannot replay %s: %s\n", options.replayPath.c_str(), why.c_str());
        return 65;
    }
    return 0;
}

int PrepareReplay(AppOptions& options, std::string& freshFolder) {
    if (const int refused = CheckReplay(options)) return refused;
    const bool copy = !options.dataDir.empty() || options.ChosenBackend() == Backend::Sdl;
    const std::filesystem::path store = copy ? engine::PlayerPrefs::FilePath() : std::string();
    // The private folder is removed at exit as a headless run's is.
    if (freshFolder.empty() && !UseFreshDataFolder(freshFolder)) return 73;  // EX_CANTCREAT
    std::error_code ec;
    if (!store.empty() && std::filesystem::is_regular_file(store, ec)) {
        const auto to = std::filesystem::path(engine::Application::persistentDataPath()) / store.filename();
        if (!std::filesystem::copy_file(store, to, ec)) {
            std::fprintf(stderr, "ringbeat: cannot copy %s for the replay: %s\n", store.c_str(), ec.message().c_str());
            return 73;
        }
        engine::PlayerPrefs::Reload();
    }
    std::printf("replay: plays in that private folder%s; the player's data folder is not written\n",
                store.empty() ? "" : " with a copy of the player's store");
    options.dataDir = engine::Application::persistentDataPath();
    return 0;
}

// The private folder goes at exit, once the engine has saved into it, unless it was asked to stay.
void EndFreshDataFolder(const std::string& folder, bool keep) {
    if (keep) {
        std::printf("data kept in: %s\n", folder.c_str());
        return;
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    if (ec) std::fprintf(stderr, "ringbeat: the data folder %s could not be removed: %s\n", folder.c_str(),
                         ec.message().c_str());
}

}  // namespace

int Main(int argc, const char* const* argv) {
    AppOptions options;
    std::string text;
    if (auto code = ParseOptions(argc, argv, options, text)) {
        std::fputs(text.c_str(), *code == 0 ? stdout : stderr);
        return *code;
    }
    RegisterLibraries();
    if (options.listWindows) {
        ListRegistrations(std::cout);
        return 0;
    }
    // A song or record that cannot be played is refused before any folder is made.
    if (!options.author && !options.demo && !options.listSongs) {
        if (const std::string why = options.songId > 0 ? RefuseSongId(options.songId) : std::string(); !why.empty()) {
            std::fprintf(stderr, "ringbeat: %s\n", why.c_str());
            return 64;  // EX_USAGE
        }
        if (!options.replayPath.empty())
            if (const int refused = CheckReplay(options)) return refused;
        if (!options.recordPath.empty())
            if (const std::string why = RecordPathProblem(options.recordPath); !why.empty()) {
                std::fprintf(stderr, "ringbeat: cannot record: %s\n", why.c_str());
                return 73;  // EX_CANTCREAT
            }
        // In a window the game itself tells the player (its toast) and goes on.
        if (!options.importPath.empty() && options.ChosenBackend() != Backend::Sdl)
            if (const std::string why = ImportRefusal(options.importPath); !why.empty()) {
                std::fprintf(stderr, "ringbeat: cannot import: %s\n", why.c_str());
                return 65;  // EX_DATAERR
            }
    }
    // Headless without --data-dir: everything the run reads and writes (progress, remote configuration,
    // notifications, analytics, the music scan) is in its own folder, set before any client resolves a path.
    std::string freshFolder;
    if (!options.author && options.dataDir.empty() &&
        (options.ChosenBackend() == Backend::Headless || !options.tourDir.empty())) {
        if (!UseFreshDataFolder(freshFolder)) return 73;  // EX_CANTCREAT
        if (options.musicDir.empty()) options.musicDir = freshFolder + "/Music";
    }
    if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);
    const bool headless = options.ChosenBackend() != Backend::Sdl;
    // A replay plays in a private copy of the store, so the lock below is on that copy: replays may read a
    // folder another game is playing in.
    if (!options.author && !options.demo && !options.listSongs && !options.replayPath.empty())
        if (const int refused = PrepareReplay(options, freshFolder)) return refused;
    // One game per data folder, taken before anything in it is read or written.
    platform::DataFolderLock folderLock(engine::Application::persistentDataPath());
    if (!folderLock.held()) {
        std::fprintf(stderr, "ringbeat: %s\n", folderLock.message().c_str());
        return folderLock.busy() ? 75 : 73;  // EX_TEMPFAIL, EX_CANTCREAT
    }
    platform::DataFolderLock::RemoveStaleTemps(engine::Application::persistentDataPath());
    // A store restored from its backup is told once: here on the console, in a window by a toast.
    if (headless && !options.author)
        if (const std::string notice = engine::PlayerPrefs::TakeNotice(); !notice.empty())
            std::printf("ringbeat: %s\n", notice.c_str());
    if (!options.musicDir.empty())
        if (auto* activity = platform::AndroidBridge::currentActivity()) activity->SetMusicFolder(options.musicDir);
    if (options.quiet) engine::Log::SetEchoLevel(engine::LogLevel::Warning);
    GlobalFunc::StoreAddress = options.storeUrl;
    // Analytics go to a JSON-lines file in the data folder; the other outside clients get their desktop
    // stand-ins.
    DesktopServices::Install();
    int code = 0;
    if (options.author) {
        code = AuthorCommand::Run(options.authorSettings);
    } else if (options.demo) {
        code = options.ChosenBackend() == Backend::Sdl ? RunDemoWindow(options) : RunDemoHeadless(options);
    } else if (options.listSongs) {
        std::printf("%s", FormatSongList(PlayableSongs(true)).c_str());
    } else if (!options.tourDir.empty()) {
        code = TourWindow(options);
    } else if (options.ChosenBackend() == Backend::Sdl) {
        code = PlayWindow(options);
    } else {
        code = PlayHeadless(options);
    }
    engine::Engine::Shutdown();
    engine::Engine::Reset();
    if (!freshFolder.empty()) EndFreshDataFolder(freshFolder, options.keepData);
    return code;
}

}  // namespace app
