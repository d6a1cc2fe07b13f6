#pragma once
// Colour indexes: a small integer selecting the colour key at that position of a gradient (the keys' times play
// no part); -1 means none, play uses 0 to 4. Every colour scheme, modifier and scene action asks here.
#include <optional>

#include "core/GradientType.h"
#include "engine/assets/Gradient.h"

class ColorIndex {
public:
    // The key colour (red, green, blue and alpha) at `index` of `gradient`; none for a missing gradient or an
    // index below 0 or not below the key count.
    static std::optional<engine::Color> KeyColor(const engine::Gradient* gradient, int index);
    static std::optional<engine::Color> KeyColor(const engine::Gradient& gradient, int index) {
        return KeyColor(&gradient, index);
    }
    // The colour settings asset's gradient for Gradient .. NewWeaponFare; nullptr for any other value or when
    // the asset is missing.
    static const engine::Gradient* SharedGradient(GradientType type);
    // A component's gradient in use: `own` refreshed from the settings asset unless `type` is Custom (the
    // authored one stays). Any other value outside 1 .. 5, or a missing asset, gives none (nullptr).
    static const engine::Gradient* Refresh(GradientType type, engine::Gradient& own);
};
