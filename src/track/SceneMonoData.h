#pragma once
// SceneMonoData: the component on a scenery template's root. It applies the scenery's render settings when
// the scenery becomes current, recolours its UV colour modifiers and scene actions, plays its one-shot mover,
// switches its tunnel toggle and thins its particles on weaker phones.
//
// LowPhoneGO: on a prop group of a scenery; on weaker phones it keeps every second (tier 2) or third (tier 1)
// child, counted in depth (world z) order, and hides the rest.
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

class ITwoState;
class SceneAction;
class UVMoveOnceBase;

class SceneMonoData : public engine::Behaviour {
public:
    engine::MaterialPtr m_SkyboxMat;
    engine::Color m_ShadowColor{0.42f, 0.478f, 0.627f, 1.0f};
    engine::AmbientMode m_LightSource = engine::AmbientMode::Skybox;
    float m_ambientIntensityMutiplier = 1;
    engine::Color m_SkyColor{0.212f, 0.227f, 0.259f, 1.0f};
    engine::Color m_EqiatprColor{0.114f, 0.125f, 0.133f, 1.0f};
    engine::Color m_GrpimdColor{0.047f, 0.043f, 0.035f, 1.0f};
    engine::Color m_AmbientColor{0.212f, 0.227f, 0.259f, 1.0f};
    engine::DefaultReflectionMode m_ReflectionSource = engine::DefaultReflectionMode::Skybox;  // not applied
    std::shared_ptr<engine::Texture2D> m_CubeMap;
    float m_reflectionIntensityMutiplier = 1;
    int m_reflectionBonces = 1;
    int m_defaultReflectionResolution = 128;
    bool m_Fog = false;
    engine::Color m_FogColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::FogMode m_FogMode = engine::FogMode::Linear;
    float m_FogStart = 0;
    float m_FogEnd = 300;
    float m_FogDensity = 0.01f;
    float m_HaloStrength = 0.5f;
    float m_FlareFadeSpeed = 3;
    float m_FlareStrength = 1;
    engine::Ref<UVMoveOnceBase> m_MoverOnce;
    std::vector<engine::Ref<SceneAction>> m_SceneActions;
    bool useMoveOnce = true;
    // The object holding the tunnel toggle (a two-state component).
    engine::Ref<engine::GameObject> blackHoleToggle;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    int colorIndex = 0;
    // Particle system instance id -> its authored maximum particle count.
    std::map<int, int> particleCountCache;

    // Writes the scenery's look into the global render settings and aims its light.
    void DataApplication();
    // Every UV colour modifier at once, then the scene actions as initial plays, then the particle thinning.
    void InitSceneColor(int index);
    void PlayerMoveOnce(int index);
    // Plays every scene action; a plain play (not isInit) also plays the one-shot mover when `useMoveOnce`.
    void PlaySceneAction(int index, bool isInit);
    void ModifyParticleCount();
    void SetBlackHoleScene(bool state);
    void InitColorTest() { InitSceneColor(colorIndex); }
    ITwoState* Toggle() const;

protected:
    void OnEnable() override;

private:
    bool _renderersGathered = false;
};

class LowPhoneGO : public engine::Behaviour {
protected:
    void Start() override;
};
