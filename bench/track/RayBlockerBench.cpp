// A held older hold-line with crosses in view: a 10 s line at run speed 30 held from start to end (its lane
// rebuilt behind the runner every frame) while 15 crosses turn in view (a view window long enough to hold
// them all, after the line so none judges), headless at a 1/60 s fixed step.
//  - BM_HeldLineWithCrosses: one iteration is the whole line, 600 frames of the engine loop (the blockers'
//    steps) and the item manager; the counter "frame" is the mean time per frame. Target: under 0.2 ms.
// The placement adds its own blockers for the chart (two crosses at the gaps' midpoints, a single ray on the
// ring after the line), so 17 blockers are shown at the end of the line.
// Closing note (dev preset, the shared 15-core machine at a load average of 40): 101 us CPU per frame (60.7 ms
// CPU, 101 ms wall per 601-frame line), every line held to its end.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/pool/ObjectPool.h"
#include "rhythm/RingData.h"
#include "track/ItemManager.h"
#include "track/LineRing.h"
#include "track/RayBlocker.h"
#include "track/SongFakes.h"
#include "track/TrackColorComponents.h"

namespace {

RingData Note(ItemType type, float time, float mid = 90.0f, float width = 40.0f) {
    RingData n;
    n.Type = static_cast<int>(type);
    n.Time = time;
    n.MidAngle = mid;
    n.AngleArea = width;
    n.Color = 2;
    return n;
}

constexpr float kStep = 1.0f / 60.0f;

void BM_HeldLineWithCrosses(benchmark::State& state) {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::Engine::Reset();
    engine::Loop::UseFixedStep(1.0 / 60.0);
    TrackColorComponents::Register();
    double frames = 0;
    int ended = 0;
    // Blockers from the shipped templates shown in the last frame: the 15 crosses, and the single ray the
    // placement puts on the ring after the line.
    int shown = 0;
    {
        trackfakes::FakeSong song;
        song.speed = 30.0f;
        song.showLength = 20.0f;
        std::vector<RingData> chart = {Note(ItemType::LineRing, 6.0f), Note(ItemType::LineRingEnd, 16.0f),
                                       Note(ItemType::Ring2DRingforge, 30.0f)};
        ItemManager* items = ItemManager::Instance();
        for (auto _ : state) {
            state.PauseTiming();
            items->BuildItem(chart);
            for (int i = 0; i < 15; ++i) {
                engine::GameObject* made = engine::ObjectPool::Spawn(items->FourRay, items->RootObj()->transform());
                auto* cross = made ? made->GetComponent<FourRayBlocker>() : nullptr;
                if (!cross) continue;
                cross->Init(16.5f + 0.2f * static_cast<float>(i), 0.0f, 30.0f, i % 2 == 0 ? 1 : -1);
                items->rayBlockers.emplace_back(cross);
            }
            engine::Loop::Step();  // the old root goes at the frame's end; the new blockers start
            song.passed = 5.0f;
            items->ShowUpdate();  // the line comes into view
            song.angle = 90.0f;
            state.ResumeTiming();
            for (int f = 0; f <= 600; ++f) {
                song.passed = 6.0f + kStep * static_cast<float>(f);
                engine::Loop::Step();
                items->ShowUpdate();
            }
            frames += 601;
            state.PauseTiming();
            if (auto* line = dynamic_cast<LineRing*>(items->Items().front().get()); line && line->IsEnd()) ++ended;
            shown = 0;
            for (const auto& cross : items->rayBlockers) shown += cross && cross->isShow && cross->obj ? 1 : 0;
            state.ResumeTiming();
        }
        items->RecycleBlockers();
    }
    state.counters["frame"] = benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["lines_held_to_the_end"] = ended;
    state.counters["blockers_shown"] = shown;
    engine::Engine::Reset();
}
BENCHMARK(BM_HeldLineWithCrosses)->Unit(benchmark::kMillisecond);

}  // namespace
