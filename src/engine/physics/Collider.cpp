/*
 * Registers a collider with PhysicsWorld while it is enabled and answers rays against its own
 * shape, rebuilt from the transform on each call.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (ray.direction.sqrMagnitude() < 0.5f) return false;  // a zero direction stays zero when normalised
    PhysicsShape shape = WorldShape();
    if (!shape.finite()) return false;
    float distance;
    Vector3 normal;
    if (!RaycastShape(shape, ray, maxDistance, distance, normal)) return false;
    // Written only after the early returns, so a miss leaves the caller's hit as it was.
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = const_cast<Collider*>(this);
    hit.rigidbody = attachedRigidbody();
    hit.transform = transform();
    return true;
}

void Collider::OnEnable() { PhysicsWorld::Add(this); }

void Collider::OnDisable() {
    PhysicsWorld::Remove(this);
    // Forgets the old position, so a collider enabled again elsewhere is not swept across the gap.
    mHasLastStep = false;
}

float Collider::MaxScale() const {
    Vector3 s = transform()->lossyScale();
    return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

}  // namespace engine
