/*
 * Looks colours up by key position, in the shared gradient asset or in a component's own copy of
 * it.
 */
#include "track/ColorIndex.h"

#include "core/Utils.h"
#include "core/UtilsColorSO.h"

std::optional<engine::Color> ColorIndex::KeyColor(const engine::Gradient* gradient, int index) {
    if (!gradient || index < 0) return std::nullopt;
    const auto& keys = gradient->colorKeys();
    if (static_cast<size_t>(index) >= keys.size()) return std::nullopt;
    return keys[static_cast<size_t>(index)].color;
}

const engine::Gradient* ColorIndex::SharedGradient(GradientType type) {
    auto asset = Utils::ColorTools();
    return asset ? asset->GetGradient(type) : nullptr;
}

const engine::Gradient* ColorIndex::Refresh(GradientType type, engine::Gradient& own) {
    if (type == GradientType::Custom) return &own;
    const engine::Gradient* shared = SharedGradient(type);
    // Without a shared gradient, own keeps its earlier keys and the caller gets null rather than
    // those.
    if (!shared) return nullptr;
    own = *shared;
    return &own;
}
