#pragma once
// Shortcuts on any component, acting on its scene object or its direct children.
#include <type_traits>
#include <vector>

#include "core/GameObjectExtension.h"
#include "engine/physics/Collider.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"

class ComponentExtension {
public:
    template <typename C>
    using IfComponent = std::enable_if_t<std::is_base_of_v<engine::Component, C>, C*>;

    // Activation by difference of the component's scene object (see GameObjectExtension).
    template <typename C>
    static IfComponent<C> ActiveGO(C* com, bool active) {
        GameObjectExtension::Active(com->gameObject(), active);
        return com;
    }
    static bool IsGOActive(const engine::Component* com) { return com->gameObject()->activeInHierarchy(); }

    // Enables or disables the collider on the component's scene object (expected to have one).
    template <typename C>
    static IfComponent<C> EnableCollider(C* com, bool enabled) {
        GameObjectExtension::EnableCollider(com->gameObject(), enabled);
        return com;
    }
    // On the component's scene object: the body is kinematic when `enabled` is false, its gravity follows
    // `enabled`, and so does the collider.
    template <typename C>
    static IfComponent<C> UsePhysics(C* com, bool enabled) {
        if (auto* body = com->template GetComponent<engine::Rigidbody>()) {
            body->SetIsKinematic(!enabled);
            body->SetUseGravity(enabled);
        }
        return EnableCollider(com, enabled);
    }

    // The T of the first direct child (in child order) that carries one; the object itself and deeper
    // descendants are not searched.
    template <typename T>
    static T* GetComponentInChild(const engine::Component* com) {
        for (engine::Transform* child : com->transform()->children())
            if (T* found = child->gameObject()->template GetComponent<T>()) return found;
        return nullptr;
    }
    // The T of every direct child that carries one, in child order.
    template <typename T>
    static std::vector<T*> GetComponentsInChild(const engine::Component* com) {
        std::vector<T*> out;
        for (engine::Transform* child : com->transform()->children())
            if (T* found = child->gameObject()->template GetComponent<T>()) out.push_back(found);
        return out;
    }
};
