/*
 * Carries out the on and off reactions of the toggle widgets, such as a spin, a pooled effect,
 * particles or a colour. OnActiveChange can run again with an unchanged state, so the reactions
 * that hold a tween or an effect first deal with the one they already have. ComEffectToggle
 * borrows from EffectManager and gives back on switch-off or destruction.
 */
#include "ui/widgets/ToggleWidgets.h"

#include "core/GraphicExtensions.h"
#include "engine/tween/TweenShortcuts.h"

void ComAnimationToggle::OnActiveChange() {
    ComToggle::OnActiveChange();
    if (_tweener) _tweener.Kill(false);
    _tweener = {};
    engine::GameObject* go = activeObj.get();
    if (!go) return;
    engine::Transform* t = go->transform();
    if (isActive) {
        // Each loop adds to the last: from 0 degrees, with 90 on z and a duration of 2, the object
        // stands at 90 after 2 seconds and at 180 after 4.
        _tweener = engine::DOLocalRotate(t, t->localEulerAngles() + rotateEndValue, duration,
                                         engine::RotateMode::FastBeyond360);
        _tweener.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Incremental);
    } else {
        engine::DOKill(t);
    }
}

void ComEffectToggle::OnActiveChange() {
    if (!isActive) {
        GiveBack();
        return;
    }
    if (effect) return;
    engine::GameObject* fx = EffectManager::Instance()->GetObj(EffectType);
    if (!fx) return;
    // The parent comes first, because the position and scale set next are relative to it.
    fx->transform()->SetParent(transform(), true);
    fx->transform()->SetLocalPosition({0, 0, 0});
    fx->transform()->SetLocalScale({1, 1, 1});
    effect = fx;
}

void ComEffectToggle::GiveBack() {
    // The pointer is taken before the Ref is cleared, so a second call finds nothing to return.
    // EffectType must still be the type the effect was fetched with.
    engine::GameObject* fx = effect.get();
    effect.Reset();
    // At shutdown the pool may be gone already: then the effect goes with this object.
    EffectManager* pool = EffectManager::Existing();
    if (fx && pool && !fx->IsDestroying()) pool->ReturnObj(EffectType, fx);
}

void ComEffectToggle::OnDestroy() {
    GiveBack();
    ToggleCompoent::OnDestroy();
}

void ComGroupToggle::OnActiveChange() {
    for (const auto& member : ComToggles)
        if (ToggleCompoent* t = member.get()) t->SetIsAtive(isActive);
}

void ComParticleToggle::OnActiveChange() {
    for (const auto& ref : TgParticleSystems) {
        engine::ParticleSystem* ps = ref.get();
        if (!ps) continue;
        if (isActive) {
            ps->Play();
        } else {
            ps->Stop();
            // Stop ends the emission; Clear also removes the particles still alive.
            ps->Clear();
        }
    }
}

void ComSpriteColorToggle::OnActiveChange() {
    GraphicExtensions::SetAlpha(img.get(), isActive ? activeAlpha : disActiveaAlpha);
}

void ComUIMat::Awake() {
    ToggleCompoent::Awake();
    img = GetComponent<engine::Image>();
}

void ComUIMat::OnActiveChange() {
    if (engine::Image* i = img.get()) i->SetMaterial(isActive ? grayMat : nullptr);
}

void TextToggle::OnActiveChange() {
    if (engine::Text* t = txt.get()) t->SetColor(isActive ? activeColor : disableColor);
}

// The two values are carried for the template; neither state changes the group.
void ComCanvasToggle::OnActiveChange() {}
