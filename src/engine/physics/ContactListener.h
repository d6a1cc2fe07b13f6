#pragma once
// ContactListener: what a component implements to hear its object's colliders meet others. The physics step
// calls it on every active and enabled component of both objects of a pair (and of the object holding a
// collider's Rigidbody, when that is another one):
//
//   class BonusSegment : public engine::Behaviour, public engine::ContactListener {
//       void OnTriggerEnter(engine::Collider* other) override { ... }
//   };
//
// Enter comes once when a pair starts to touch, Exit once when it stops (they moved apart, or one collider
// was disabled or its object deactivated). A pair whose collider was destroyed ends without an Exit, so a
// handler is never given a collider that no longer exists. Handlers may move, deactivate or destroy objects:
// later calls of the same step skip what no longer exists.
#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// A contact between two solid colliders, as one side sees it: everything names the other side.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other collider's body, null for none
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    // The other side's velocity relative to this one, from how both moved over the last step.
    Vector3 relativeVelocity;
};

class ContactListener {
public:
    virtual ~ContactListener() = default;
    // A trigger pair: one of the two colliders is a trigger.
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
    // A pair of solid colliders.
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
};

}  // namespace engine
