/*
 * Animates a menu entry between its selected and unselected looks. OnActiveChange switches
 * background and text at once, then tweens the icon's height and scale; the fade is left to
 * FadeStep. The planet entry has its own FadeStep, which also holds its animations still while
 * selected and plays them while not.
 */
#include "ui/widgets/MainMenuCom.h"

#include "core/GraphicExtensions.h"
#include "engine/tween/TweenShortcuts.h"

namespace {

constexpr float kOnAlpha = 1.0f;
constexpr float kOffAlpha = 0.6f;

// Shows the first frame of `state` and stops there.
void FreezeAtStart(engine::Animator& animator, const char* state) {
    animator.Play(state, 0, 0.0f);
    // A zero-length update applies the first frame's pose; it must run before the animator is
    // disabled, which would otherwise keep the old pose.
    animator.Update(0.0f);
    animator.SetEnabled(false);
}

void PlayFromStart(engine::Animator& animator, const char* state) {
    animator.SetEnabled(true);
    animator.SetSpeed(1.0f);
    animator.Play(state, 0, 0.0f);
}

}  // namespace

void MainMenuCom::OnActiveChange() {
    const bool on = isActive;
    if (bg) bg->SetEnabled(on);
    if (text) text->SetEnabled(on);
    // Called before the icon check, so an entry without an icon still fades what its own FadeStep
    // handles.
    FadeStep(on);
    if (!icon) return;
    if (engine::RectTransform* rt = icon->gameObject()->rectTransform())
        engine::DOAnchorPosY(rt, on ? kIconOnY : 0.0f, kTweenTime);
    engine::DOScale(icon->transform(), on ? scaleBig : scaleSmall, kTweenTime);
}

void MainMenuCom::FadeStep(bool on) {
    if (icon) engine::DOFade(icon.get(), on ? kOnAlpha : kOffAlpha, kTweenTime);
}

void MainPlanetMenuCom::FadeStep(bool on) {
    if (fadeImage) engine::DOFade(fadeImage.get(), on ? kOnAlpha : kOffAlpha, kTweenTime);
    // Without `animation`, the second animator, ball and star are left untouched too.
    if (!animation) return;
    if (on) {
        if (animator2) FreezeAtStart(*animator2, "planet_scale");
        if (ballImage) ballImage->SetColor(engine::Color::white());
        if (starImage) GraphicExtensions::SetAlpha(starImage.get(), kSelectedStarAlpha);
        FreezeAtStart(*animation, "State");
    } else {
        PlayFromStart(*animation, "State");
        if (animator2) PlayFromStart(*animator2, "planet_scale");
        if (ballImage) ballImage->SetColor(unselectColor);
        if (starImage) GraphicExtensions::SetAlpha(starImage.get(), 1.0f);
    }
}
