// One headless interface frame over a menu-sized tree: 1,000 graphics (200 of them texts) under two root
// canvases with nested canvases (some overriding sorting) and canvas groups. A frame is the rect reads a
// layout pass makes (every graphic's rect and world corners) and the draw list. Target: under 1 ms per frame,
// both when nothing changed and when every text changed.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "UiMenuTree.h"

namespace {

namespace e = engine;

using uibench::BuildMenu;
using uibench::Menu;

void Frame(const Menu& m, benchmark::State& state) {
    float sum = 0.0f;
    e::Vector3 corners[4];
    for (e::RectTransform* r : m.rects) {
        sum += r->rect().width;
        r->GetWorldCorners(corners);
        sum += corners[2].x;
    }
    auto items = e::UIDrawList::Build();
    if (items.size() != 1000) state.SkipWithError(("the menu should draw 1,000 graphics, not " + std::to_string(items.size())).c_str());
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(items.data());
}

void BM_UiFrameNothingChanged(benchmark::State& state) {
    e::Engine::Reset();
    Menu m = BuildMenu();
    Frame(m, state);  // layouts measured once
    for (auto _ : state) Frame(m, state);
    e::Engine::Reset();
}
BENCHMARK(BM_UiFrameNothingChanged)->Unit(benchmark::kMicrosecond);

void BM_UiFrameEveryTextChanged(benchmark::State& state) {
    e::Engine::Reset();
    Menu m = BuildMenu();
    long long n = 0;
    for (auto _ : state) {
        ++n;
        for (size_t i = 0; i < m.texts.size(); ++i) m.texts[i]->SetText(std::to_string(n * 1000 + static_cast<long long>(i)) + " pts");
        Frame(m, state);
    }
    e::Engine::Reset();
}
BENCHMARK(BM_UiFrameEveryTextChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
