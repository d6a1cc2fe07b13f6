// 200 countdown buttons (DailyBtnItem with a Time model) refreshed every frame, headless at a fixed 60 fps
// step, the clock moved one second a frame so every countdown text changes every frame (the worst case: on a
// real clock a text changes once a second).
//  - BM_DailyBtnCountdownUpdates: the buttons' own per-frame work (each one's UpdateText, as its Update runs it).
//  - BM_DailyBtnCountdowns: the whole headless frame around them (the canvas's draw list and pointer raycast
//    over the 1,200 interface objects are most of it); Arg 0 leaves the clock, so no text changes.
// Reported: the time per frame and the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "../CountAllocations.h"
#include "core/Utils.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ShopBtnItem.h"

namespace {

using engine::GameObject;

DailyBtnItem* CountdownButton(GameObject* canvas, int64_t endsAt) {
    GameObject* root = GameObject::CreateUI("DailyBtn", canvas->transform());
    auto* button = root->AddComponent<DailyBtnItem>();
    button->frame = root->AddComponent<engine::Image>();
    button->txt = GameObject::CreateUI("txt", root->transform())->AddComponent<engine::Text>();
    button->txt2 = GameObject::CreateUI("txt2", root->transform())->AddComponent<engine::Text>();
    button->icon = GameObject::CreateUI("icon", root->transform())->AddComponent<engine::Image>();
    button->icon2 = GameObject::CreateUI("icon2", root->transform())->AddComponent<engine::Image>();
    BtnData model("free", BtnType::Time, engine::Color{0, 0.8862745f, 1, 1}, 0);
    model.receiveTime = endsAt;
    button->SetData(model);
    return button;
}

struct Scene {
    int64_t now = engine::DateTime(2026, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc).Ticks();
    std::vector<DailyBtnItem*> buttons;
};

constexpr int kButtons = 200;

// The canvas and its buttons, started and warmed up (every text at its final capacity).
void Build(Scene& scene) {
    engine::Engine::Reset();
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::Loop::UseFixedStep(1.0 / 60.0);
    engine::DateTime::SetClock([&scene] { return scene.now; });
    const int64_t unixNow = Utils::ConvertDateTimep(engine::DateTime::UtcNow());
    GameObject* canvas = GameObject::CreateUI("canvas");
    canvas->AddComponent<engine::Canvas>();
    for (int i = 0; i < kButtons; ++i) scene.buttons.push_back(CountdownButton(canvas, unixNow + 3600 * 5 + i * 61));
    for (int i = 0; i < 120; ++i) {
        scene.now += engine::DateTime::TicksPerSecond;
        engine::Loop::Step();
    }
}

void Report(benchmark::State& state, long long allocations, long long frames) {
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    engine::DateTime::SetClock(nullptr);
    engine::Engine::Reset();
}

void BM_DailyBtnCountdownUpdates(benchmark::State& state) {
    Scene scene;
    Build(scene);
    const long long before = benchsupport::gAllocations.load();
    long long frames = 0;
    for (auto _ : state) {
        scene.now += engine::DateTime::TicksPerSecond;
        for (DailyBtnItem* button : scene.buttons) button->UpdateText();
        ++frames;
    }
    benchmark::DoNotOptimize(scene.buttons.front()->txt2->text());
    Report(state, benchsupport::gAllocations.load() - before, frames);
}
BENCHMARK(BM_DailyBtnCountdownUpdates)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// state.range(0): the seconds the clock moves per frame (0: the texts stay, the frame still refreshes them).
void BM_DailyBtnCountdowns(benchmark::State& state) {
    const int64_t step = state.range(0) * engine::DateTime::TicksPerSecond;
    Scene scene;
    Build(scene);
    const long long before = benchsupport::gAllocations.load();
    long long frames = 0;
    for (auto _ : state) {
        scene.now += step;
        engine::Loop::Step();
        ++frames;
    }
    Report(state, benchsupport::gAllocations.load() - before, frames);
}
BENCHMARK(BM_DailyBtnCountdowns)->Arg(1)->Arg(0)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
