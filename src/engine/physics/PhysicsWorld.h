#pragma once
// Internal: the enabled colliders and the pairs that touched at the last step. Not for game code.
#include <vector>

namespace engine {

class Collider;

class PhysicsWorld {
public:
    static void Add(Collider* collider);
    static void Remove(Collider* collider);
    static const std::vector<Collider*>& colliders();
    static void Step(float deltaTime);
};

}  // namespace engine
