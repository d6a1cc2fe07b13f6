// Headless play of a built-in song at the fixed step, from start-up to the results. The boot and the level
// build are reported apart from play; the figure that matters is play's speed over real time (target: over
// 100x). Run by hand: ./build/dev/bench/ringbeat_bench_app [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <chrono>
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

#include <filesystem>
#include <unistd.h>

namespace {

// A fresh private data folder per run.
std::string FreshFolder() {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/ringbeat-bench-XXXXXX";
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

void PlaySong(benchmark::State& state) {
    const int songId = static_cast<int>(state.range(0));
    double boot = 0, play = 0, song = 0;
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
        const auto started = std::chrono::steady_clock::now();
        const auto r = app::RunSong(o, [] {
            engine::WorkerQueue::WaitIdle(10.0);
            engine::Loop::Step();
        });
        const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (!r.resultsReached) {
            state.SkipWithError(("no results: " + r.failure).c_str());
            break;
        }
        boot += total - r.wallSeconds;
        play += r.wallSeconds;
        song += r.songSeconds;
        frames += r.frames;
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // The program's own teardown: every object and every suspended routine goes before the process exits.
    engine::Engine::Shutdown();
    engine::Engine::Reset();
    state.counters["boot_and_build_s"] = benchmark::Counter(boot, benchmark::Counter::kAvgIterations);
    state.counters["play_s"] = benchmark::Counter(play, benchmark::Counter::kAvgIterations);
    state.counters["song_s"] = benchmark::Counter(song, benchmark::Counter::kAvgIterations);
    state.counters["play_frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["x_real_time"] = play > 0 ? song / play : 0;
}

}  // namespace

// The built-in songs run 90 to 103 s; song 6 is the longest (there is no three-minute one yet).
BENCHMARK(PlaySong)->Arg(6)->Unit(benchmark::kSecond)->Iterations(2);
