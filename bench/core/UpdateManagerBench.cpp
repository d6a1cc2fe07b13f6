// UpdateManager: one frame of the engine loop with 1,000 registered callbacks (a mix of every-frame,
// every-3rd-frame, period and object-bound entries).
#include <benchmark/benchmark.h>

#include "core/UpdateManager.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Object.h"

namespace {

void BM_UpdateManagerFrame1000(benchmark::State& state) {
    engine::Log::SetEchoLevel(engine::LogLevel::Warning);
    engine::Engine::Reset();
    engine::Loop::UseFixedStep(1.0 / 60.0);
    UpdateManager* um = UpdateManager::Instance();
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    long long sum = 0;
    for (int i = 0; i < 1000; ++i) {
        auto action = [&sum](float p) { sum += static_cast<long long>(p * 2); };
        switch (i % 4) {
            case 0: um->AddFrameUpdate(action, 1); break;
            case 1: um->AddFrameUpdate(action, 3); break;
            case 2: um->AddPeriodUpdate(action, 0.05f); break;
            default: um->AddFrameUpdate(action, 1, 0, -1, owner); break;
        }
    }
    engine::Loop::Step();  // starts the registry
    for (auto _ : state) {
        engine::Loop::Step();
    }
    benchmark::DoNotOptimize(sum);
    state.counters["entries"] = um->UpdateCount();
    engine::Engine::Reset();
}
BENCHMARK(BM_UpdateManagerFrame1000)->Unit(benchmark::kMicrosecond);

// The same frame without the registry, for the loop's own share.
void BM_EmptyFrame(benchmark::State& state) {
    engine::Engine::Reset();
    engine::Loop::UseFixedStep(1.0 / 60.0);
    for (auto _ : state) {
        engine::Loop::Step();
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
