/*
 * Reads the frame time once, so Animators and then Animations step by the same amount.
 */
#include "engine/animation/AnimationPass.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace engine::detail {

void RunAnimationPass() {
    const float dt = Time::deltaTime();
    StepAnimators(dt);
    StepLegacyAnimations(dt);
}

}  // namespace engine::detail
