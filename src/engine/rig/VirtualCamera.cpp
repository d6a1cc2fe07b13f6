/*
 * Places virtual cameras by their targets and decides which one should be live. UpdateState moves
 * a camera's own object, state reports the result, and Highest compares priorities, with a shared
 * rising counter settling ties.
 */
#include "engine/rig/VirtualCamera.h"

#include <algorithm>

namespace engine {
namespace {

long long& PriorityCounter() {
    static long long counter = 0;
    return counter;
}

}  // namespace

LensSettings LensSettings::Lerp(const LensSettings& a, const LensSettings& b, float t) {
    return {Mathf::Lerp(a.fieldOfView, b.fieldOfView, t), Mathf::Lerp(a.nearClipPlane, b.nearClipPlane, t),
            Mathf::Lerp(a.farClipPlane, b.farClipPlane, t)};
}

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    return {Vector3::Lerp(a.position, b.position, t), Quaternion::Slerp(a.rotation, b.rotation, t),
            LensSettings::Lerp(a.lens, b.lens, t)};
}

// A new camera takes a fresh stamp, so it beats existing ones of equal priority until one of them
// is set again.
VirtualCamera::VirtualCamera() : mPriorityStamp(++PriorityCounter()) {}

void VirtualCamera::SetPriority(int priority) {
    mPriority = priority;
    mPriorityStamp = ++PriorityCounter();
}

void VirtualCamera::SetFieldOfView(float degrees) { mLens.fieldOfView = std::clamp(degrees, 1.0f, 179.0f); }

CameraState VirtualCamera::UpdateState() {
    Transform* t = transform();
    // The follow move comes first because the look direction below is measured from the new
    // position.
    if (Transform* target = mFollow.get()) t->SetPosition(target->position() + mFollowOffset);
    if (Transform* target = mLookAt.get()) {
        Vector3 towards = target->position() - t->position();
        // A target closer than about 1e-6 units gives no usable direction, so the old rotation
        // stays.
        if (towards.sqrMagnitude() > 1e-12f) t->SetRotation(Quaternion::LookRotation(towards));
    }
    return state();
}

CameraState VirtualCamera::state() const { return {transform()->position(), transform()->rotation(), mLens}; }

VirtualCamera* VirtualCamera::Highest() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : enabledInstances()) {
        if (c->mPriority <= 0) continue;
        // The result doesn't depend on list order: of two cameras at priority 10 with stamps 3 and
        // 5, the second wins either way.
        if (!best || c->mPriority > best->mPriority ||
            (c->mPriority == best->mPriority && c->mPriorityStamp > best->mPriorityStamp))
            best = c;
    }
    return best;
}

// Only the counter restarts; existing cameras keep their stamps.
void VirtualCamera::ResetAll() { PriorityCounter() = 0; }

}  // namespace engine
