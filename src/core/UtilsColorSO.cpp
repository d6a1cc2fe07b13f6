/*
 * Maps a gradient type to the matching member and fills the members from JSON. The pointer
 * GetGradient returns points into this asset, so it must not be used after the asset is gone.
 */
#include "core/UtilsColorSO.h"

#include "engine/assets/JsonAsset.h"

const engine::Gradient* UtilsColorSO::GetGradient(GradientType type) const {
    switch (type) {
        case GradientType::Gradient: return &gradient;
        case GradientType::Highlight: return &highlightGradient;
        case GradientType::Scene: return &sceneGradient;
        case GradientType::WeaponFare: return &weaponFareGradient;
        case GradientType::NewWeaponFare: return &newWeaponFareGradient;
        default: return nullptr;
    }
}

void UtilsColorSO::Read(engine::JsonReader& r) {
    // These names are the keys of the stored asset; renaming one here breaks the match with
    // existing data.
    r.Field("gradient", gradient)
        .Field("highlightGradient", highlightGradient)
        .Field("sceneGradient", sceneGradient)
        .Field("weaponFareGradient", weaponFareGradient)
        .Field("newWeaponFareGradient", newWeaponFareGradient);
}
