#pragma once
// BoxCollider: a box of `size` around `center`, both in the object's local space, turning with the object.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center() const { return mCenter; }
    void SetCenter(Vector3 c) { mCenter = c; }
    Vector3 size() const { return mSize; }
    // Negative sizes count as their absolute values.
    void SetSize(Vector3 s) { mSize = s; }

    PhysicsShape WorldShape() const override;

private:
    Vector3 mCenter;
    Vector3 mSize = Vector3::one();
};

}  // namespace engine
