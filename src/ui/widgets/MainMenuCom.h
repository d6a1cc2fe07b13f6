#pragma once
// The selected look of a bottom-menu tab (two-state widget components; each write of IsAtive tweens over
// 0.2 s):
//  - MainMenuCom: `bg` and `text` shown only while on; the icon fades to 1 (on) or 0.6 (off), rises to 64
//    (on) or 0 (off) and scales to `scaleBig` or `scaleSmall`.
//  - MainPlanetMenuCom, the planet tab: `fadeImage` fades instead of the icon; with its animators set, the
//    selected tab shows the first frame of "planet_scale" and "State" frozen (both animators evaluated once
//    and disabled, the ball white, the star at alpha 163/255), the unselected tab animates (both enabled at
//    speed 1 and played again, the ball in `unselectColor`, the star opaque).
#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/EventTriggerListener.h"

class MainMenuCom : public ToggleCompoent {
public:
    float scaleBig = 1.0f;
    float scaleSmall = 0.75f;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Graphic> icon;
    engine::Ref<engine::Text> text;

    static constexpr float kTweenTime = 0.2f;
    static constexpr float kIconOnY = 64.0f;

protected:
    void OnActiveChange() override;
    // The alpha step of the tab's look.
    virtual void FadeStep(bool on);
};

class MainPlanetMenuCom : public MainMenuCom {
public:
    engine::Ref<engine::Image> fadeImage;
    engine::Ref<engine::Animator> animation;
    engine::Ref<engine::Animator> animator2;
    engine::Color unselectColor = engine::Color::white();
    engine::Ref<engine::Image> ballImage;
    engine::Ref<engine::Image> starImage;

    static constexpr float kSelectedStarAlpha = 163.0f / 255.0f;

protected:
    void FadeStep(bool on) override;
};
