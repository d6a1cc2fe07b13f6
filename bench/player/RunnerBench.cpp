// The runner's share of a frame while a scripted song plays by itself: a shipped runner (Runner_Nova with the
// hit-effect object), its animator and state behaviours, the role actions the scripted items run and
// auto-steering, for 600 frames at 1/60 s. Each iteration plays the song from the start; the counters give the
// mean and worst frame and the heap allocations per frame after the first frame (RUNNER_BENCH_TRACE=1 lists
// the frames that allocate).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "PlayerTestSupport.h"
#include "ScriptedSong.h"
#include "data/DataManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "player/PlayerAutoMove.h"
#include "player/PlayerComponents.h"

#include "../CountAllocations.h"

namespace {
using benchsupport::gAllocations;
}  // namespace

namespace {

namespace e = engine;

void ScriptedSongFrames(benchmark::State& state) {
    const std::string data = (std::filesystem::temp_directory_path() / "ringbeat-runner-bench").string();
    std::filesystem::create_directories(data);
    double meanSum = 0, worst = 0;
    long long allocsAfterFirst = 0;
    int songs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        e::Engine::Reset();
        e::Loop::UseFixedStep(1.0 / 60.0);
        e::Application::SetPersistentDataPath(data);
        e::PlayerPrefs::Reload();
        PlayerComponents::Register();
        DataManager::SetAutoMoveSetting(true);
        DataManager::TimeRate = 1;
        playertest::ScriptedHost host;
        host.record = false;
        e::GameObject* hostObject = e::GameObject::Create("Gamer");
        IPlayerHost::SetCurrent(&host, hostObject->LifeToken());
        e::GameObject* runnerObject = e::Object::Instantiate(e::Resources::Load<e::GameObjectTemplate>("NewPlayer/Runner_Nova"));
        e::GameObject* fx = e::Object::Instantiate(e::Resources::Load<e::GameObjectTemplate>("SceneObj/ExploreNormal"));
        Player* runner = runnerObject->GetComponent<Player>();
        fx->transform()->SetParent(runner->explodeParent.get(), false);
        runner->LoadExploadeEffect(fx);
        host.runner = runner;
        playertest::ScriptedSong song(host, runner);
        e::Loop::Step();  // Start: Init, weapon and board
        runner->speed = 15;
        runner->Move(true);
        runner->SetTail(true);
        PlayerAutoMove::Instance()->StartAutoMove();
        state.ResumeTiming();

        double total = 0;
        double songWorst = 0;
        long long before = 0;
        for (int frame = 0; frame < 600; ++frame) {
            if (frame == 1) before = gAllocations.load();
            const long long frameStart = gAllocations.load();
            const auto t0 = std::chrono::steady_clock::now();
            song.Advance(1 / 60.0f);
            e::Loop::Step();
            const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
            total += us;
            if (std::getenv("RUNNER_BENCH_TRACE") && gAllocations.load() != frameStart)
                std::fprintf(stderr, "frame %d: %lld allocations, %.1f us\n", frame, gAllocations.load() - frameStart, us);
            songWorst = std::max(songWorst, us);
        }
        allocsAfterFirst += gAllocations.load() - before;
        meanSum += total / 600;
        worst = std::max(worst, songWorst);
        ++songs;
        state.PauseTiming();
        IPlayerHost::ClearCurrent(&host);
        e::Engine::Reset();
        state.ResumeTiming();
    }
    state.counters["mean_frame_us"] = meanSum / songs;
    state.counters["worst_frame_us"] = worst;
    state.counters["allocs_per_song_after_first_frame"] = static_cast<double>(allocsAfterFirst) / songs;
}
BENCHMARK(ScriptedSongFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same 600 frames of an empty scene: the engine's own share, to subtract from the figures above.
void EmptyFrames(benchmark::State& state) {
    double meanSum = 0;
    long long allocs = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        e::Engine::Reset();
        e::Loop::UseFixedStep(1.0 / 60.0);
        e::Loop::Step();
        state.ResumeTiming();
        const long long before = gAllocations.load();
        const auto t0 = std::chrono::steady_clock::now();
        for (int frame = 0; frame < 600; ++frame) e::Loop::Step();
        meanSum += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / 600;
        allocs += gAllocations.load() - before;
        ++runs;
    }
    state.counters["mean_frame_us"] = meanSum / runs;
    state.counters["allocs_per_600_frames"] = static_cast<double>(allocs) / runs;
}
BENCHMARK(EmptyFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
