// A recycling list of 10,000 song cells (frame, cover, title and artist texts, an action button) scrolled
// headless at a fixed 60 fps step by a scripted drag and fling, 600 frames a pass: one pass of warm-up fills
// the pools, then every timed pass must make no cell (the object count stays flat). Reported: the time per
// frame (the whole headless frame: pointer events, the scroll view's movement, view tests, recycling, fills)
// and the object count.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UICircularScrollViewPlus.h"

namespace {

using engine::GameObject;
using engine::Vector2;

GameObject* Child(GameObject* parent, const char* name, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::CreateUI(name, parent->transform());
    auto* r = go->rectTransform();
    r->SetAnchorMin({0, 1});
    r->SetAnchorMax({0, 1});
    r->SetPivot({0, 1});
    r->SetAnchoredPosition(pos);
    r->SetSizeDelta(size);
    return go;
}

GameObject* SongCellTemplate(GameObject* canvas) {
    GameObject* cell = Child(canvas, "SongCell", {0, 0}, {1000, 180});
    cell->AddComponent<engine::Image>();
    Child(cell, "Cover", {20, -20}, {140, 140})->AddComponent<engine::Image>();
    Child(cell, "Title", {180, -30}, {500, 60})->AddComponent<engine::Text>();
    Child(cell, "Artist", {180, -100}, {500, 50})->AddComponent<engine::Text>();
    Child(cell, "ActionBtn", {760, -50}, {200, 80})->AddComponent<engine::Image>();
    cell->SetActive(false);
    return cell;
}

// One pass: three drags up the list, each ended by a fling, with coasting between them, then a drag back.
void Pass() {
    int frame = 0;
    auto step = [&](Vector2 p, bool down) {
        engine::Input::FeedMousePosition(p);
        engine::Input::FeedMouseButton(0, down);
        engine::Loop::Step();
        ++frame;
    };
    for (int drag = 0; drag < 3; ++drag) {
        float y = 500;
        for (int i = 0; i < 30; ++i, y += 40) step({540, y}, true);
        step({540, y}, false);
        for (int i = 0; i < 150; ++i) step({540, y}, false);
    }
    float y = 1400;
    for (int i = 0; frame < 599; ++i, y -= 30) step({540, y}, true);
    step({540, y}, false);
}

void BM_RecyclingListScroll(benchmark::State& state) {
    engine::Engine::Reset();
    engine::Log::SetEchoLevel(engine::LogLevel::Warning);
    engine::Loop::UseFixedStep(1.0 / 60.0);

    GameObject* canvas = GameObject::CreateUI("canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    GameObject* view = GameObject::CreateUI("SongList", canvas->transform());
    view->rectTransform()->SetSizeDelta({1000, 1600});
    view->AddComponent<engine::Image>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    auto* content = GameObject::CreateUI("Content", view->transform())->rectTransform();
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({0, 1});
    content->SetSizeDelta({1000, 0});
    scroll->SetContent(content);

    constexpr int kSongs = 10000;
    std::vector<std::string> titles, artists;
    for (int i = 0; i < kSongs; ++i) {
        titles.push_back("Song " + std::to_string(i + 1));
        artists.push_back("Artist " + std::to_string(i % 97));
    }
    auto* list = view->AddComponent<UICircularScrollViewPlus>();
    list->m_Spacing = 12;
    list->Init({SongCellTemplate(canvas)}, [&](GameObject* cell, int index) {
        const auto& t = cell->transform()->children();
        t[1]->gameObject()->GetComponent<engine::Text>()->SetText(titles[static_cast<size_t>(index - 1)]);
        t[2]->gameObject()->GetComponent<engine::Text>()->SetText(artists[static_cast<size_t>(index - 1)]);
    }, nullptr);
    list->ShowList(kSongs, nullptr);

    Pass();  // warm-up: the pools reach their size
    const size_t warm = engine::World::ObjectCount();
    for (auto _ : state) Pass();
    const size_t after = engine::World::ObjectCount();
    state.counters["per_frame"] =
        benchmark::Counter(600, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["objects_warm"] = static_cast<double>(warm);
    state.counters["objects_after"] = static_cast<double>(after);
    state.counters["content_y"] = content->anchoredPosition().y;
    if (after != warm) state.SkipWithError("cells were made after the warm-up");
    engine::Engine::Reset();
}
BENCHMARK(BM_RecyclingListScroll)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
