#pragma once
// PhysicsShape: a collider's shape placed in the world, and the exact tests between shapes and against rays.
// Used by the colliders and the physics step; game code works with the colliders.
#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

struct PhysicsShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Sphere;
    Vector3 center;          // every kind: the middle of the shape
    Quaternion rotation;     // box: its orientation
    Vector3 halfExtents;     // box: half its size along its own axes
    float radius = 0.0f;     // sphere and capsule
    Vector3 a, b;            // capsule: the ends of its core segment (b - a along its axis)

    static PhysicsShape Box(Vector3 center, Quaternion rotation, Vector3 halfExtents);
    static PhysicsShape Sphere(Vector3 center, float radius);
    static PhysicsShape Capsule(Vector3 a, Vector3 b, float radius);

    PhysicsShape Moved(Vector3 delta) const;
    Bounds bounds() const;
    // Whether every number of the shape is finite (a shape made from NaN or infinite poses is left out).
    bool finite() const;
};

// Whether the two shapes touch or overlap.
bool Overlap(const PhysicsShape& s, const PhysicsShape& t);

// The first point where the ray enters the shape within `maxDistance`. A ray that starts inside the shape
// does not hit it.
bool RaycastShape(const PhysicsShape& shape, const Ray& ray, float maxDistance, float& distance, Vector3& normal);

}  // namespace engine
