/*
 * Copies one scenery's authored look into the global render settings and steers its renderers,
 * colours, scene actions and particle counts. Enabling the object sets its renderers from the mute
 * switch, while DataApplication is a separate call that must be repeated whenever another scenery
 * has overwritten the shared settings. Colour changes run through PlaySceneAction, which
 * InitSceneColor also uses for its initial play. A second component thins a prop group by depth,
 * once, at its start.
 */
#include "track/SceneMonoData.h"

#include <algorithm>

#include "core/DataExtension.h"
#include "core/Utils.h"
#include "data/DataManager.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "player/ITwoState.h"
#include "track/ModifyColor.h"
#include "track/SceneAction.h"
#include "track/UVMoveOnce.h"

namespace {
// The developer switch that turns the sceneries' renderers, fog and star pickups off.
bool SceneryMuted() { return DataManager::LvMuConst() == 1; }
}  // namespace

void SceneMonoData::DataApplication() {
    engine::RenderSettingsValues& rs = engine::RenderSettings::current();
    rs.skybox = m_SkyboxMat;
    rs.subtractiveShadowColor = m_ShadowColor;
    rs.ambientMode = m_LightSource;
    rs.ambientIntensity = m_ambientIntensityMutiplier;
    rs.ambientGroundColor = m_GrpimdColor;
    rs.ambientEquatorColor = m_EqiatprColor;
    rs.ambientSkyColor = m_SkyColor;
    rs.ambientLight = m_AmbientColor;
    rs.reflectionIntensity = m_reflectionIntensityMutiplier;
    rs.reflectionBounces = m_reflectionBonces;
    rs.defaultReflectionResolution = m_defaultReflectionResolution;
    rs.customReflection = m_CubeMap;
    rs.fog = m_Fog && !SceneryMuted();
    rs.fogColor = m_FogColor;
    rs.fogMode = m_FogMode;
    rs.fogDensity = m_FogDensity;
    rs.fogStartDistance = m_FogStart;
    rs.fogEndDistance = m_FogEnd;
    rs.haloStrength = m_HaloStrength;
    rs.flareFadeSpeed = m_FlareFadeSpeed;
    rs.flareStrength = m_FlareStrength;
    // Only the first light found is aimed, inactive ones included; its mask keeps layers 0 to 30
    // except UIObject3D.
    if (auto* light = GetComponentInChildren<engine::Light>(true))
        light->SetCullingMask(0x7FFFFFFF & ~engine::LayerMask::Bit(engine::LayerMask::NameToLayer("UIObject3D")));
}

void SceneMonoData::OnEnable() {
    // The renderers are gathered once, inactive children included, so one added later is not
    // switched here. The mute switch is read again at each enabling, so a scenery taken back from
    // a pool follows its present value.
    if (!_renderersGathered) {
        _renderersGathered = true;
        for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true)) _renderers.emplace_back(r);
    }
    const bool on = !SceneryMuted();
    for (auto& r : _renderers)
        if (r) r->SetEnabled(on);
}

void SceneMonoData::InitSceneColor(int index) {
    colorIndex = index;
    for (ModifyUVColor* uv : GetComponentsInChildren<ModifyUVColor>(true)) uv->ModifyColor(index, -1);
    // Passing true keeps the one-shot mover out of the initial colouring, even with useMoveOnce
    // set.
    PlaySceneAction(index, true);
    ModifyParticleCount();
}

void SceneMonoData::PlayerMoveOnce(int index) {
    if (UVMoveOnceBase* mover = m_MoverOnce.get()) mover->JustDoIt(0.5f, index);
}

void SceneMonoData::PlaySceneAction(int index, bool isInit) {
    colorIndex = index;
    for (auto& action : m_SceneActions)
        if (SceneAction* a = action.get()) a->JustDoIt(isInit, index);
    if (useMoveOnce && !isInit) PlayerMoveOnce(index);
}

void SceneMonoData::ModifyParticleCount() {
    const int tier = Utils::GetPhoneLevel();
    if (tier >= 3) return;
    const float factor = tier == 1 ? 0.03f : 0.15f;
    for (engine::ParticleSystem* ps : GetComponentsInChildren<engine::ParticleSystem>(true)) {
        // try_emplace stores the maximum only the first time a system is seen, so repeated calls
        // scale the authored count and not an already thinned one. With 100 particles, tier 2
        // gives 15 on every call, and tier 1 gives 3.
        auto [it, added] = particleCountCache.try_emplace(ps->GetInstanceID(), ps->maxParticles());
        ps->SetMaxParticles(DataExtension::RoundToInt(static_cast<float>(it->second) * factor));
    }
}

ITwoState* SceneMonoData::Toggle() const {
    engine::GameObject* holder = blackHoleToggle.get();
    return holder ? holder->GetComponent<ITwoState>() : nullptr;
}

void SceneMonoData::SetBlackHoleScene(bool state) {
    if (ITwoState* toggle = Toggle()) toggle->SetIsAtive(state);
}

void LowPhoneGO::Start() {
    const int tier = std::clamp(Utils::GetPhoneLevel(), 1, 3);
    std::vector<engine::Transform*> props = transform()->children();
    // Child order need not follow depth, so the props are sorted by world z first; the stable sort
    // keeps child order among equal depths.
    std::stable_sort(props.begin(), props.end(), [](engine::Transform* a, engine::Transform* b) {
        return a->position().z < b->position().z;
    });
    // The clamp holds n between 1 and 3, so the modulus below never divides by zero. Tier 1 gives
    // n = 3 and keeps props 0, 3, 6; tier 3 gives n = 1 and keeps them all.
    const size_t n = static_cast<size_t>(4 - tier);
    for (size_t k = 0; k < props.size(); ++k) props[k]->gameObject()->SetActive(k % n == 0);
}
