// The item manager on a long chart: 2,000 diamond notes 0.05 s apart (every fourth a fan of 5), 100 s of song.
//  - BM_TrackFrame: one frame of the track (ShowUpdate at the next 1/60 s of song time), played through; the
//    counter "made" is the scene objects instantiated over the whole play (pooling keeps it near the most
//    diamonds in view at once, not the chart's diamond count).
//  - BM_TrackBuild: BuildItem of the same chart.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "rhythm/RingData.h"
#include "track/ItemManager.h"
#include "track/SongFakes.h"

namespace {

std::vector<RingData> Chart() {
    std::vector<RingData> notes(2000);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        RingData& n = notes[i];
        n.Type = static_cast<int>(ItemType::Diamond);
        n.Time = 1.0f + 0.05f * static_cast<float>(i);
        n.MidAngle = static_cast<float>((i * 37) % 360);
        n.AngleArea = 20.0f;
        if (i % 4 == 0) {
            n.SupplyNum = 4.0f;
            n.SupplySpace = 30.0f;
        }
    }
    return notes;
}

void Prepare() {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::Engine::Reset();
    engine::Loop::UseFixedStep(1.0 / 60.0);
}

void BM_TrackFrame(benchmark::State& state) {
    Prepare();
    {
        trackfakes::FakeSong song;
        trackfakes::RecordingSink sink;
        std::vector<RingData> chart = Chart();
        ItemManager* items = ItemManager::Instance();
        items->BuildItem(chart);
        const int before = ItemManager::m_Count;
        const float end = chart.back().Time + 8.0f;
        for (auto _ : state) {
            song.passed += 1.0f / 60.0f;
            song.angle = song.passed * 90.0f;
            items->ShowUpdate();
            if (song.passed > end) {
                state.PauseTiming();
                song.passed = 0.0f;
                items->BuildItem(chart);
                state.ResumeTiming();
            }
        }
        state.counters["made"] = ItemManager::m_Count - before;
        state.counters["judged"] = static_cast<double>(sink.results.size());
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_TrackFrame)->Unit(benchmark::kMicrosecond)->Iterations(6500);

void BM_TrackBuild(benchmark::State& state) {
    Prepare();
    {
        trackfakes::FakeSong song;
        std::vector<RingData> chart = Chart();
        ItemManager* items = ItemManager::Instance();
        for (auto _ : state) {
            items->BuildItem(chart);
            engine::Loop::Step();  // the old root goes at the frame's end
        }
        state.counters["items"] = static_cast<double>(items->Items().size());
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_TrackBuild)->Unit(benchmark::kMillisecond);

}  // namespace
