#include "app/ScriptedPlayer.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/UIRoot.h"

namespace app {

namespace e = engine;

namespace {

e::GameObject* FindShowing(e::Transform* under, std::string_view name) {
    for (e::Transform* child : under->children()) {
        e::GameObject* go = child->gameObject();
        if (!go->activeInHierarchy()) continue;
        if (go->name() == name) return go;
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

e::Routine ClickNextFrame(e::Ref<e::GameObject> target) {
    co_await e::NextFrame{};
    if (!target || !target->activeInHierarchy()) co_return;
    e::PointerEventData click;
    click.pointerPress = target.get();
    e::ExecuteEvents::Execute(target.get(), e::EventKind::PointerClick, click);
}

}  // namespace

bool ScriptedPlayer::Shows(std::string_view window) {
    e::GameObject* go = e::GameObject::Find(window);
    return go && go->activeInHierarchy();
}

e::GameObject* ScriptedPlayer::FindButton(std::string_view window, std::string_view button) {
    e::GameObject* root = e::GameObject::Find(window);
    if (!root || !root->activeInHierarchy()) return nullptr;
    e::GameObject* go = FindShowing(root->transform(), button);
    return go && TakesTaps(go) ? go : nullptr;
}

bool ScriptedPlayer::Tap(std::string_view window, std::string_view button) {
    e::GameObject* go = FindButton(window, button);
    UIRoot* root = UIRoot::Instance();
    if (!go || !root) return false;
    root->StartRoutine(ClickNextFrame(e::Ref<e::GameObject>(go)));
    return true;
}

}  // namespace app
