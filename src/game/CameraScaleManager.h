#pragma once
// The camera part of the game scene. It sits on the main camera (tag "MainCamera") next to the rig's brain and
// owns three virtual cameras made from templates: the normal camera (menus), the speed camera (play) and the
// story camera. It chooses which is live, moves the speed camera's follow offset when the preparation window
// changes the shown character, zooms in when play starts ("CameraSmooth") and, during play, moves the camera
// nearer or farther as the runner goes around the ring.
//
//   SetPriority(99)   the story camera is live          SetPriority(1)   the normal camera, blending over
//   SetPriority(-1)   the speed camera is live                           DefineValueSetting::cameraTime
//   anything else     no camera is live (the main camera stays where it is)
//
// The zoom: over ColorActionTime::cameraTime the speed camera's field of view goes from where it is to
// ((height / width - 1.8333334) x BattleCameraFovRate + 1) x 73 and its follow offset from targetFlowOffest to
// (0, 0, StartBattleCameraArgs); on the frame after, the offset becomes `currentOffest` and the play-time
// offset starts: depth = currentOffest.z + fovOffest x CameraCurve(n), n = 0 with the runner at the bottom
// of the ring (270 degrees), 1 at the top (90) and 0.5 at the sides.
//
// A follow-offset move (SetCamera) lasts 0.5 x |end.y - now.y| / |end.y - currentOffest.y| seconds; a new
// move replaces a running one and starts from wherever the offset has got to. A move whose end height equals
// currentOffest's completes at once.
//
// Missing camera templates are logged; the operations then leave out the cameras that are not there.
#include <any>

#include "core/MonoSingleton.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class CameraBrain;
class VirtualCamera;
}  // namespace engine

class CameraScaleManager : public MonoSingleton<CameraScaleManager> {
public:
    static constexpr float defaultHeight = 1980;
    static constexpr float defaultWidth = 1080;
    static constexpr float defaultFov = 73;
    static constexpr engine::Vector3 targetFlowOffest{0.0f, -0.63f, 1.2f};
    static constexpr int kMainCameraCullingMask = -1025;  // every layer but 10 (dimmed windows)
    static constexpr float kFarClip = 300;
    // Depth range of the play-time offset; set by the zoom from the screen width.
    static inline float fovOffest = 0;

    // Set-up at level build: the main camera's mask, the three cameras, the brain, rest, the story (or,
    // once the story intro is finished, the speed) camera live. The camera outlives a level (this part keeps
    // its object across scene loads), so the set-up also undoes what menus leave on it: the camera, this part
    // and the brain enabled, the camera drawing the whole screen.
    void InitCam();
    // Back to rest: play-time offset off, the speed camera's field of view ColorActionTime::IdleCameraFov and
    // its offset targetFlowOffest.
    void ResetCamera();
    // Far clip 300 on the three cameras and the speed camera's offset back to targetFlowOffest.
    void ResetCamFarClip(float unused = 0);
    void SetPriority(int type);
    // "CamMotion" (int): SetPriority.
    void CamMotionEvent(const std::any& data);
    // "CamMotionPlayer" (text "<type>;<offset>"): SetPriority(type), then SetCamera(offset). Text of another
    // form is logged and changes nothing.
    void CamMotionEventPlayer(const std::any& data);
    // Moves the speed camera's follow offset to targetFlowOffest lowered by `offset`.
    void SetCamera(float offset);

    engine::Ref<engine::VirtualCamera> normalCam;
    engine::Ref<engine::VirtualCamera> speedCam;
    engine::Ref<engine::VirtualCamera> plotVCam;
    engine::Ref<engine::CameraBrain> _brain;
    engine::Vector3 offest;
    engine::Vector3 currentOffest;
    float endFov = 0;
    bool useBattleMode = false;
    engine::RoutineHandle prepareTween;

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void CameraSmooth();
    engine::Routine Move(engine::Vector3 start, engine::Vector3 end, float duration);
    engine::Routine Zoom(float startFov, float targetFov, float time);
    void SetSpeedOffset(engine::Vector3 offset);
    engine::Vector3 SpeedOffset() const;

    engine::RoutineHandle mZoom;
    int mSmoothListener = 0;
};
