// Headless play of a built-in song at the fixed step, from start-up to the results, the way `ringbeat
// --headless --song N` plays it. Three phases are reported apart, in wall and process CPU seconds: the boot
// (content boot to ready), the build (the home scene to the level ready and the song started) and play (the
// frames of play). The figure that matters is play's speed over real time, song seconds per CPU second of
// play, every thread counted (target: at least 500x for the longest song); x_real_time_loop counts the game
// loop's thread alone, x_real_time_wall divides by wall time, which a loaded machine inflates. Run by hand: ./build/dev/bench/ringbeat_bench_app [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/Registration.h"
#include "app/SongRun.h"
#include "data/DataManager.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/WorkerQueue.h"
#include "engine/render/Screen.h"

namespace {

// A fresh private data folder per run.
std::string FreshFolder() {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/ringbeat-bench-XXXXXX";
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

// CPU seconds of the whole process (every thread), user and system.
double ProcessCpu() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// CPU seconds of the calling thread (the game's loop).
double ThreadCpu() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

struct Marks {
    double wall = 0, cpu = 0, loop = 0;
    void Take() {
        wall = Now();
        cpu = ProcessCpu();
        loop = ThreadCpu();
    }
};

void PlaySong(benchmark::State& state) {
    const int songId = static_cast<int>(state.range(0));
    double bootWall = 0, bootCpu = 0, buildWall = 0, buildCpu = 0, playWall = 0, playCpu = 0, playLoop = 0, song = 0;
    long long frames = 0;
    // The program's window classes and component types, as the game registers them at start-up: without them
    // no template loads and the boot never becomes ready.
    app::RegisterLibraries();
    for (auto _ : state) {
        const std::string folder = FreshFolder();
        engine::Engine::Reset();
        engine::Application::SetPersistentDataPath(folder);
        engine::PlayerPrefs::Reload();
        engine::Loop::UseFixedStep(1.0 / 60.0);
        engine::Screen::SetResolution(1080, 1920);
        DataManager::SetIsPlotGame(1);
        app::SongRunOptions o;
        o.songId = songId;
        o.quiet = true;
        o.seed = 1;
        // The boot steps the loop itself; the first frame handed to `stepFrame` is the home scene's.
        Marks start, booted, playing, played;
        bool bootSeen = false, playSeen = false;
        o.input = [&](long long frame) {
            if (frame == 0 && !playSeen) {
                playSeen = true;
                playing.Take();
            }
        };
        o.afterFrame = [&](long long) { played.Take(); };
        start.Take();
        const auto r = app::RunSong(o, [&] {
            if (!bootSeen) {
                bootSeen = true;
                booted.Take();
            }
            engine::WorkerQueue::WaitIdle(10.0);
            engine::Loop::Step();
        });
        if (!r.resultsReached || !playSeen) {
            state.SkipWithError(("no results: " + r.failure).c_str());
            break;
        }
        bootWall += booted.wall - start.wall;
        bootCpu += booted.cpu - start.cpu;
        buildWall += playing.wall - booted.wall;
        buildCpu += playing.cpu - booted.cpu;
        playWall += played.wall - playing.wall;
        playCpu += played.cpu - playing.cpu;
        playLoop += played.loop - playing.loop;
        song += r.songSeconds;
        frames += r.frames;
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // The program's own teardown: every object and every suspended routine goes before the process exits.
    engine::Engine::Shutdown();
    engine::Engine::Reset();
    using C = benchmark::Counter;
    state.counters["boot_wall_s"] = C(bootWall, C::kAvgIterations);
    state.counters["boot_cpu_s"] = C(bootCpu, C::kAvgIterations);
    state.counters["build_wall_s"] = C(buildWall, C::kAvgIterations);
    state.counters["build_cpu_s"] = C(buildCpu, C::kAvgIterations);
    state.counters["play_wall_s"] = C(playWall, C::kAvgIterations);
    state.counters["play_cpu_s"] = C(playCpu, C::kAvgIterations);
    state.counters["play_loop_cpu_s"] = C(playLoop, C::kAvgIterations);
    state.counters["song_s"] = C(song, C::kAvgIterations);
    state.counters["play_frames"] = C(static_cast<double>(frames), C::kAvgIterations);
    state.counters["x_real_time"] = playCpu > 0 ? song / playCpu : 0;
    state.counters["x_real_time_loop"] = playLoop > 0 ? song / playLoop : 0;
    state.counters["x_real_time_wall"] = playWall > 0 ? song / playWall : 0;
}

}  // namespace

// The built-in songs run 90 to 108 s; song 6 is the longest (there is no three-minute one yet).
BENCHMARK(PlaySong)->Arg(6)->Unit(benchmark::kSecond)->Iterations(3);
