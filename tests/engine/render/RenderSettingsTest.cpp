/*
 * Tests fog, quality levels and light culling. Fog and quality are global state reached through
 * static calls, so a test changes them in place and Engine::Reset brings the defaults back. The
 * light test builds a layer mask and moves one object from layer to layer against it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Loop.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "support/TestSupport.h"

namespace e = engine;

class RenderSettings : public testsupport::EngineTest {};

TEST_F(RenderSettings, FogFollowsItsModeAndResetPutsTheDefaultsBack) {
    auto& s = e::RenderSettings::current();
    // The factor is the share left clear of fog: 1 is no fog, 0 is fully fogged.
    EXPECT_FLOAT_EQ(s.FogFactor(100), 1.0f);  // fog off
    s.fog = true;
    s.fogStartDistance = 10;
    s.fogEndDistance = 30;
    s.fogDensity = 0.1f;
    struct Row {
        e::FogMode mode;
        float distance;
        float factor;
    };
    // Linear gives (30 - 20) / (30 - 10) = 0.5 at 20, held at 1 before the start and at 0 past the
    // end. Exponential at 10 is exp(-0.1 * 10); squared at 20 is exp(-(0.1 * 20)^2) = exp(-4).
    const Row rows[] = {
        {e::FogMode::Linear, 5, 1},      {e::FogMode::Linear, 20, 0.5f},
        {e::FogMode::Linear, 40, 0},     {e::FogMode::Exponential, 10, std::exp(-1.0f)},
        {e::FogMode::ExponentialSquared, 10, std::exp(-1.0f)}, {e::FogMode::ExponentialSquared, 20, std::exp(-4.0f)},
    };
    for (const Row& r : rows) {
        s.fogMode = r.mode;
        EXPECT_NEAR(s.FogFactor(r.distance), r.factor, 1e-5) << int(r.mode) << " at " << r.distance;
    }
    s.fogMode = e::FogMode::Linear;
    // Equal distances would make the linear formula divide by zero. The checks stand on either
    // side of 30 and leave 30 itself open.
    s.fogStartDistance = s.fogEndDistance = 30;  // no span: a wall of fog
    EXPECT_FLOAT_EQ(s.FogFactor(29), 1.0f);
    EXPECT_FLOAT_EQ(s.FogFactor(31), 0.0f);

    s.ambientMode = e::AmbientMode::Flat;
    s.skybox = std::make_shared<e::Material>("Skybox/Gradient");
    // Level 9 is past the end and is brought down to 5, the highest. The flag passed here is what
    // lastChangeWasExpensive reports.
    e::QualitySettings::SetQualityLevel(9, true);
    e::QualitySettings::SetAntiAliasing(0);
    EXPECT_EQ(e::QualitySettings::GetQualityLevel(), 5);
    EXPECT_TRUE(e::QualitySettings::lastChangeWasExpensive());
    e::Engine::Reset();
    // Asks current() again instead of using `s`, so the checks hold whether the reset rewrites the
    // settings object or replaces it.
    EXPECT_FALSE(e::RenderSettings::current().fog);
    EXPECT_EQ(e::RenderSettings::current().ambientMode, e::AmbientMode::Skybox);
    EXPECT_FALSE(e::RenderSettings::current().skybox);
    EXPECT_FLOAT_EQ(e::RenderSettings::current().haloStrength, 0.5f);
    EXPECT_EQ(e::QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(e::QualitySettings::antiAliasing(), 2);
}

class QualitySettings : public testsupport::EngineTest {};

TEST_F(QualitySettings, AntiAliasingTakesTheSampleCountsThereAre) {
    // A request goes down to the nearest of 0, 2, 4 and 8: 3 gives 2 and 7 gives 4. Negative
    // counts give 0, and anything above 8 gives 8.
    const std::pair<int, int> rows[] = {{-3, 0}, {0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 4}, {7, 4}, {8, 8}, {16, 8}};
    for (auto [asked, got] : rows) {
        e::QualitySettings::SetAntiAliasing(asked);
        EXPECT_EQ(e::QualitySettings::antiAliasing(), got) << asked;
    }
    EXPECT_EQ(e::QualitySettings::names().size(), size_t(e::QualitySettings::kLevelCount));
    e::QualitySettings::SetQualityLevel(-1, false);
    EXPECT_EQ(e::QualitySettings::GetQualityLevel(), 0);
    EXPECT_FALSE(e::QualitySettings::lastChangeWasExpensive());
}

class Light : public testsupport::EngineTest {};

TEST_F(Light, TheSceneryMaskLightsEverythingButTheInterfacesModels) {
    auto* light = e::GameObject::Create("sun")->AddComponent<e::Light>();
    // 0x7FFFFFFF sets bits 0 to 30, and the second term clears the one for UIObject3D.
    light->SetCullingMask(0x7FFFFFFF & ~e::LayerMask::Bit(e::LayerMask::NameToLayer("UIObject3D")));
    e::GameObject* model = e::GameObject::Create("model");
    for (int layer : {0, 5, 8, 10, 30}) {
        model->SetLayer(layer);
        EXPECT_TRUE(light->Lights(*model)) << layer;
    }
    // The mask was built from the layer's name and this uses the constant, so the check also fails
    // if the two disagree.
    model->SetLayer(e::LayerMask::kUIObject3D);
    EXPECT_FALSE(light->Lights(*model));
    model->SetLayer(31);
    EXPECT_FALSE(light->Lights(*model));  // the top bit is not among the 31 low ones
}
