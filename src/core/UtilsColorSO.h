#pragma once
// The colour settings asset ("Setting/ColorSO"): five gradients whose colour keys the colour indexes select.
#include "core/GradientType.h"
#include "engine/assets/Gradient.h"
#include "engine/assets/ScriptableAsset.h"

class UtilsColorSO : public engine::ScriptableAsset {
public:
    engine::Gradient gradient;
    engine::Gradient highlightGradient;
    engine::Gradient sceneGradient;
    engine::Gradient weaponFareGradient;
    engine::Gradient newWeaponFareGradient;

    // The gradient for Gradient .. NewWeaponFare, in field order; nullptr for any other value.
    const engine::Gradient* GetGradient(GradientType type) const;

    void Read(engine::JsonReader& r) override;
};
