/*
 * Maps layer numbers to names and mask bits. Mask tests go through Bit, which turns an invalid
 * layer into an empty mask, so such a layer is never contained.
 */
#include "engine/render/LayerMask.h"

#include <array>

#include "engine/core/Object.h"

namespace engine {
namespace {

// Filled at compile time; entries not set here stay empty.
constexpr std::array<std::string_view, LayerMask::kLayerCount> kNames = [] {
    std::array<std::string_view, LayerMask::kLayerCount> n{};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[LayerMask::kUI] = "UI";
    n[LayerMask::kGUI] = "GUI";
    n[LayerMask::kUIObject3D] = "UIObject3D";
    n[LayerMask::kDimmed] = "Dimmed";
    return n;
}();

}  // namespace

int LayerMask::Bit(int layer) {
    if (layer < 0 || layer >= kLayerCount) return 0;
    // The shift is unsigned so that layer 31 reaches the top bit, which makes the int negative.
    return static_cast<int>(1u << static_cast<unsigned>(layer));
}

bool LayerMask::Contains(int layer) const { return (mValue & Bit(layer)) != 0; }

int LayerMask::NameToLayer(std::string_view name) {
    // Without this, an empty name would match layer 3, the first unnamed one.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i) {
        if (kNames[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return std::string(kNames[static_cast<size_t>(layer)]);
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    // "Default" and "UI" give 1 | 32 = 33.
    for (const auto& n : names) mask |= Bit(NameToLayer(n));
    return mask;
}

bool LayerMask::Draws(int mask, const GameObject& object) { return LayerMask(mask).Contains(object.layer()); }

}  // namespace engine
