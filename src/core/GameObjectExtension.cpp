/*
 * Chainable helpers that change an object and hand it back, dereferencing it unchecked, so callers
 * must pass a non-null one.
 */
#include "core/GameObjectExtension.h"

#include "core/TransformExtension.h"

engine::GameObject* GameObjectExtension::Reset(engine::GameObject* go) {
    if (!go->activeInHierarchy()) go->SetActive(true);
    TransformExtension::Reset(go->transform());
    return go;
}

engine::GameObject* GameObjectExtension::ToStaticAll(engine::GameObject* go, bool staticState) {
    go->SetStatic(staticState);
    // Recursion ends at objects without children.
    for (engine::Transform* child : go->transform()->children()) ToStaticAll(child->gameObject(), staticState);
    return go;
}
