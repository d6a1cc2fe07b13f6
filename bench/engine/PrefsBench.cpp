// Preferences: the main-thread cost of a frame in which one key of a 300-key store changed (the snapshot is
// handed to the writer thread; serialising and the fsyncs happen there), against a frame with no change.
// Counters: the mean and the longest single frame, in microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"

namespace {

void FillStore(const std::string& dir) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir);
    engine::PlayerPrefs::Reload();
    for (int i = 0; i < 300; ++i) {
        std::string key = "setting." + std::to_string(i);
        if (i % 3 == 0) engine::PlayerPrefs::SetInt(key, i * 7);
        else if (i % 3 == 1) engine::PlayerPrefs::SetFloat(key, static_cast<float>(i) / 7.0f);
        else engine::PlayerPrefs::SetString(key, "value of setting number " + std::to_string(i));
    }
    engine::PlayerPrefs::Save();
}

void Frames(benchmark::State& state, bool changeOneKey) {
    const std::string dir = (std::filesystem::temp_directory_path() / "ringbeat-bench-prefs").string();
    engine::Engine::Reset();
    engine::Loop::UseFixedStep(1.0 / 60.0);
    FillStore(dir);
    int counter = 0;
    double longest = 0, total = 0;
    long long frames = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (changeOneKey) engine::PlayerPrefs::SetInt("setting.0", ++counter);
        engine::Loop::Step();
        double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(us / 1e6);
        longest = std::max(longest, us);
        total += us;
        ++frames;
    }
    engine::PlayerPrefs::Save();
    state.counters["mean_us"] = frames ? total / static_cast<double>(frames) : 0;
    state.counters["longest_us"] = longest;
    std::filesystem::remove_all(dir);
}

void BM_FrameWithOneChangedKey(benchmark::State& state) { Frames(state, true); }
void BM_FrameWithoutChange(benchmark::State& state) { Frames(state, false); }

}  // namespace

BENCHMARK(BM_FrameWithOneChangedKey)->UseManualTime()->Iterations(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithoutChange)->UseManualTime()->Iterations(5000)->Unit(benchmark::kMicrosecond);
