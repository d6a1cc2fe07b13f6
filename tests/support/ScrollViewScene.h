#pragma once
// A scroll view in the middle of an overlay canvas with a raycaster (the 1080 x 1920 test screen: the view's
// centre is the screen point 540, 960): the view carries an image (so drags reach it) and a ScrollRect over
// an empty content object.
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace testsupport {

struct ScrollViewScene {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* view = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
};

inline ScrollViewScene MakeScrollView(engine::Vector2 viewSize) {
    ScrollViewScene s;
    s.canvas = engine::GameObject::CreateUI("canvas");
    s.canvas->AddComponent<engine::Canvas>();
    s.canvas->AddComponent<engine::GraphicRaycaster>();
    s.view = engine::GameObject::CreateUI("view", s.canvas->transform());
    s.view->rectTransform()->SetSizeDelta(viewSize);
    s.view->AddComponent<engine::Image>();
    s.scroll = s.view->AddComponent<engine::ScrollRect>();
    s.content = engine::GameObject::CreateUI("content", s.view->transform())->rectTransform();
    s.scroll->SetContent(s.content);
    return s;
}

}  // namespace testsupport
