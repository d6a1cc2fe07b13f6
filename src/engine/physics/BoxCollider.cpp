/*
 * Places the box in the world, handing PhysicsShape::Box half of the scaled size.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

PhysicsShape BoxCollider::WorldShape() const {
    const Transform* t = transform();
    return PhysicsShape::Box(t->TransformPoint(mCenter), t->rotation(),
                             Vector3::Scale(mSize, t->lossyScale()) * 0.5f);
}

}  // namespace engine
