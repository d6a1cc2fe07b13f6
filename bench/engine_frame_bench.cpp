// One frame with N live components whose callbacks do nothing: the frame loop's own cost per component.
#include <benchmark/benchmark.h>

#include "engine/core/Loop.h"
#include "engine/core/Object.h"

namespace {
class Idle : public engine::Behaviour {
protected:
    void Update() override {}
};

void BM_FrameWithIdleComponents(benchmark::State& state) {
    engine::Engine::Reset();
    engine::Loop::UseFixedStep(1.0 / 60.0);
    const int n = static_cast<int>(state.range(0));
    // Ten components per object, as a scene of small prefabs would have.
    for (int i = 0; i < n / 10; ++i) {
        auto* go = engine::GameObject::Create("obj");
        for (int c = 0; c < 10; ++c) go->AddComponent<Idle>();
    }
    engine::Loop::Step();  // run every Start once
    for (auto _ : state) engine::Loop::Step();
    // Reported as time per component per frame.
    state.counters["per_component"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
