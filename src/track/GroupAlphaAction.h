#pragma once
// Flash groups: the materials of a scenery part whose alpha fades with the chart's flash tokens. A track item
// sends "FlashEffect" (a pulse up and down), "FlashStart" (up) or "FlashEnd" (down); SceneActionListen hears
// them and drives the GroupAlphaAction on its object.
//
// `progress` 0 puts every entry at its `inAlpha`, 1 at its `outAlpha`. Each fade tweens progress from where
// it is, so a fade that interrupts another starts from the alpha reached.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

enum class EFlashType : int {
    ALL = 0,       // every flash message
    Effect = 1,    // only "FlashEffect"
    AlwaysOn = 2,  // only "FlashStart" and "FlashEnd"
};

class GroupAlphaAction : public engine::Behaviour {
public:
    // A "_TintColor" alpha, in 0..255.
    struct MatAlphaData {
        static constexpr bool kTemplateRecord = true;
        engine::MaterialPtr mat;
        int inAlpha = 0;
        int outAlpha = 0;
    };
    // A float property of the shader.
    struct MatAlphaMatNameData {
        static constexpr bool kTemplateRecord = true;
        engine::MaterialPtr mat;
        std::string propName;
        float inAlpha = 0;
        float outAlpha = 0;
    };

    // Length in seconds of one fade.
    static inline float delta = 0.2f;

    EFlashType FlashType = EFlashType::ALL;
    std::vector<MatAlphaData> alphaActionList;
    std::vector<MatAlphaMatNameData> propActionList;
    float progress = 0;

    // Stores `value` as the progress and applies it, clamped to 0..1, to every entry.
    void UpdateAlpha(float value);
    void FlashStartAlpha();
    void FlashEndAlpha();
    // Up, a short hold, and down again.
    void FlashAlphaEffect();
    // Stops the running fade and returns to the `inAlpha` values at once.
    void OnBreak();
    // Stops the running fade where it is.
    void Kill();
    // One entry (alphas 0 and 0) per distinct shared material of the renderers under the object, in renderer
    // order, replacing the list.
    void SetAutoMat();
    bool IsFading() const { return _sequence.IsActive(); }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Tween FadeTo(float end);
    // Fades through the targets in turn, holding 0.1 s between them.
    void Play(std::initializer_list<float> targets);
    engine::Sequence _sequence;
};

// Hears the flash messages for the group on its object; a listener without a group does nothing.
class SceneActionListen : public engine::Behaviour {
public:
    engine::Ref<GroupAlphaAction> groupAlphaAction;
    bool listen = false;  // authored, not read

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<std::pair<const char*, int>> _tokens;
};

// A placeholder behaviour of authored scenery parts; it does nothing.
class GroupBaseAction : public engine::Behaviour {
protected:
    void Start() override {}
    void Update() override {}
};
