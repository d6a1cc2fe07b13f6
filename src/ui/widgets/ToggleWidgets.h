#pragma once
// More two-state widget components (ToggleCompoent members). Each reacts to every write of IsAtive:
//  - ComAnimationToggle: ComToggle's objects, and while on `activeObj` spins by `rotateEndValue` every `duration`
//    seconds without end; off kills every tween on its transform.
//  - ComEffectToggle: while on holds an effect of `EffectType` from the effect pool under itself; off (and its
//    destruction) gives it back.
//  - ComGroupToggle: passes the state to every member of `ComToggles`, in order.
//  - ComParticleToggle: on plays each system, off stops and clears each.
//  - ComSpriteColorToggle: the image's alpha becomes `activeAlpha` or `disActiveaAlpha`.
//  - ComUIMat: the image of its own object uses `grayMat` while on, the default interface material while off.
//  - TextToggle: the text colour becomes `activeColor` or `disableColor`.
//  - ComCanvasToggle: carries two values and a canvas group; it changes nothing on screen.
// Missing references are skipped.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ComToggle.h"
#include "ui/widgets/EffectManager.h"

class ComAnimationToggle : public ComToggle {
public:
    engine::Vector3 rotateEndValue;
    float duration = 1.0f;
    // The running spin, if any.
    engine::Tween _tweener;

protected:
    void OnActiveChange() override;
};

class ComEffectToggle : public ToggleCompoent {
public:
    ::EffectType EffectType = ::EffectType::Eff_SongList;
    engine::Ref<engine::GameObject> effect;

protected:
    void OnActiveChange() override;
    void OnDestroy() override;

private:
    void GiveBack();
};

class ComGroupToggle : public ToggleCompoent {
public:
    std::vector<engine::Ref<ToggleCompoent>> ComToggles;

protected:
    void OnActiveChange() override;
};

class ComParticleToggle : public ToggleCompoent {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> TgParticleSystems;

protected:
    void OnActiveChange() override;
};

class ComSpriteColorToggle : public ToggleCompoent {
public:
    float activeAlpha = 1.0f;
    float disActiveaAlpha = 1.0f;
    engine::Ref<engine::Image> img;

protected:
    void OnActiveChange() override;
};

class ComUIMat : public ToggleCompoent {
public:
    engine::Ref<engine::Image> img;
    std::shared_ptr<engine::Material> grayMat;

protected:
    void Awake() override;
    void OnActiveChange() override;
};

class TextToggle : public ToggleCompoent {
public:
    engine::Ref<engine::Text> txt;
    engine::Color activeColor = engine::Color::white();
    engine::Color disableColor = engine::Color::white();

protected:
    void OnActiveChange() override;
};

class ComCanvasToggle : public ToggleCompoent {
public:
    int activeValue = 0;
    int disActiveValue = 0;
    engine::Ref<engine::CanvasGroup> canvasGroup;

protected:
    void OnActiveChange() override;
};
