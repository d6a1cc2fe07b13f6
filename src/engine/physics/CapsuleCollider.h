#pragma once
// CapsuleCollider: a cylinder with round ends around `center` (local space), `height` long end to end along
// the local axis `direction` (0 = X, 1 = Y, 2 = Z) and `radius` thick. A height below twice the radius makes
// a ball. The height grows with the scale along the axis, the radius with the larger of the other two.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return mCenter; }
    void SetCenter(Vector3 c) { mCenter = c; }
    float radius() const { return mRadius; }
    void SetRadius(float r) { mRadius = r < 0 ? 0 : r; }
    float height() const { return mHeight; }
    void SetHeight(float h) { mHeight = h < 0 ? 0 : h; }
    int direction() const { return mDirection; }
    // Values other than 0, 1 and 2 are refused (the axis stays).
    void SetDirection(int axis) { mDirection = axis >= 0 && axis <= 2 ? axis : mDirection; }

    PhysicsShape WorldShape() const override;

private:
    Vector3 mCenter;
    float mRadius = 0.5f;
    float mHeight = 2.0f;
    int mDirection = 1;
};

}  // namespace engine
