#pragma once
// Chainable transform shortcuts: each operation changes the transform it receives and returns it, so that
//
//   TransformExtension::SetScale(TransformExtension::SetLocalPosY(t, 2), 1.5f);
//
// replaces a read-modify-write of a whole vector. The operations keep the transform's own type (a
// RectTransform in, a RectTransform out).
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

class TransformExtension {
public:
    template <typename T>
    using IfTransform = std::enable_if_t<std::is_base_of_v<engine::Transform, T>, T*>;

    // ---- world position ----
    template <typename T>
    static IfTransform<T> SetPos(T* t, engine::Vector3 pos) { t->SetPosition(pos); return t; }
    template <typename T>
    static IfTransform<T> SetPosX(T* t, float value) { auto p = t->position(); p.x = value; t->SetPosition(p); return t; }
    template <typename T>
    static IfTransform<T> SetPosY(T* t, float value) { auto p = t->position(); p.y = value; t->SetPosition(p); return t; }
    template <typename T>
    static IfTransform<T> SetPosZ(T* t, float value) { auto p = t->position(); p.z = value; t->SetPosition(p); return t; }
    template <typename T>
    static IfTransform<T> SetToAxisX(T* t, float value) { t->SetPosition({value, 0, 0}); return t; }
    template <typename T>
    static IfTransform<T> SetToAxisY(T* t, float value) { t->SetPosition({0, value, 0}); return t; }
    template <typename T>
    static IfTransform<T> SetToAxisZ(T* t, float value) { t->SetPosition({0, 0, value}); return t; }

    // ---- local position ----
    template <typename T>
    static IfTransform<T> SetLocalPos(T* t, engine::Vector3 localPos) { t->SetLocalPosition(localPos); return t; }
    template <typename T>
    static IfTransform<T> SetLocalPosX(T* t, float value) { auto p = t->localPosition(); p.x = value; t->SetLocalPosition(p); return t; }
    template <typename T>
    static IfTransform<T> SetLocalPosY(T* t, float value) { auto p = t->localPosition(); p.y = value; t->SetLocalPosition(p); return t; }
    template <typename T>
    static IfTransform<T> SetLocalPosZ(T* t, float value) { auto p = t->localPosition(); p.z = value; t->SetLocalPosition(p); return t; }
    // Local x and y from localPos; local z kept.
    template <typename T>
    static IfTransform<T> SetLocalPosXY(T* t, engine::Vector3 localPos) {
        t->SetLocalPosition({localPos.x, localPos.y, t->localPosition().z});
        return t;
    }
    template <typename T>
    static IfTransform<T> SetToLocalAxisX(T* t, float value) { t->SetLocalPosition({value, 0, 0}); return t; }
    template <typename T>
    static IfTransform<T> SetToLocalAxisY(T* t, float value) { t->SetLocalPosition({0, value, 0}); return t; }
    template <typename T>
    static IfTransform<T> SetToLocalAxisZ(T* t, float value) { t->SetLocalPosition({0, 0, value}); return t; }

    // ---- moves ----
    template <typename T>
    static IfTransform<T> Move(T* t, engine::Vector3 v) { t->SetPosition(t->position() + v); return t; }
    template <typename T>
    static IfTransform<T> MoveX(T* t, float value) { return Move(t, engine::Vector3{value, 0, 0}); }
    template <typename T>
    static IfTransform<T> MoveY(T* t, float value) { return Move(t, engine::Vector3{0, value, 0}); }
    template <typename T>
    static IfTransform<T> MoveZ(T* t, float value) { return Move(t, engine::Vector3{0, 0, value}); }
    template <typename T>
    static IfTransform<T> LocalMove(T* t, engine::Vector3 v) { t->SetLocalPosition(t->localPosition() + v); return t; }
    template <typename T>
    static IfTransform<T> LocalMoveX(T* t, float value) { return LocalMove(t, engine::Vector3{value, 0, 0}); }
    template <typename T>
    static IfTransform<T> LocalMoveY(T* t, float value) { return LocalMove(t, engine::Vector3{0, value, 0}); }
    template <typename T>
    static IfTransform<T> LocalMoveZ(T* t, float value) { return LocalMove(t, engine::Vector3{0, 0, value}); }

    // ---- scale and rotation ----
    template <typename T>
    static IfTransform<T> SetScale(T* t, float scale) { t->SetLocalScale({scale, scale, scale}); return t; }
    template <typename T>
    static IfTransform<T> SetScale(T* t, engine::Vector3 scale) { t->SetLocalScale(scale); return t; }
    // Turns the transform so that its forward axis points along `forward`.
    template <typename T>
    static IfTransform<T> SetForward(T* t, engine::Vector3 forward) {
        t->SetRotation(engine::Quaternion::LookRotation(forward));
        return t;
    }
    template <typename T>
    static IfTransform<T> SetEulerAngles(T* t, engine::Vector3 eulerAngles) { t->SetEulerAngles(eulerAngles); return t; }
    template <typename T>
    static IfTransform<T> SetLocalEulerAngles(T* t, engine::Vector3 eulerAngles) {
        t->SetLocalEulerAngles(eulerAngles);
        return t;
    }
    template <typename T>
    static IfTransform<T> SetRotation(T* t, engine::Quaternion rotation) { t->SetRotation(rotation); return t; }

    // ---- parent and resets ----
    // Re-parents keeping the world pose, then zeroes the local pose (position 0, angles 0, scale 1).
    template <typename T>
    static IfTransform<T> SetParentAndReset(T* t, engine::Transform* parent) {
        t->SetParent(parent, true);
        t->SetLocalPosition(engine::Vector3::zero());
        t->SetLocalEulerAngles(engine::Vector3::zero());
        t->SetLocalScale(engine::Vector3::one());
        return t;
    }
    // Detaches from the parent, then world position 0, identity rotation and local scale 1.
    template <typename T>
    static IfTransform<T> Reset(T* t) {
        t->SetParent(nullptr, true);
        t->SetPosition(engine::Vector3::zero());
        t->SetRotation(engine::Quaternion::identity());
        t->SetLocalScale(engine::Vector3::one());
        return t;
    }
    template <typename T>
    static IfTransform<T> ResetParent(T* t) { t->SetParent(nullptr, true); return t; }
    template <typename T>
    static IfTransform<T> ResetPos(T* t) { t->SetPosition(engine::Vector3::zero()); return t; }
    template <typename T>
    static IfTransform<T> ResetLocalPos(T* t) { t->SetLocalPosition(engine::Vector3::zero()); return t; }
    template <typename T>
    static IfTransform<T> ResetScale(T* t) { t->SetLocalScale(engine::Vector3::one()); return t; }
    template <typename T>
    static IfTransform<T> ResetEulerAngles(T* t) { t->SetEulerAngles(engine::Vector3::zero()); return t; }
    template <typename T>
    static IfTransform<T> ResetLocalEulerAngles(T* t) { t->SetLocalEulerAngles(engine::Vector3::zero()); return t; }

    // ---- queries ----
    // A descendant named `name`: the direct children first (the first match), then each child's subtree in
    // child order, depth first. The transform itself never matches. Inactive objects are searched too.
    static engine::Transform* FindInChlidren(const engine::Transform* t, std::string_view name);
    static bool HasParent(const engine::Transform* t) { return t->parent() != nullptr; }
    // The direct children, in child order.
    static std::vector<engine::Transform*> GetFirstGenChildren(const engine::Transform* t) { return t->children(); }

    // ---- anchored position ----
    static engine::RectTransform* SetAnchoredPos(engine::RectTransform* rt, engine::Vector2 pos) {
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    static engine::RectTransform* SetAnchoredPosX(engine::RectTransform* rt, float value) {
        auto p = rt->anchoredPosition();
        p.x = value;
        rt->SetAnchoredPosition(p);
        return rt;
    }
    static engine::RectTransform* SetAnchoredPosY(engine::RectTransform* rt, float value) {
        auto p = rt->anchoredPosition();
        p.y = value;
        rt->SetAnchoredPosition(p);
        return rt;
    }
};
