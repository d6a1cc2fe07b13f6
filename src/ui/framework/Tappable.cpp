#include "ui/framework/Tappable.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/UIRoot.h"

namespace e = engine;

namespace {

constexpr std::string_view kLoading = "LoadingWnd";

// A showing child of that name first, else the first found deeper: "Content/1" is the list's own cell 1, not
// cell 1 of a list inside its cell 0.
e::GameObject* FindShowing(e::Transform* under, std::string_view name) {
    for (e::Transform* child : under->children()) {
        e::GameObject* go = child->gameObject();
        if (go->activeInHierarchy() && go->name() == name) return go;
    }
    for (e::Transform* child : under->children()) {
        if (!child->gameObject()->activeInHierarchy()) continue;
        if (e::GameObject* found = FindShowing(child, name)) return found;
    }
    return nullptr;
}

bool TakesTaps(e::GameObject* go) {
    for (e::Transform* t = go->transform(); t; t = t->parent()) {
        if (auto* selectable = t->gameObject()->GetComponent<e::Selectable>(); selectable && !selectable->interactable())
            return false;
        if (auto* group = t->gameObject()->GetComponent<e::CanvasGroup>(); group && !group->interactable()) return false;
    }
    return true;
}

// A tap on the button reaches it: the topmost thing the pointer hits at its middle, or near one of its
// corners (a full-screen close area under a panel is tapped beside the panel), is the button or a part of it,
// not a window or pop-up over it.
bool Reachable(e::GameObject* go) {
    UIRoot* root = UIRoot::Instance();
    if (!root) return false;
    e::Canvas::ForceUpdateCanvases();
    std::vector<e::Vector3> points{go->transform()->position()};
    if (const e::RectTransform* rect = go->rectTransform()) {
        e::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        for (const e::Vector3& corner : corners) points.push_back(corner + (points[0] - corner) * 0.1f);
    }
    for (const e::Vector3& world : points) {
        const e::Vector2 point = e::RectTransformUtility::WorldToScreenPoint(root->MainUICamera(), world);
        const e::RaycastResult hit = e::GraphicRaycaster::RaycastTopmost(point);
        if (hit.gameObject && (hit.gameObject.get() == go || hit.gameObject->transform()->IsChildOf(go->transform())))
            return true;
    }
    return false;
}

e::Routine ClickNextFrame(e::Ref<e::GameObject> target) {
    co_await e::NextFrame{};
    if (!target || !target->activeInHierarchy()) co_return;
    e::PointerEventData tap;
    tap.pointerPress = target.get();
    e::ExecuteEvents::Execute(target.get(), e::EventKind::PointerDown, tap);
    co_await e::NextFrame{};
    if (!target || !target->activeInHierarchy()) co_return;
    e::ExecuteEvents::Execute(target.get(), e::EventKind::PointerUp, tap);
    e::ExecuteEvents::Execute(target.get(), e::EventKind::PointerClick, tap);
}

}  // namespace

bool Tappable::Shows(std::string_view window) {
    e::GameObject* go = e::GameObject::Find(window);
    return go && go->activeInHierarchy();
}

e::GameObject* Tappable::Find(std::string_view window, std::string_view button) {
    // The loading window covers the whole screen while it shows.
    if (window != kLoading && Shows(kLoading)) return nullptr;
    e::GameObject* root = e::GameObject::Find(window);
    if (!root || !root->activeInHierarchy()) return nullptr;
    // "a/b": the first showing "b" below the first showing "a".
    e::GameObject* go = root;
    for (size_t from = 0; go && from <= button.size();) {
        const size_t slash = std::min(button.find('/', from), button.size());
        go = FindShowing(go->transform(), button.substr(from, slash - from));
        from = slash + 1;
    }
    return go && TakesTaps(go) && Reachable(go) ? go : nullptr;
}

bool Tappable::TapNextFrame(e::GameObject* button) {
    UIRoot* root = UIRoot::Instance();
    if (!button || !root) return false;
    root->StartRoutine(ClickNextFrame(e::Ref<e::GameObject>(button)));
    return true;
}
