/*
 * Folds the enabled groups on an object and its ancestors into one alpha or one interactable flag,
 * through a shared walk upward.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {
template <typename F>
void ForEachGroup(const GameObject* go, F visit) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            visit(*g);
            // The walk ends only after this object's groups are all visited, so those beside the
            // ignoring one count too.
            stop |= g->ignoreParentGroups();
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::GroupAlpha(const GameObject* go) {
    float a = 1.0f;
    ForEachGroup(go, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::GroupInteractable(const GameObject* go) {
    bool on = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { on = on && g.interactable(); });
    return on;
}

}  // namespace engine
