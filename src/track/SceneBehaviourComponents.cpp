/*
 * Registers the small scenery behaviours with the component registry, each under the name a
 * template uses and with the members a template may set. The names are strings tied to member
 * pointers, so a C++ member can be renamed without touching templates as long as its string stays
 * the same. A member that is not listed keeps the value its class gives it.
 */
#include "track/SceneBehaviourComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Renderer.h"
#include "track/AnimatorDelayer.h"
#include "track/RobotFace.h"
#include "track/SceneDelays.h"
#include "track/SceneMotions.h"
#include "track/SceneSurfaces.h"
#include "track/SceneTuning.h"

// Add opens a type and the Field calls chained to it belong to that type, up to the semicolon. The
// compiler checks the member pointers but not the strings, so a misspelt name still builds and
// simply no longer matches what templates use.
void SceneBehaviourComponents::Register() {
    using engine::ComponentRegistry;
    // Delay::Start reads delayTime once, when it queues the wait, so changing it later has no
    // effect on that wait. Left out, it is 1 second.
    ComponentRegistry::Add<Delay>("Delay").Field("delayTime", &Delay::delayTime);
    // Without a target the component does nothing, as both the hiding and the showing check for
    // one.
    ComponentRegistry::Add<DelayEnableAnim>("DelayEnableAnim")
        .Field("delay", &DelayEnableAnim::delay)
        .Field("target", &DelayEnableAnim::target);
    // waitForSeconds is not offered, so an instance made from a template waits the class's 3
    // seconds unless code changes it or calls StartShorRecycleEvent.
    ComponentRegistry::Add<CubepsRecyle>("CubepsRecyle");
    ComponentRegistry::Add<AnimatorDelayer>("AnimatorDelayer")
        .Field("delay", &AnimatorDelayer::delay)
        .Field("speed", &AnimatorDelayer::speed)
        .Field("animator", &AnimatorDelayer::animator)
        .Field("randomTransforms", &AnimatorDelayer::randomTransforms)
        .Field("randomX", &AnimatorDelayer::randomX)
        .Field("randomY", &AnimatorDelayer::randomY);

    // Names such as speed and target recur in several types; each is tied to the type it is
    // chained to, so they do not clash.
    ComponentRegistry::Add<RotateSimple>("RotateSimple")
        .Field("randomizeAxisOnStart", &RotateSimple::randomizeAxisOnStart)
        .Field("axis", &RotateSimple::axis)
        .Field("speed", &RotateSimple::speed);
    // An authored target does not survive on the follower that SceneModel::SetSceneMonoData picks
    // from a scenery it makes current: that one is pointed at the model's follow node.
    ComponentRegistry::Add<FollowTarget>("FollowTarget")
        .Field("target", &FollowTarget::target)
        .Field("smooth", &FollowTarget::smooth);
    ComponentRegistry::Add<Mover>("Mover")
        .Field("speed", &Mover::speed)
        .Field("direction", &Mover::direction)
        .Field("isStop", &Mover::isStop);
    ComponentRegistry::Add<RotateController>("RotateController")
        .Field("rotateAxis", &RotateController::rotateAxis)
        .Field("rate", &RotateController::rate)
        .Field("IsLock", &RotateController::IsLock)
        .Field("CurAngle", &RotateController::CurAngle);
    ComponentRegistry::Add<Rotator>("Rotator")
        .Field("x", &Rotator::x)
        .Field("y", &Rotator::y)
        .Field("z", &Rotator::z)
        .Field("rotateSpeed", &Rotator::rotateSpeed)
        .Field("startRotateSpeed", &Rotator::startRotateSpeed)
        .Field("AxisAngle", &Rotator::AxisAngle)
        .Field("IsAxis", &Rotator::IsAxis);

    ComponentRegistry::Add<uvAnimation>("uvAnimation")
        .Field("materialIndex", &uvAnimation::materialIndex)
        .Field("textureName", &uvAnimation::textureName)
        .Field("uvAnimationRate", &uvAnimation::uvAnimationRate)
        .Field("uvOffset", &uvAnimation::uvOffset);
    ComponentRegistry::Add<UVMover>("UVMover")
        .Field("materials", &UVMover::materials)
        .Field("mainTexNames", &UVMover::mainTexNames)
        .Field("mTexture", &UVMover::mTexture)
        .Field("mMaterial", &UVMover::mMaterial)
        .Field("horizontalSpeed", &UVMover::horizontalSpeed)
        .Field("verticalSpeed", &UVMover::verticalSpeed)
        .Field("currentOffset", &UVMover::currentOffset)
        .Field("tempDelta", &UVMover::tempDelta);
    ComponentRegistry::Add<RobotFace>("RobotFace")
        .Field("tex", &RobotFace::tex)
        .Field("mat", &RobotFace::mat)
        .Field("inter", &RobotFace::inter)
        .Field("duration", &RobotFace::duration)
        .Field("colorOffset", &RobotFace::colorOffset)
        .Field("distortStrength", &RobotFace::distortStrength)
        .Field("noiseStrength", &RobotFace::noiseStrength)
        .Field("index", &RobotFace::index)
        .Field("time", &RobotFace::time);
    ComponentRegistry::Add<TextMeshQueue>("TextMeshQueue").Field("queue", &TextMeshQueue::queue);
    ComponentRegistry::Add<ABSwitch>("ABSwitch").Field("a", &ABSwitch::a).Field("b", &ABSwitch::b);
    ComponentRegistry::Add<FOVScaler>("FOVScaler")
        .Field("lowAspectSupport", &FOVScaler::lowAspectSupport)
        .Field("sHeight", &FOVScaler::sHeight)
        .Field("sWidth", &FOVScaler::sWidth)
        .Field("d", &FOVScaler::d)
        .Field("target", &FOVScaler::target)
        .Field("l", &FOVScaler::l);
    ComponentRegistry::Add<Sower0>("Sower0")
        .Field("renderer", &Sower0::renderer)
        .Field("renderer2", &Sower0::renderer2)
        .Field("Ef_Wuqi", &Sower0::Ef_Wuqi);
    ComponentRegistry::Add<ChangeMat>("ChangeMat").Field("changeShader", &ChangeMat::changeShader);
    // Registered without fields; the Add alone is what lets a template name the type.
    ComponentRegistry::Add<HideEffectOnTop>("HideEffectOnTop");
}
