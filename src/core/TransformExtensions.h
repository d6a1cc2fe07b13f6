#pragma once
// Non-chainable transform helpers: getters, and setters that take a coordinate space.
#include "engine/core/Object.h"

// The engine's two coordinate spaces as the game names them: world, or self (local to the parent).
enum class Space { World = 0, Self = 1 };

class TransformExtensions {
public:
    static engine::Vector3 GetPosition(const engine::Transform* t) { return t->position(); }
    static float GetPosX(const engine::Transform* t) { return t->position().x; }
    static float GetPosY(const engine::Transform* t) { return t->position().y; }
    static float GetLocalPosX(const engine::Transform* t) { return t->localPosition().x; }
    static float GetLocalPosY(const engine::Transform* t) { return t->localPosition().y; }

    // Local position when space is Self, otherwise world position.
    static void SetPosition(engine::Transform* t, engine::Vector3 pos, Space space = Space::World);
    static void SetPosition(engine::Transform* t, float x, float y, float z = 0.0f) { t->SetPosition({x, y, z}); }
    static void SetX(engine::Transform* t, float value);
    static void SetY(engine::Transform* t, float value);
    static void SetLocalPosition(engine::Transform* t, engine::Vector3 pos) { t->SetLocalPosition(pos); }
    static void SetLocalX(engine::Transform* t, float value);
    static void SetLocalY(engine::Transform* t, float value);
    static void SetLocalZ(engine::Transform* t, float value);

    static engine::Vector3 GetScale(const engine::Transform* t) { return t->localScale(); }
    static float GetScaleX(const engine::Transform* t) { return t->localScale().x; }
    static float GetScaleY(const engine::Transform* t) { return t->localScale().y; }
    static void SetScaleX(engine::Transform* t, float value);
    static void SetScaleY(engine::Transform* t, float value);
    // Local scale (x, y, 1).
    static void SetScale(engine::Transform* t, float x, float y) { t->SetLocalScale({x, y, 1.0f}); }

    // World Euler angles in degrees, each in [0, 360).
    static engine::Vector3 GetRotation(const engine::Transform* t) { return t->eulerAngles(); }
    static void SetRotation(engine::Transform* t, engine::Vector3 rot, Space space = Space::World);
    // The z Euler angle of the local (Self) or world rotation, in [-180, 180).
    static float GetRotation2D(const engine::Transform* t, Space space = Space::World);
    // Rotation of `rot` degrees about z only.
    static void SetRotation2D(engine::Transform* t, float rot, Space space = Space::World);
};
