/*
 * Drives one star marker between its outline and its filled image, with ActiveStar as the entry
 * that changes the state. Lighting builds a sequence whose steps scale the star, fire the burst
 * and drop the outline; unlighting kills that sequence and swaps the images at once.
 */
#include "ui/ingame/hud/ComStar.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenShortcuts.h"

namespace e = engine;

void ComStar::Register() {
    e::ComponentRegistry::Add<ComStar>("ComStar")
        .Field("starBg", &ComStar::starBg)
        .Field("star", &ComStar::star)
        .Field("activeEffect", &ComStar::activeEffect)
        .Field("dis_activeEffect", &ComStar::dis_activeEffect)
        .Field("timeScale", &ComStar::timeScale);
}

void ComStar::Start() {
    if (activeEffect) StartRoutine(PreloadEffect());
}

e::Routine ComStar::PreloadEffect() {
    activeEffect->SetActive(true);
    co_await e::NextFrame{};
    // A star lit in the meantime keeps its burst showing.
    if (activeEffect && !IsAtive()) activeEffect->SetActive(false);
}

void ComStar::ActiveStar(bool value) {
    SetIsAtive(value);
    if (!value) {
        StopPopIn();
        if (star) star->SetEnabled(false);
        if (starBg) starBg->SetEnabled(true);
        if (dis_activeEffect) dis_activeEffect->SetActive(true);
        return;
    }
    StopPopIn();
    if (star) {
        if (!star->enabled()) star->SetEnabled(true);
        e::Transform* t = star->transform();
        t->SetLocalScale(e::Vector3::zero());
        star->SetAlpha(0.0f);
        mFade = e::DOFade(star.get(), 1.0f, timeScale * 0.15f);
        mFade.SetLink(star->gameObject());
        mPopIn = e::Sequence::Create();
        // With the default timeScale of 0.75 the burst comes after 0.1125 s and the outline goes
        // after 0.35 x 0.75 = 0.2625 s; until then it stays on together with the growing star.
        mPopIn.Append(e::DOScale(t, 1.0f, timeScale * 0.15f))
            .AppendCallback([this] { PlayBurst(); })
            .Append(e::DOScale(t, 0.7f, timeScale * 0.1f))
            .Append(e::DOScale(t, 1.0f, timeScale * 0.1f))
            .AppendCallback([this] {
                if (starBg) starBg->SetEnabled(false);
            });
        mPopIn.SetLink(gameObject());
    }
    if (dis_activeEffect) dis_activeEffect->SetActive(false);
}

void ComStar::PlayBurst() {
    if (!activeEffect || !star) return;
    // Parented without keeping its world position, the burst sits at its own local offset on the
    // star. It is activated before Play, as an inactive object plays nothing.
    activeEffect->transform()->SetParent(star->transform(), false);
    activeEffect->SetActive(true);
    if (auto* particles = activeEffect->GetComponent<e::ParticleSystem>()) particles->Play();
}

void ComStar::StopPopIn() {
    mPopIn.Kill();
    mFade.Kill();
}
