#pragma once
// Gradient: a colour ramp over 0 .. 1 made of colour keys and alpha keys (at most eight of each, kept in time
// order). Blend mode interpolates between neighbouring keys; Fixed mode holds each key's value up to its time.
// A new gradient runs from opaque white to opaque white.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0;
    bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    bool operator==(const GradientAlphaKey&) const = default;
};

enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    Gradient();

    const std::vector<GradientColorKey>& colorKeys() const { return mColorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return mAlphaKeys; }
    // Sorts the keys by time and keeps the first eight of each; an empty list keeps one default key.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    GradientMode mode() const { return mMode; }
    void SetMode(GradientMode mode) { mMode = mode; }

    // The colour at `time` (clamped to 0 .. 1), alpha from the alpha keys.
    Color Evaluate(float time) const;

    static constexpr size_t kMaxKeys = 8;

private:
    std::vector<GradientColorKey> mColorKeys;
    std::vector<GradientAlphaKey> mAlphaKeys;
    GradientMode mMode = GradientMode::Blend;
};

// A gradient in setting assets and templates:
//   {"mode": "Blend" | "Fixed",
//    "colorKeys": [{"color": "#FF595B", "time": 0}, ...],
//    "alphaKeys": [{"alpha": 1, "time": 0}, ...]}
// "mode" and "alphaKeys" may be left out (Blend, opaque); "colorKeys" is required.
bool FromJson(const nlohmann::json& j, Gradient& out, std::string& error);

}  // namespace engine
