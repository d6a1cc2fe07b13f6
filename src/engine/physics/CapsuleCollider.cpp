/*
 * Turns the local capsule into a world segment and a radius, with absolute scale factors so that
 * mirroring keeps sizes positive.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

PhysicsShape CapsuleCollider::WorldShape() const {
    const Transform* t = transform();
    Vector3 scale = t->lossyScale();
    float s[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    float radial = std::max(s[(mDirection + 1) % 3], s[(mDirection + 2) % 3]);
    float radius = mRadius * radial;
    // Never below the radius, so reach can't flip; height 2 and radius 0.5 give 1, leaving 0.5
    // each way.
    float half = std::max(mHeight * s[mDirection] * 0.5f, radius);
    Vector3 axis = mDirection == 0 ? Vector3::right() : (mDirection == 1 ? Vector3::up() : Vector3::forward());
    Vector3 reach = t->rotation() * axis * (half - radius);
    Vector3 c = t->TransformPoint(mCenter);
    return PhysicsShape::Capsule(c - reach, c + reach, radius);
}

}  // namespace engine
