/*
 * Chooses the live virtual camera each step and writes its state to the object's transform and
 * Camera. ManualUpdate moves the virtual cameras first, then picks the highest, starts or advances
 * a blend, and applies the result.
 */
#include "engine/rig/CameraBrain.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace engine {

float CameraBrain::blendProgress() const {
    return isBlending() ? Mathf::Clamp01(mBlendElapsed / mBlendDuration) : 1.0f;
}

float CameraBrain::Shaped(float t) const {
    switch (mBlendStyle) {
        case CameraBlendStyle::Cut: return 1.0f;
        case CameraBlendStyle::Linear: return t;
        // Smoothstep, slow at both ends: 0.25 gives about 0.156, while 0.5 stays 0.5.
        case CameraBlendStyle::EaseInOut: return t * t * (3.0f - 2.0f * t);
    }
    return t;
}

CameraState CameraBrain::CurrentState() const {
    CameraState s{transform()->position(), transform()->rotation(), {}};
    if (const Camera* cam = GetComponent<Camera>())
        s.lens = {cam->fieldOfView(), cam->nearClipPlane(), cam->farClipPlane()};
    return s;
}

void CameraBrain::Apply(const CameraState& state) {
    transform()->SetPositionAndRotation(state.position, state.rotation);
    if (Camera* cam = GetComponent<Camera>()) {
        cam->SetFieldOfView(state.lens.fieldOfView);
        cam->SetNearClipPlane(state.lens.nearClipPlane);
        cam->SetFarClipPlane(state.lens.farClipPlane);
    }
}

void CameraBrain::ManualUpdate(float deltaTime) {
    // Every virtual camera follows its targets, live or not, so a camera that goes live is already in place.
    for (VirtualCamera* c : std::vector<VirtualCamera*>(VirtualCamera::enabledInstances())) c->UpdateState();

    VirtualCamera* next = VirtualCamera::Highest();
    if (!next) {
        // Nothing live: the camera holds still, and the next live camera starts without a blend.
        mLive.Reset();
        mHadLive = false;
        // A zero duration also ends a blend that was under way.
        mBlendDuration = 0;
        return;
    }
    if (next != mLive.get()) {
        // The flag is tested and not the handle, because a destroyed camera leaves the handle null
        // yet should still be blended away from.
        bool blend = mHadLive && mBlendStyle != CameraBlendStyle::Cut && mDefaultBlend > 0;
        // Captured before Apply overwrites the transform, so an interrupted blend continues from
        // the view it had reached.
        mBlendFrom = CurrentState();
        mBlendDuration = blend ? mDefaultBlend : 0;
        mBlendElapsed = 0;
        mLive = next;
        mHadLive = true;
    } else if (isBlending()) {
        // Negative time counts as 0, so a blend can't run backwards.
        mBlendElapsed += deltaTime < 0 ? 0 : deltaTime;
    }

    // Read afresh each step, so a blend homes in on a camera that is itself moving.
    CameraState target = next->state();
    Apply(isBlending() ? CameraState::Lerp(mBlendFrom, target, Shaped(blendProgress())) : target);
}

void CameraBrain::UpdateAll() {
    for (CameraBrain* brain : std::vector<CameraBrain*>(enabledInstances())) brain->ManualUpdate(Time::deltaTime());
}

}  // namespace engine
