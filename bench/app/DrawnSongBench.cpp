// A built-in song played in SDL's offscreen window at 540 x 960 on the fixed step, drawn (Mesa's llvmpipe in
// CI, at its default thread count). "play_cpu_ms" is the whole process's CPU (every thread: the software
// rasteriser's too) per frame of play, from the first frame of play to the results; target: at most 8 ms.
// "drawn" is the share of those frames that were drawn (the others rested). Arguments: the song id and the
// frames of play at most (0: the whole song).
// Run by hand: ./build/dev/bench/ringbeat_bench_app --benchmark_filter=DrawnSong
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/Registration.h"
#include "app/SongRun.h"
#include "data/DataManager.h"
#include "engine/audio/AudioSettings.h"
#include "engine/backend/GlRenderer.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/WorkerQueue.h"

namespace {

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void DrawnSong(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    app::RegisterLibraries();  // the game's components, as the program registers them
    double cpu = 0;
    long long frames = 0, drawn = 0;
    for (auto _ : state) {
        std::string folder = std::filesystem::temp_directory_path().string() + "/ringbeat-bench-XXXXXX";
        if (!::mkdtemp(folder.data())) {
            state.SkipWithError("no temporary folder");
            break;
        }
        engine::Engine::Reset();
        engine::Application::SetPersistentDataPath(folder);
        engine::PlayerPrefs::Reload();
        engine::Loop::UseFixedStep(1.0 / 60.0);
        DataManager::SetIsPlotGame(1);
        engine::SdlBackend backend;
        engine::WindowSettings window;
        window.audio = false;
        std::string error;
        if (!backend.Open(window, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        engine::AudioSettings::UseHeadless();
        app::SongRunOptions o;
        o.songId = static_cast<int>(state.range(0));
        o.maxFrames = state.range(1);
        o.quiet = true;
        o.seed = 1;
        double started = 0;
        long long first = 0, last = 0;
        std::uint64_t drawnAtStart = 0;
        o.afterFrame = [&](long long f) {
            if (first == 0) {
                first = f;
                started = ProcessCpuSeconds();
                drawnAtStart = backend.renderer().framesDrawn();
            }
            last = f;
        };
        const auto r = app::RunSong(o, [&] {
            engine::WorkerQueue::WaitIdle(10.0);
            backend.RunFrame();
        });
        if (!r.built || last <= first) {
            state.SkipWithError(("no play: " + r.failure).c_str());
            break;
        }
        cpu += ProcessCpuSeconds() - started;
        frames += last - first;
        drawn += static_cast<long long>(backend.renderer().framesDrawn() - drawnAtStart);
        state.SetLabel(backend.renderer().info().renderer);
        backend.Close();
        engine::Engine::Reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    state.counters["play_frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["play_cpu_ms"] = frames > 0 ? 1000.0 * cpu / static_cast<double>(frames) : 0;
    state.counters["drawn"] = frames > 0 ? static_cast<double>(drawn) / static_cast<double>(frames) : 0;
}

}  // namespace

// Song 2 over its first 600 frames of play, and the longest built-in song (6) whole.
BENCHMARK(DrawnSong)->Args({2, 600})->Args({6, 0})->Unit(benchmark::kSecond)->Iterations(1);
