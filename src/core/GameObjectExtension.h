#pragma once
// Chainable scene-object shortcuts; each returns the object it receives.
//
// Activation is "by difference": the wanted state is compared with the active-in-hierarchy state, and the
// object's own flag is set only when they differ. Deactivating an object under an inactive parent therefore
// leaves its own flag as it is, and activating it sets its own flag although it stays hidden until the
// parent is shown.
#include "engine/physics/Collider.h"
#include "engine/core/Object.h"

class GameObjectExtension {
public:
    static engine::GameObject* Active(engine::GameObject* go, bool active) {
        if (go->activeInHierarchy() != active) go->SetActive(active);
        return go;
    }
    // The object's layer only (its children keep theirs).
    static engine::GameObject* SetLayer(engine::GameObject* go, int layer) {
        go->SetLayer(layer);
        return go;
    }
    // Activates the object when it is hidden, then resets its transform (no parent, origin, identity, scale 1).
    static engine::GameObject* Reset(engine::GameObject* go);
    static engine::GameObject* ToStatic(engine::GameObject* go, bool staticState) {
        go->SetStatic(staticState);
        return go;
    }
    // The static flag of the object and every descendant, parents before children.
    static engine::GameObject* ToStaticAll(engine::GameObject* go, bool staticState);
    // Enables or disables the object's collider (expected to have one).
    static engine::GameObject* EnableCollider(engine::GameObject* go, bool enabled) {
        if (auto* collider = go->GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
        return go;
    }
};
