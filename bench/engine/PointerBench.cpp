// A pointer dragged over the interface core's menu tree: one frame is the input read, one raycast over every
// canvas and the event dispatch (enter and exit along the chain, drag). Target: under 0.2 ms per frame.
#include <benchmark/benchmark.h>

#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "UiMenuTree.h"

namespace {

namespace e = engine;

class Dragged : public e::Behaviour, public e::IDragHandler, public e::IPointerEnterHandler {
public:
    long long drags = 0;
    void OnDrag(e::PointerEventData&) override { ++drags; }
    void OnPointerEnter(e::PointerEventData&) override { ++drags; }
};

void BM_PointerDragOverMenu(benchmark::State& state) {
    e::Engine::Reset();
    uibench::Menu m = uibench::BuildMenu();
    for (e::Canvas* c : e::Object::FindObjectsOfType<e::Canvas>())
        if (c->isRootCanvas()) c->gameObject()->AddComponent<e::GraphicRaycaster>();
    for (e::RectTransform* r : m.rects) r->gameObject()->AddComponent<Dragged>();
    e::Input::FeedMousePosition({100, 100});
    e::Input::FeedMouseButton(0, true);
    e::Input::Update();
    e::EventSystem::Process();
    float x = 100.0f;
    for (auto _ : state) {
        x = x > 1000.0f ? 100.0f : x + 7.0f;
        e::Input::FeedMousePosition({x, 100.0f + x});
        e::Input::Update();
        e::EventSystem::Process();
    }
    benchmark::DoNotOptimize(e::EventSystem::hoveredObject());
    e::Engine::Reset();
}
BENCHMARK(BM_PointerDragOverMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
