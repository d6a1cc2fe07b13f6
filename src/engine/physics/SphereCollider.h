#pragma once
// SphereCollider: a ball of `radius` around `center` (local space); the radius grows with the largest scale
// factor of the transform.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 center() const { return mCenter; }
    void SetCenter(Vector3 c) { mCenter = c; }
    float radius() const { return mRadius; }
    void SetRadius(float r) { mRadius = r < 0 ? 0 : r; }

    PhysicsShape WorldShape() const override;

private:
    Vector3 mCenter;
    float mRadius = 0.5f;
};

}  // namespace engine
