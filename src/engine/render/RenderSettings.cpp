/*
 * Keeps the scene look and the quality values in file-level globals that the static accessors read
 * and write, and works out how much fog covers a given distance. The two groups reset separately.
 */
#include "engine/render/RenderSettings.h"

#include <cmath>

#include "engine/assets/Texture2D.h"

namespace engine {
namespace {

RenderSettingsValues gSettings;
// These start values are repeated in QualitySettings::Reset; change both together.
int gLevel = 2;
bool gExpensive = false;
int gAntiAliasing = 2;
int gPixelLights = 1;

}  // namespace

float RenderSettingsValues::FogFactor(float distance) const {
    if (!fog) return 1.0f;
    switch (fogMode) {
        case FogMode::Linear: {
            float span = fogEndDistance - fogStartDistance;
            // An empty or reversed range would divide by zero or flip the ramp, so it becomes a
            // hard step at the end distance.
            if (span <= 0.0f) return distance < fogEndDistance ? 1.0f : 0.0f;
            // From 0 to 300, a distance of 75 gives (300 - 75) / 300 = 0.75.
            return Mathf::Clamp01((fogEndDistance - distance) / span);
        }
        case FogMode::Exponential:
            return Mathf::Clamp01(std::exp(-fogDensity * distance));
        case FogMode::ExponentialSquared: {
            float d = fogDensity * distance;
            // Density 0.01 at distance 50 gives d = 0.5 and about 0.78; Exponential gives about
            // 0.61 there.
            return Mathf::Clamp01(std::exp(-d * d));
        }
    }
    return 1.0f;
}

RenderSettingsValues& RenderSettings::current() { return gSettings; }

// Assigns in place, so references from current() stay valid.
void RenderSettings::Reset() { gSettings = RenderSettingsValues{}; }

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> kNames{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    return kNames;
}

int QualitySettings::GetQualityLevel() { return gLevel; }

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
    gLevel = Mathf::Clamp(level, 0, kLevelCount - 1);
    gExpensive = applyExpensiveChanges;
}

bool QualitySettings::lastChangeWasExpensive() { return gExpensive; }

int QualitySettings::antiAliasing() { return gAntiAliasing; }

void QualitySettings::SetAntiAliasing(int samples) {
    // Rounds down: 7 gives 4, 1 gives 0.
    gAntiAliasing = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
}

int QualitySettings::pixelLightCount() { return gPixelLights; }

void QualitySettings::SetPixelLightCount(int count) { gPixelLights = count < 0 ? 0 : count; }

void QualitySettings::Reset() {
    gPixelLights = 1;
    gLevel = 2;
    gExpensive = false;
    gAntiAliasing = 2;
}

}  // namespace engine
