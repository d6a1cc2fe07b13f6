/*
 * Switches the animator's object off on enable and back on through a delayed call to
 * AnimatorStart, and scatters the listed rectangles at start.
 */
#include "track/AnimatorDelayer.h"

#include "engine/core/Random.h"

namespace {
constexpr const char* kStart = "AnimatorStart";
}  // namespace

void AnimatorDelayer::Start() {
    for (const engine::Ref<engine::RectTransform>& rect : randomTransforms) {
        engine::RectTransform* r = rect.get();
        if (!r) continue;
        const engine::Vector2 shift{engine::Random::Range(-randomX, randomX), engine::Random::Range(-randomY, randomY)};
        r->SetAnchoredPosition(r->anchoredPosition() + shift);
    }
}

void AnimatorDelayer::OnEnable() {
    engine::Animator* anim = animator.get();
    if (!anim) return;
    anim->gameObject()->SetActive(false);
    // Drops a wait left from an earlier enable, which would otherwise show the object too soon.
    CancelInvoke(kStart);
    Invoke(kStart, [this] { AnimatorStart(); }, delay);
}

void AnimatorDelayer::AnimatorStart() {
    // The handle is read again because the animator may have gone during the wait.
    engine::Animator* anim = animator.get();
    if (!anim) return;
    anim->gameObject()->SetActive(true);
    anim->SetSpeed(speed);
}
