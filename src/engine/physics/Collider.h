#pragma once
// Collider: the physics shape of an object, the base of BoxCollider, SphereCollider and CapsuleCollider.
//
// An enabled collider on an active object takes part in the physics step (Physics.h) and in ray queries.
// A trigger (`isTrigger`) only reports who enters and leaves it; two solid colliders report contacts. Either
// way a pair reports only when at least one of the two has a Rigidbody (on its object or a parent), and the
// reports reach the ContactListener components of both objects (ContactListener.h).
//
// Shape sizes are in the object's local units: the world size follows the transform's scale.
#include "engine/core/Bounds.h"
#include "engine/core/Object.h"
#include "engine/core/Ray.h"
#include "engine/physics/PhysicsShape.h"

namespace engine {

class Rigidbody;
struct RaycastHit;

class Collider : public Behaviour {
public:
    bool isTrigger() const { return mIsTrigger; }
    void SetIsTrigger(bool on) { mIsTrigger = on; }

    // The body this collider moves with: the Rigidbody on its object or the nearest parent; null for none.
    Rigidbody* attachedRigidbody() const;
    // The world box around the shape as it is now.
    Bounds bounds() const { return WorldShape().bounds(); }
    // A ray against this collider alone (whether or not it is enabled).
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // The shape placed in the world as the transform is now.
    virtual PhysicsShape WorldShape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The largest absolute scale factor of the transform (what radii grow by).
    float MaxScale() const;

private:
    friend class PhysicsWorld;
    bool mIsTrigger = false;
    // Where the shape stood at the last physics step (for the sweep of a moving collider).
    bool mHasLastStep = false;
    Vector3 mLastCenter;
};

}  // namespace engine
