#pragma once
// VirtualCamera: a way of placing the main camera that the CameraBrain on that camera can make live. It has a
// priority (the highest enabled one wins; 0 and below never go live), a follow target with an offset added in
// world space to the target's position, an optional look-at target, and a lens (field of view, near and far
// clip). Each late update the brain asks every enabled virtual camera to move its own object: to the follow
// target's position plus the offset when it has a target (without one it stays where it last was), turned
// towards the look-at target when it has one (else keeping its own rotation).
#include <vector>

#include "engine/core/EnabledList.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {

struct LensSettings {
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool operator==(const LensSettings&) const = default;
    static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t);
};

// What a brain writes to its camera.
struct CameraState {
    Vector3 position;
    Quaternion rotation;
    LensSettings lens;
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

class VirtualCamera : public EnabledList<VirtualCamera, Behaviour> {
public:
    VirtualCamera();

    int priority() const { return mPriority; }
    // Also makes this camera the latest set, which wins ties of equal priority.
    void SetPriority(int priority);
    // Order of the last SetPriority (rising; later calls give larger values).
    long long priorityStamp() const { return mPriorityStamp; }

    Transform* follow() const { return mFollow.get(); }
    void SetFollow(Transform* target) { mFollow = target; }
    Vector3 followOffset() const { return mFollowOffset; }
    void SetFollowOffset(Vector3 offset) { mFollowOffset = offset; }
    Transform* lookAt() const { return mLookAt.get(); }
    void SetLookAt(Transform* target) { mLookAt = target; }

    const LensSettings& lens() const { return mLens; }
    void SetLens(const LensSettings& lens) { mLens = lens; }
    float fieldOfView() const { return mLens.fieldOfView; }
    // Clamped to 1..179 degrees, as the camera's.
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return mLens.nearClipPlane; }
    void SetNearClipPlane(float d) { mLens.nearClipPlane = d; }
    float farClipPlane() const { return mLens.farClipPlane; }
    void SetFarClipPlane(float d) { mLens.farClipPlane = d; }

    // Moves this camera's object after its targets (see above) and answers its state.
    CameraState UpdateState();
    // Its state as it stands.
    CameraState state() const;

    // The one a brain makes live: the highest priority above 0, ties to the latest set; nullptr when none.
    static VirtualCamera* Highest();

    static void ResetAll();

private:
    int mPriority = 10;
    long long mPriorityStamp = 0;
    Ref<Transform> mFollow;
    Vector3 mFollowOffset;
    Ref<Transform> mLookAt;
    LensSettings mLens;
};

}  // namespace engine
