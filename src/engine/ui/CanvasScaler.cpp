/*
 * Turns the screen's size or dpi into one factor and hands it to the root canvas on the same
 * object.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 r) {
    constexpr float kMin = 1e-5f;
    mReference = {std::max(r.x, kMin), std::max(r.y, kMin)};
}

float CanvasScaler::ScaleFor(Vector2 screen, float dpi) const {
    switch (mScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return mScaleFactor;
        case ScaleMode::ConstantPhysicalSize:
            return (dpi > 0.0f ? dpi : mFallbackDpi) / mSpriteDpi;
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    // An empty screen has no usable ratio, and the logarithms below need positive ones.
    if (screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    const float byWidth = screen.x / mReference.x;
    const float byHeight = screen.y / mReference.y;
    switch (mMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float logW = std::log2(byWidth);
    const float logH = std::log2(byHeight);
    // A 1600 x 600 screen against 800 x 600 has ratios 2 and 1, logs 1 and 0; a match of 0.5 gives
    // 2^0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * mMatch);
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    // The layout of a world canvas does not use the factor, so it is left alone.
    if (canvas->renderMode() == RenderMode::WorldSpace) return;
    canvas->SetScaleFactor(ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                                    Screen::dpi()));
}

}  // namespace engine
