#pragma once
// Internal: delivering a clip event to the animated object's components, shared by Animator and Animation.
#include "engine/animation/AnimationClip.h"
#include "engine/core/Object.h"

namespace engine::detail {

// engine::SendMessage(host's object, functionName, intParameter); an event name no component takes is logged
// once (until the engine is reset).
void SendAnimationEvent(const Component& host, const AnimationEvent& event);

}  // namespace engine::detail
