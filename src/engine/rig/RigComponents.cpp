// Registration of the virtual-camera rig's components, its reset and its frame slot.
#include "engine/assets/ComponentRegistry.h"
#include "engine/rig/Library.h"
#include "engine/core/Loop.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/VirtualCamera.h"

namespace engine {
namespace {

void Register() {
    ComponentRegistry::Add<VirtualCamera>("VirtualCamera")
        .Field("priority", &VirtualCamera::priority, &VirtualCamera::SetPriority)
        .Field("follow", &VirtualCamera::follow, &VirtualCamera::SetFollow)
        .Field("followOffset", &VirtualCamera::followOffset, &VirtualCamera::SetFollowOffset)
        .Field("lookAt", &VirtualCamera::lookAt, &VirtualCamera::SetLookAt)
        .Field("fieldOfView", &VirtualCamera::fieldOfView, &VirtualCamera::SetFieldOfView)
        .Field("nearClipPlane", &VirtualCamera::nearClipPlane, &VirtualCamera::SetNearClipPlane)
        .Field("farClipPlane", &VirtualCamera::farClipPlane, &VirtualCamera::SetFarClipPlane);

    ComponentRegistry::Add<CameraBrain>("CameraBrain")
        .Field("defaultBlend", &CameraBrain::defaultBlend, &CameraBrain::SetDefaultBlend)
        .Enum<CameraBlendStyle>("blendStyle", &CameraBrain::blendStyle, &CameraBrain::SetBlendStyle,
                                {{"Cut", CameraBlendStyle::Cut},
                                 {"Linear", CameraBlendStyle::Linear},
                                 {"EaseInOut", CameraBlendStyle::EaseInOut}});
}


[[maybe_unused]] const int kResetHook = Engine::AddResetHook([] { VirtualCamera::ResetAll(); });

// ---- the rig's frame slot ----
// The brains run once per frame after every LateUpdate, so the targets they follow have finished moving.
[[maybe_unused]] const int kLateUpdateHook = Loop::AddToSlot(EngineSlot::CameraRig, [] { CameraBrain::UpdateAll(); });

}  // namespace
}  // namespace engine

void library::engine_rig::Register() {
    static const bool registered = (::engine::Register(), true);
    (void)registered;
}

// Asked for by the umbrella library so this file is linked into every program that uses the engine.
extern "C" void ringbeat_engine_rig_components() {}
