#pragma once
// Scenes for the recycling-list suites: a scroll view (see ScrollViewScene) with a list component and cell
// templates authored top-left anchored, each with an image so taps reach it.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "support/ScrollViewScene.h"
#include "ui/widgets/RecyclingScrollList.h"

namespace listfixtures {

inline engine::GameObject* MakeTemplate(engine::GameObject* canvas, const std::string& name, engine::Vector2 size) {
    engine::GameObject* t = engine::GameObject::CreateUI(name, canvas->transform());
    engine::RectTransform* r = t->rectTransform();
    r->SetAnchorMin({0, 1});
    r->SetAnchorMax({0, 1});
    r->SetPivot({0, 1});
    r->SetSizeDelta(size);
    t->AddComponent<engine::Image>();
    t->SetActive(false);
    return t;
}

// The scroll view with its content at the viewport's top-left corner, sized to nothing, moving freely.
template <typename List>
List* MakeList(testsupport::ScrollViewScene& scene, engine::Vector2 viewSize, bool vertical) {
    scene = testsupport::MakeScrollView(viewSize);
    scene.content->SetAnchorMin({0, 1});
    scene.content->SetAnchorMax({0, 1});
    scene.content->SetSizeDelta({0, 0});
    scene.scroll->SetHorizontal(!vertical);
    scene.scroll->SetVertical(vertical);
    scene.scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    List* list = scene.view->template AddComponent<List>();
    list->m_Direction = vertical ? e_Direction::Vertical : e_Direction::Horizontal;
    list->m_Spacing = 10;
    return list;
}

using Calls = std::vector<std::pair<std::string, int>>;

inline engine::Vector2 ScreenCentre(engine::GameObject* go) {
    engine::Vector3 c[4];
    go->rectTransform()->GetWorldCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

}  // namespace listfixtures
