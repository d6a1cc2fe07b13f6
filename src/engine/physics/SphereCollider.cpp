/*
 * Builds the world sphere from the current transform on every call.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

PhysicsShape SphereCollider::WorldShape() const {
    return PhysicsShape::Sphere(transform()->TransformPoint(mCenter), mRadius * MaxScale());
}

}  // namespace engine
