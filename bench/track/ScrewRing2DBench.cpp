// A 720-degree spiral carrying the runner, one vertex pair per degree: its mesh (up to 1,442 vertices) is
// rebuilt every frame. BM_SpiralCarriedFrame times one frame of the track (ShowUpdate at the next 1/60 s of
// song time) while the spiral runs, so the mean is over its 0.8 s; the spiral is built again (untimed) once it
// is used up. Target: under 0.1 ms a frame.
//
// Measured by hand (dev build, 15-core build machine shared with other builds, three repetitions): about 20 us
// of CPU a frame (20.4 us mean CPU, 23 us mean wall), a fifth of the target.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/MeshGeneratorSetting.h"
#include "core/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "rhythm/RingData.h"
#include "track/ItemManager.h"
#include "track/ScrewRing2D.h"
#include "track/SongFakes.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kSpiralTime = 2.0f;

void BM_SpiralCarriedFrame(benchmark::State& state) {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::Engine::Reset();
    engine::Loop::UseFixedStep(1.0 / 60.0);
    {
        trackfakes::FakeSong song;
        trackfakes::RecordingSink sink;
        if (auto mesh = Utils::MeshGeneratorSetting()) mesh->AngelPerVetex = 1;
        std::vector<RingData> chart(1);
        chart[0].Type = static_cast<int>(ItemType::ScrewRing2D);
        chart[0].Time = kSpiralTime;
        chart[0].MidAngle = 270.0f;
        chart[0].AngleArea = 720.0f;
        ItemManager* items = ItemManager::Instance();
        auto start = [&] {
            items->BuildItem(chart);
            engine::Loop::Step();  // the old root goes at the frame's end
            song.angle = 270.0f;
            song.passed = kSpiralTime - 1.0f;
            items->ShowUpdate();  // shown: the whole spiral is built
            song.passed = kSpiralTime - kStep / 2.0f;
        };
        start();
        auto* spiral = dynamic_cast<ScrewRing2D*>(items->GetIndexItem(0));
        long frames = 0;
        for (auto _ : state) {
            song.passed += kStep;
            items->ShowUpdate();
            ++frames;
            if (!spiral->IsTrigger) {
                state.PauseTiming();
                start();
                spiral = dynamic_cast<ScrewRing2D*>(items->GetIndexItem(0));
                state.ResumeTiming();
            }
        }
        state.counters["carried"] = static_cast<double>(song.rotations.size()) / static_cast<double>(frames);
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_SpiralCarriedFrame)->Unit(benchmark::kMicrosecond)->Iterations(4900);

}  // namespace
