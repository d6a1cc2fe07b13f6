#pragma once
// CanvasScaler: sets the scale factor of the root canvas on its object.
//  - ConstantPixelSize: `scaleFactor` as set.
//  - ScaleWithScreenSize: the screen against `referenceResolution`. MatchWidthOrHeight blends the width
//    and height ratios in log space by `matchWidthOrHeight` (0 = by width, 1 = by height), so a blend of 0.5
//    on a screen twice as wide and half as high gives 1; Expand takes the smaller ratio, Shrink the larger.
//  - ConstantPhysicalSize: screen dpi over `defaultSpriteDPI` (`fallbackScreenDPI` when the dpi is unknown).
// The canvas asks its scaler at each layout (Canvas::ForceUpdateCanvases).
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return mScaleMode; }
    void SetUiScaleMode(ScaleMode m) { mScaleMode = m; }
    Vector2 referenceResolution() const { return mReference; }
    // Sides below 1e-5 are raised to it (no division by zero).
    void SetReferenceResolution(Vector2 r);
    ScreenMatchMode screenMatchMode() const { return mMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode m) { mMatchMode = m; }
    float matchWidthOrHeight() const { return mMatch; }
    // Clamped to 0 .. 1.
    void SetMatchWidthOrHeight(float m) { mMatch = Mathf::Clamp01(m); }
    float scaleFactor() const { return mScaleFactor; }
    void SetScaleFactor(float f) { mScaleFactor = f > 0.01f ? f : 0.01f; }
    float referencePixelsPerUnit() const { return mReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float v) { mReferencePixelsPerUnit = v; }
    float fallbackScreenDPI() const { return mFallbackDpi; }
    void SetFallbackScreenDPI(float v) { mFallbackDpi = v; }
    float defaultSpriteDPI() const { return mSpriteDpi; }
    void SetDefaultSpriteDPI(float v) { mSpriteDpi = v > 1.0f ? v : 1.0f; }

    // The factor for a screen of `screen` pixels at `dpi` under these settings.
    float ScaleFor(Vector2 screen, float dpi) const;
    // Applies the factor for the current screen to the canvas on this object.
    void Handle();

protected:
    void OnEnable() override { Handle(); }

private:
    ScaleMode mScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 mReference{800.0f, 600.0f};
    ScreenMatchMode mMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float mMatch = 0.0f;
    float mScaleFactor = 1.0f;
    float mReferencePixelsPerUnit = 100.0f;
    float mFallbackDpi = 96.0f;
    float mSpriteDpi = 96.0f;
};

}  // namespace engine
