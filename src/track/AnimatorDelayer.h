#pragma once
// AnimatorDelayer: holds an animation back for a while each time its object is enabled, so copies of one
// template (the twinkles of reward cells, sparkles of a row of icons) do not all play in step.
//
//   - When enabled: the animator's object is deactivated and, `delay` seconds of scaled time later
//     (AnimatorStart), activated again with the animator's playback speed set to `speed`. Enabling again
//     before that restarts the wait. Nothing happens without an animator.
//   - On start: every rectangle of `randomTransforms` moves by a random amount within ±randomX, ±randomY.
//
// The animator sits on a child of the delayer's object: deactivating the delayer's own object would also end
// the wait. The wait runs on scaled time, so a time scale of 0 holds it.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class AnimatorDelayer : public engine::Behaviour {
public:
    float delay = 0;
    float speed = 1;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::RectTransform>> randomTransforms;
    float randomX = 1;
    float randomY = 1;

    // Shows the animator's object and sets its playback speed.
    void AnimatorStart();

protected:
    void Start() override;
    void OnEnable() override;
};
