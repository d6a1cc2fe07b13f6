/*
 * Climbs from an object through its parents to the first active, enabled sorting group; a null
 * object gives null.
 */
#include "engine/render/SortingGroup.h"

namespace engine {

SortingGroup* SortingGroup::NearestOf(const GameObject* go) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (SortingGroup* g : t->gameObject()->GetComponents<SortingGroup>())
            if (g->isActiveAndEnabled()) return g;
    }
    return nullptr;
}

}  // namespace engine
