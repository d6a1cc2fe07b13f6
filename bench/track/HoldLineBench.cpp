// The lane of a hold-line, built in the frame the line comes into view: a 10 s line 60 degrees wide at run
// speed 30 (300 track units), inside a black-hole section so both copies are built (two sets of start arc,
// lane container with base band, side lines, arrow rows, speed line and four light arrows, and end arc).
//  - BM_HoldLineShow: that one frame of the item manager; the counter "vertices" is the vertex count of both
//    lanes' meshes. Target: under 2 ms.
// Closing note (dev preset, the shared 15-core machine at a load average of 27): 1.03 ms wall, 0.98 ms CPU per
// frame, 30,672 vertices in both lanes.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/render/MeshFilter.h"
#include "rhythm/RingData.h"
#include "track/ItemManager.h"
#include "track/LineRingNew.h"
#include "track/SongFakes.h"
#include "track/TrackColorComponents.h"

namespace {

RingData Note(ItemType type, float time, float mid = 90.0f, float width = 60.0f) {
    RingData n;
    n.Type = static_cast<int>(type);
    n.Time = time;
    n.MidAngle = mid;
    n.AngleArea = width;
    n.Color = 2;
    return n;
}

void BM_HoldLineShow(benchmark::State& state) {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::Engine::Reset();
    engine::Loop::UseFixedStep(1.0 / 60.0);
    TrackColorComponents::Register();
    double vertices = 0;
    {
        trackfakes::FakeSong song;
        song.speed = 30.0f;
        std::vector<RingData> chart = {Note(ItemType::BlackHoleRing, 5.5f), Note(ItemType::LineRingNew, 6.0f),
                                       Note(ItemType::LineRingNewEnd, 16.0f), Note(ItemType::BlackHoleRingEnd, 17.0f),
                                       Note(ItemType::Ring2DRingforge, 20.0f)};
        ItemManager* items = ItemManager::Instance();
        for (auto _ : state) {
            state.PauseTiming();
            items->BuildItem(chart);
            engine::Loop::Step();  // the old root goes at the frame's end
            song.passed = 0.5f;
            items->ShowUpdate();  // nothing in view yet
            song.passed = 1.0f;   // the line's start is 5 s ahead: it comes into view
            state.ResumeTiming();
            items->ShowUpdate();
        }
        vertices = 0;
        for (const auto& item : items->Items())
            if (auto* line = dynamic_cast<LineRingNew*>(item.get()))
                for (const auto& lane : line->Lanes())
                    for (auto* filter : lane.container->GetComponentsInChildren<engine::MeshFilter>(true))
                        vertices += filter->sharedMesh()->vertexCount();
    }
    state.counters["vertices"] = vertices;
    engine::Engine::Reset();
}
BENCHMARK(BM_HoldLineShow)->Unit(benchmark::kMicrosecond);

}  // namespace
