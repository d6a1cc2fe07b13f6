#pragma once
// UIGradient2: a background drawn as a raw image whose material blends three colours from top to bottom
// ("_TopColor", "_MiddleColor", "_BottomColor"). The colours come from the current theme's background gradient
// (ThemeManager::GetBackTheme at GlobalFunc::currentTheme, colour keys 0, 1 and 2), set at once or stepped
// towards over a time. A stepping runs only while its page is `tweenId`; a later page change stops the older
// ones at their next step.
#include <memory>

#include "engine/assets/Gradient.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

class UIGradient2 : public engine::Behaviour {
public:
    engine::Gradient _gradient = DefaultGradient();
    engine::MaterialPtr _material;
    engine::Color currentTopColor{0, 0, 0, 0};
    engine::Color currentMidColor{0, 0, 0, 0};
    engine::Color currentBotColor{0, 0, 0, 0};
    static inline int tweenId = 0;

    static constexpr int kSteps = 10;

    // Takes the three colours of the current theme's background and shows them; the argument is not read.
    void ApplyColor(const engine::Gradient& unused = {});
    // Shows these colours; the current colours stay.
    void SetColor(engine::Color top, engine::Color middle, engine::Color bottom);
    engine::Color GetColorTop();
    engine::Color GetColorBot();
    // Shows the current colours again at alpha 1.
    void Resume();
    // Steps the shown colours to the theme's in 10 steps over `time` seconds while `page` is tweenId.
    void TweenBackColor(int page, float time);
    engine::Routine TweenColor(int page, float duration, int steps);
    // Lowers the current colours' alpha to 0 in 10 steps over `time` seconds.
    void Fade(float time);
    engine::Routine FadeColor(float duration, int steps);

    // The three colour keys of the current theme's background; false without one of at least three keys.
    static bool ThemeColors(engine::Color& top, engine::Color& middle, engine::Color& bottom);

private:
    static engine::Gradient DefaultGradient();
    // The raw image's material, taken the first time it is needed (one of its own when the image has none).
    engine::Material* Mat();
    void ShowCurrent();
};
