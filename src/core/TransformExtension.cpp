#include "core/TransformExtension.h"

engine::Transform* TransformExtension::FindInChlidren(const engine::Transform* t, std::string_view name) {
    if (!t) return nullptr;
    for (engine::Transform* child : t->children())
        if (child->gameObject()->name() == name) return child;
    for (engine::Transform* child : t->children())
        if (engine::Transform* found = FindInChlidren(child, name)) return found;
    return nullptr;
}
