// A list dragged while its texts change: a vertical group of 200 cells (an icon and two texts in a row each)
// in a fitted content of a masked scroll view, dragged up and down headless, one text changing per frame.
// One frame is a full loop step: the input read, the raycast and drag (with the layout rebuilt first), the
// scroll view's late update. Target: under 0.5 ms per frame, at most one layout rebuild per frame (the
// "rebuilds/frame" counter).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

namespace e = engine;

std::vector<e::Text*> BuildList() {
    e::GameObject* canvas = e::GameObject::CreateUI("canvas");
    canvas->AddComponent<e::Canvas>();
    canvas->AddComponent<e::GraphicRaycaster>();
    e::GameObject* view = e::GameObject::CreateUI("view", canvas->transform());
    view->rectTransform()->SetSizeDelta({600, 1200});
    view->AddComponent<e::Image>();
    view->AddComponent<e::RectMask2D>();
    auto* scroll = view->AddComponent<e::ScrollRect>();
    scroll->SetHorizontal(false);
    e::GameObject* content = e::GameObject::CreateUI("content", view->transform());
    e::RectTransform* cr = content->rectTransform();
    cr->SetAnchorMin({0, 1});
    cr->SetAnchorMax({1, 1});
    cr->SetPivot({0.5f, 1});
    cr->SetSizeDelta({0, 0});
    scroll->SetContent(cr);
    auto* list = content->AddComponent<e::VerticalLayoutGroup>();
    list->SetSpacing(4);
    list->SetPadding({8, 8, 8, 8});
    list->SetChildForceExpandHeight(false);
    content->AddComponent<e::ContentSizeFitter>()->SetVerticalFit(e::ContentSizeFitter::FitMode::PreferredSize);
    std::vector<e::Text*> texts;
    for (int i = 0; i < 200; ++i) {
        e::GameObject* cell = e::GameObject::CreateUI("cell", content->transform());
        cell->AddComponent<e::LayoutElement>()->SetPreferredHeight(80);
        auto* row = cell->AddComponent<e::HorizontalLayoutGroup>();
        row->SetSpacing(12);
        row->SetChildForceExpandWidth(false);
        e::GameObject* icon = e::GameObject::CreateUI("icon", cell->transform());
        icon->AddComponent<e::Image>();
        auto* iconSize = icon->AddComponent<e::LayoutElement>();
        iconSize->SetPreferredWidth(64);
        iconSize->SetPreferredHeight(64);
        for (const char* part : {"title", "score"}) {
            e::GameObject* label = e::GameObject::CreateUI(part, cell->transform());
            auto* text = label->AddComponent<e::Text>();
            text->SetFontSize(28);
            text->SetHorizontalOverflow(e::HorizontalWrapMode::Overflow);
            text->SetText(std::string(part) + " " + std::to_string(i));
            texts.push_back(text);
        }
    }
    return texts;
}

void BM_UiListDragWithTextChanges(benchmark::State& state) {
    e::Engine::Reset();
    e::Loop::UseFixedStep(1.0 / 60.0);
    std::vector<e::Text*> texts = BuildList();
    e::Loop::Step();  // first layout
    const long long rebuildsBefore = e::LayoutRebuilder::rebuildCount();
    long long frame = 0;
    float y = 960;
    for (auto _ : state) {
        const long long phase = frame % 600;
        if (phase == 0) {
            y = 960;
            e::Input::FeedMousePosition({540, y});
            e::Input::FeedMouseButton(0, true);
        } else if (phase == 599) {
            e::Input::FeedMouseButton(0, false);
        } else {
            y += phase < 300 ? 6.0f : -6.0f;  // up, then back down
            e::Input::FeedMousePosition({540, y});
        }
        texts[static_cast<size_t>(frame) % texts.size()]->SetText("score " + std::to_string(frame * 37 % 100000));
        e::Loop::Step();
        ++frame;
    }
    state.counters["rebuilds/frame"] =
        benchmark::Counter(static_cast<double>(e::LayoutRebuilder::rebuildCount() - rebuildsBefore) / static_cast<double>(frame));
    e::Engine::Reset();
}
BENCHMARK(BM_UiListDragWithTextChanges)->Unit(benchmark::kMicrosecond);

}  // namespace
