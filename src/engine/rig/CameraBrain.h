#pragma once
// CameraBrain: sits on the main camera and, once per frame after every LateUpdate, makes the highest-priority
// virtual camera live (VirtualCamera::Highest) and writes its position, rotation and lens to the camera.
//
// When the live camera changes from one virtual camera to another, the brain blends from the state it last
// wrote to the new camera's (moving) state over `defaultBlend` seconds of scaled time, shaped by the blend
// style; a change in the middle of a blend starts the next blend from wherever the camera has got to. When no
// virtual camera is live the camera stays where it is and nothing is written; the first camera to go live
// after that takes over at once (there is no live camera to blend from).
//
// The lens goes to the Camera on the same object; without one only the transform is written.
#include "engine/core/EnabledList.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/rig/VirtualCamera.h"

namespace engine {

enum class CameraBlendStyle { Cut, Linear, EaseInOut };

class CameraBrain : public EnabledList<CameraBrain, Behaviour> {
public:
    float defaultBlend() const { return mDefaultBlend; }
    // Seconds; below 0 counts as 0 (a cut).
    void SetDefaultBlend(float seconds) { mDefaultBlend = seconds < 0 ? 0 : seconds; }
    CameraBlendStyle blendStyle() const { return mBlendStyle; }
    void SetBlendStyle(CameraBlendStyle style) { mBlendStyle = style; }

    VirtualCamera* activeVirtualCamera() const { return mLive.get(); }
    bool isBlending() const { return mBlendDuration > 0 && mBlendElapsed < mBlendDuration; }
    // The blend's progress 0..1 before shaping (1 when not blending).
    float blendProgress() const;

    // One step of the brain with `deltaTime` seconds (the frame loop passes the frame's scaled time).
    void ManualUpdate(float deltaTime);

    // Steps every enabled brain; the frame loop's late-update hook calls it.
    static void UpdateAll();

private:
    CameraState CurrentState() const;
    void Apply(const CameraState& state);
    float Shaped(float t) const;

    float mDefaultBlend = 2.0f;
    CameraBlendStyle mBlendStyle = CameraBlendStyle::EaseInOut;
    Ref<VirtualCamera> mLive;
    bool mHadLive = false;  // a virtual camera was live last step (a destroyed one counts)
    CameraState mBlendFrom;
    float mBlendDuration = 0;
    float mBlendElapsed = 0;
};

}  // namespace engine
