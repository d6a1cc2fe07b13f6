/*
 * Steers three virtual cameras through their priorities and through the speed camera's field of
 * view and follow offset. InitCam rebuilds them for each level and raises one to priority 10;
 * messages then switch the live camera or start routines that move the offset over several frames.
 * Move, Zoom and LateUpdate all write that one offset. useBattleMode keeps LateUpdate out until a
 * zoom has finished, and ResetCamera turns it off again. The currentOffest a zoom leaves behind is
 * the base of the play-time offset and also sets the pace of later SetCamera moves.
 */
#include "game/CameraScaleManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/ColorActionTime.h"
#include "core/DefineValueSetting.h"
#include "core/EMessageType.h"
#include "core/Utils.h"
#include "data/DataManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/VirtualCamera.h"
#include "track/ISongContext.h"

namespace {

// Both operands are floats, so this is 1980 / 1080 = 1.8333 and not an integer quotient.
constexpr float kDesignAspect = CameraScaleManager::defaultHeight / CameraScaleManager::defaultWidth;

// Logs and returns null when the template is missing or carries no VirtualCamera. Callers store
// the null, and every later use tests the handle.
engine::VirtualCamera* MakeCamera(const char* path) {
    auto tmpl = engine::Resources::Load<engine::GameObjectTemplate>(path);
    if (!tmpl) {
        engine::Log::Error(std::string("CameraScaleManager: no camera template '") + path + "'");
        return nullptr;
    }
    engine::GameObject* go = engine::Object::Instantiate(tmpl);
    engine::VirtualCamera* cam = go ? go->GetComponent<engine::VirtualCamera>() : nullptr;
    if (!cam) engine::Log::Error(std::string("CameraScaleManager: template '") + path + "' has no VirtualCamera");
    return cam;
}

void DestroyCamera(engine::Ref<engine::VirtualCamera>& cam) {
    if (cam) engine::Object::Destroy(cam->gameObject());
    // The handle is cleared at once, so checks made before a replacement is stored see no camera.
    cam.Reset();
}

void SetPriorityOf(const engine::Ref<engine::VirtualCamera>& cam, int priority) {
    if (cam) cam->SetPriority(priority);
}

float ColorActionCameraTime() {
    auto timing = Utils::ColorActionTimeTools();
    // Without the settings asset, a default-constructed ColorActionTime supplies the value.
    return timing ? timing->cameraTime : ColorActionTime().cameraTime;
}

// The whole text has to be one number. Surrounding spaces are trimmed and a leading plus is
// dropped, because from_chars does not accept one: " +1.5 " gives 1.5, while "1.5x" fails because
// parsing stops before the end. Empty and out-of-range text fail too.
template <typename Number>
bool ParseNumber(std::string_view text, Number& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

void CameraScaleManager::OnEnable() {
    // An id of 0 means not subscribed, so enabling this part again does not add a second listener.
    // Disabling it does not unsubscribe.
    if (mSmoothListener == 0)
        mSmoothListener =
            engine::Messenger::AddListener(EMessageType::CameraSmooth, [this](const std::any&) { CameraSmooth(); });
}

void CameraScaleManager::OnDestroy() {
    // The listener captured this object's pointer, so it has to go before the object does.
    if (mSmoothListener != 0) engine::Messenger::RemoveListener(EMessageType::CameraSmooth, mSmoothListener);
    mSmoothListener = 0;
    MonoSingleton::OnDestroy();
}

void CameraScaleManager::InitCam() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera) camera = engine::Camera::main();
    // This part is a kept singleton, so its camera outlives the level: the song list frames it in the upper
    // part of the screen with this part and the brain switched off, and the results hide it. A new level
    // takes it back whole.
    SetEnabled(true);
    if (camera) {
        camera->SetCullingMask(kMainCameraCullingMask);
        camera->SetRect({0, 0, 1, 1});
        camera->SetEnabled(true);
    }

    // A second set-up replaces the cameras of the first; a follow-offset move of the last level ends.
    if (prepareTween) StopRoutine(prepareTween);
    prepareTween = {};
    DestroyCamera(normalCam);
    DestroyCamera(speedCam);
    DestroyCamera(plotVCam);
    normalCam = MakeCamera("SceneObj/normalVCam");
    speedCam = MakeCamera("SceneObj/speedVCam");
    plotVCam = MakeCamera("SceneObj/plotVCam");

    _brain = GetComponent<engine::CameraBrain>();
    // The brain is added only when missing, so repeated set-ups on the kept object share one.
    if (!_brain) _brain = gameObject()->AddComponent<engine::CameraBrain>();
    _brain->SetEnabled(true);

    // This has to follow the creation of the cameras, since it writes the resting field of view
    // and offset into the new speed camera.
    ResetCamera();
    _brain->SetDefaultBlend(ColorActionCameraTime());

    SetPriorityOf(normalCam, 0);
    SetPriorityOf(speedCam, 0);
    SetPriorityOf(plotVCam, 0);
    // A non-zero IsPlotGame starts the level on the speed camera, zero on the story camera.
    if (DataManager::IsPlotGame() != 0)
        SetPriorityOf(speedCam, 10);
    else
        SetPriorityOf(plotVCam, 10);
}

void CameraScaleManager::ResetCamera() {
    // A zoom still running would switch the play-time offset on again after the reset.
    if (mZoom) StopRoutine(mZoom);
    mZoom = {};
    useBattleMode = false;
    if (!speedCam) return;
    auto timing = Utils::ColorActionTimeTools();
    speedCam->SetFieldOfView(timing ? timing->IdleCameraFov : ColorActionTime().IdleCameraFov);
    SetSpeedOffset(targetFlowOffest);
}

void CameraScaleManager::ResetCamFarClip(float) {
    for (auto* cam : {&normalCam, &speedCam, &plotVCam})
        if (*cam) (*cam)->SetFarClipPlane(kFarClip);
    SetSpeedOffset(targetFlowOffest);
}

void CameraScaleManager::SetPriority(int type) {
    // All three are lowered first, so at most one camera stands at 10 afterwards.
    SetPriorityOf(normalCam, 0);
    SetPriorityOf(speedCam, 0);
    SetPriorityOf(plotVCam, 0);
    switch (type) {
        case 99:
            SetPriorityOf(plotVCam, 10);
            break;
        case 1:
            if (_brain) {
                auto values = Utils::DefineValueTools();
                // This blend time stays in the brain after the switch, so a following
                // SetPriority(-1) blends with it too, until CameraSmooth or InitCam sets another.
                _brain->SetDefaultBlend(values ? values->cameraTime : DefineValueSetting().cameraTime);
            }
            SetPriorityOf(normalCam, 10);
            break;
        case -1:
            SetPriorityOf(speedCam, 10);
            break;
        default:
            break;
    }
}

void CameraScaleManager::CamMotionEvent(const std::any& data) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    if (const int* type = std::any_cast<int>(&data))
        SetPriority(*type);
    else
        engine::Log::Error("CameraScaleManager: \"CamMotion\" expects an int");
}

void CameraScaleManager::CamMotionEventPlayer(const std::any& data) {
    const std::string* text = std::any_cast<std::string>(&data);
    std::string_view view = text ? std::string_view(*text) : std::string_view();
    size_t split = view.find(';');
    int type = 0;
    float offset = 0;
    // Both halves are parsed before anything is changed. The split is at the first semicolon, so
    // "1;2;3" fails on its second half "2;3". The finite test is needed because from_chars also
    // reads "inf" and "nan".
    if (!text || split == std::string_view::npos || !ParseNumber(view.substr(0, split), type) ||
        !ParseNumber(view.substr(split + 1), offset) || !std::isfinite(offset)) {
        engine::Log::Error("CameraScaleManager: \"CamMotionPlayer\" expects \"<type>;<offset>\", got '" +
                           std::string(view) + "'");
        return;
    }
    SetPriority(type);
    SetCamera(offset);
}

void CameraScaleManager::SetCamera(float offset) {
    engine::Vector3 end{targetFlowOffest.x, targetFlowOffest.y - offset, targetFlowOffest.z};
    engine::Vector3 start = SpeedOffset();
    if (prepareTween) StopRoutine(prepareTween);
    prepareTween = {};
    float span = std::fabs(end.y - currentOffest.y);
    if (span == 0.0f) {
        // Nothing to measure the move's length by: it ends at once.
        offest = end;
        SetSpeedOffset(end);
        return;
    }
    // The pace is set by the distance to currentOffest, not by the distance still to go. An offset
    // of 0.5 gives an end height of -1.13; with currentOffest.y at 0 and a start of -0.63, the
    // move takes 0.5 x 0.5 / 1.13, about 0.22 s.
    float duration = 0.5f * std::fabs(end.y - start.y) / span;
    prepareTween = StartRoutine(Move(start, end, duration));
}

engine::Routine CameraScaleManager::Move(engine::Vector3 start, engine::Vector3 end, float duration) {
    float elapsed = 0;
    while (elapsed < duration) {
        // Capping the time at the duration makes the last pass use k = 1, so the offset lands on
        // the end point even after a long frame.
        elapsed = std::min(elapsed + engine::Time::deltaTime(), duration);
        float k = std::clamp(elapsed / duration, 0.0f, 1.0f);
        offest = start + (end - start) * k;
        SetSpeedOffset(offest);
        co_await engine::NextFrame{};
    }
}

void CameraScaleManager::CameraSmooth() {
    float width = static_cast<float>(engine::Screen::width());
    float height = static_cast<float>(engine::Screen::height());
    // Both sizes are divisors below.
    if (width <= 0 || height <= 0) {
        engine::Log::Error("CameraScaleManager: the screen size is not known; no zoom");
        return;
    }
    // A 1080 x 2400 screen has a ratio of 0.45 and takes 1080 / 90 = 12 times the setting. At 1080
    // x 1920 the ratio is exactly 0.5625, which is not below the limit, so the factor is 1080 /
    // 720 = 1.5.
    fovOffest = DataManager::BattleCameraArgs() * (width / height < 0.5625f ? width / 90.0f : width / 720.0f);
    float time = ColorActionCameraTime();
    if (_brain) _brain->SetDefaultBlend(time);
    // At the design aspect the bracket is 1 and the result is 73 whatever the rate. A 1080 x 2400
    // screen with a rate of 0.5 gives (0.3889 x 0.5 + 1) x 73, about 87.2.
    float target = ((height / width - kDesignAspect) * DataManager::BattleCameraFovRate() + 1.0f) * defaultFov;
    endFov = target;
    // Starting from the present value lets a repeated zoom continue without a jump.
    float startFov = speedCam ? speedCam->fieldOfView() : target;
    if (mZoom) StopRoutine(mZoom);
    mZoom = StartRoutine(Zoom(startFov, target, time));
}

engine::Routine CameraScaleManager::Zoom(float startFov, float targetFov, float time) {
    engine::Vector3 end{0.0f, 0.0f, DataManager::StartBattleCameraArgs()};
    float elapsed = 0;
    while (elapsed < time) {
        elapsed = std::min(elapsed + engine::Time::deltaTime(), time);
        float k = std::clamp(elapsed / time, 0.0f, 1.0f);
        if (speedCam) speedCam->SetFieldOfView(startFov + (targetFov - startFov) * k);
        offest = targetFlowOffest + (end - targetFlowOffest) * k;
        SetSpeedOffset(offest);
        co_await engine::NextFrame{};
    }
    // The base is recorded before the mode goes on, because LateUpdate builds on it from then on.
    currentOffest = SpeedOffset();
    useBattleMode = true;
    mZoom = {};
}

void CameraScaleManager::LateUpdate() {
    if (!useBattleMode || !speedCam) return;
    ISongContext* song = ISongContext::Current();
    if (!song) return;  // no runner to follow
    float a = std::fmod(song->RunnerAngle() + 90.0f, 360.0f);
    if (!std::isfinite(a)) return;
    // fmod keeps the sign, so negative angles are brought into 0 to 360 here. A runner angle of
    // -100 becomes -10, then 350, and n is 10 / 180, about 0.06.
    if (a < 0.0f) a += 360.0f;
    float n = a <= 180.0f ? a / 180.0f : (360.0f - a) / 180.0f;
    auto values = Utils::DefineValueTools();
    // Without the settings asset the curve is a straight line.
    float curve = values ? values->CameraCurve.Evaluate(n) : n;
    // The depth is worked out from the stored base each frame, so nothing builds up from one frame
    // to the next.
    SetSpeedOffset({currentOffest.x, currentOffest.y, currentOffest.z + fovOffest * curve});
}

void CameraScaleManager::SetSpeedOffset(engine::Vector3 offset) {
    if (speedCam) speedCam->SetFollowOffset(offset);
}

// Without a speed camera, the last offset written by a move or zoom stands in for the real one.
engine::Vector3 CameraScaleManager::SpeedOffset() const { return speedCam ? speedCam->followOffset() : offest; }
