#pragma once
// RenderSettings: the scene-wide look every camera draws with (sky, ambient light, reflections, fog, halos and
// flares). A scenery applies its own when it becomes current; Engine::Reset puts these defaults back.
//
//   RenderSettings::current().fog = true;
//
// QualitySettings: the quality level (0 "Very Low" to 5 "Ultra"), multisample anti-aliasing (0, 2, 4 or 8
// samples) and the number of lights drawn per pixel on an object (a scene with two lights that matter raises
// it while it lives; the drawn backend lights each object with its first light whatever the count).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

class Texture2D;

enum class AmbientMode { Skybox, Trilight, Flat, Custom };
enum class DefaultReflectionMode { Skybox, Custom };
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct RenderSettingsValues {
    MaterialPtr skybox;
    Color subtractiveShadowColor{0.42f, 0.478f, 0.627f, 1.0f};

    AmbientMode ambientMode = AmbientMode::Skybox;
    float ambientIntensity = 1.0f;
    Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
    Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
    Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
    // The one ambient colour of the Flat mode.
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};

    DefaultReflectionMode defaultReflectionMode = DefaultReflectionMode::Skybox;
    std::shared_ptr<Texture2D> customReflection;
    float reflectionIntensity = 1.0f;
    int reflectionBounces = 1;
    int defaultReflectionResolution = 128;

    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;

    float haloStrength = 0.5f;
    float flareFadeSpeed = 3.0f;
    float flareStrength = 1.0f;

    // The fog factor at a distance from the camera: 1 no fog, 0 all fog (1 with fog off).
    float FogFactor(float distance) const;
};

class RenderSettings {
public:
    static RenderSettingsValues& current();
    static void Reset();
};

class QualitySettings {
public:
    static constexpr int kLevelCount = 6;
    static const std::vector<std::string>& names();
    static int GetQualityLevel();
    // Levels outside 0..5 are clamped. `applyExpensiveChanges` is recorded for the drawing backend (switching
    // anti-aliasing rebuilds its targets).
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static bool lastChangeWasExpensive();

    static int antiAliasing();
    // 0 (off), 2, 4 or 8; another count takes the largest of those not above it.
    static void SetAntiAliasing(int samples);

    // Lights drawn per pixel, 0 or more (a negative count is taken as 0); 1 after Reset.
    static int pixelLightCount();
    static void SetPixelLightCount(int count);

    static void Reset();
};

}  // namespace engine
