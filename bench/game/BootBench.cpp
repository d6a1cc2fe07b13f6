// The headless offline boot on the shipped content: "GameStart" loaded until the boot component is Ready.
// Counters: frames to Ready and the longest frame (ms); the time per iteration is the whole boot's wall time.
// Target: Ready within 30 frames, no frame over 50 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/web/Web.h"
#include "game/BaseScene.h"
#include "game/MainScript.h"

namespace {

void BM_OfflineBootToReady(benchmark::State& state) {
    const std::string data = (std::filesystem::temp_directory_path() / "ringbeat-bootbench").string();
    double longestMs = 0;
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine::Shutdown();
        engine::Engine::Reset();
        std::filesystem::remove_all(data);
        engine::Application::SetPersistentDataPath(data);
        engine::Web::SetContentServer("");
        engine::Loop::UseFixedStep(1.0 / 60.0);
        BaseScene::RegisterScenes();
        state.ResumeTiming();

        engine::SceneManager::LoadScene("GameStart");
        frames = 0;
        longestMs = 0;
        while (!(MainScript::msInstance && MainScript::msInstance->Ready()) && frames < 600) {
            const auto start = std::chrono::steady_clock::now();
            engine::Loop::Step();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            longestMs = std::max(longestMs, ms);
            ++frames;
        }
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["longest_frame_ms"] = longestMs;
    engine::Engine::Shutdown();
    engine::Engine::Reset();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_OfflineBootToReady)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
