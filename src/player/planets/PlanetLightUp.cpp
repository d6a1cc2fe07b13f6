// The light-up of the planet in close-up: the fill, the pulses, the outline tracing and the hand-over to the
// map's camera return.
#include <cmath>

#include "core/TransformExtension.h"
#include "data/DataManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "player/planets/PlanetManager.h"

using engine::Color;
using engine::GameObject;
using engine::ObjectPool;
using engine::Tween;
using engine::Vector3;

namespace {

// A missing template is logged and comes back as null. The spawns below test their template first,
// so a lost asset costs only its own effect.
std::shared_ptr<engine::GameObjectTemplate> LoadTemplate(const char* path, int copies) {
    auto original = engine::Resources::Load<engine::GameObjectTemplate>(path);
    if (!original) {
        engine::Log::Error(std::string("PlanetManager: the effect template '") + path + "' is missing");
        return nullptr;
    }
    ObjectPool::CreatePool(original, copies);
    return original;
}

// Clears the caller's handle as well, because a recycled object can be spawned again elsewhere and
// a kept handle would go on moving it. An empty handle is accepted.
void Recycle(engine::Ref<GameObject>& spark) {
    if (GameObject* go = spark.get()) ObjectPool::Recycle(go);
    spark.Reset();
}

}  // namespace

void PlanetManager::LoadEffect() {
    if (!lightMat) lightMat = engine::Resources::Load<engine::Material>(kLightMaterialPath);
    if (!lightMat) engine::Log::Error(std::string("PlanetManager: the light material '") + kLightMaterialPath +
                                      "' is missing");
    lightUpEffect = LoadTemplate(kLightUpEffectPath, 1);
    planetEffect = LoadTemplate(kPlanetEffectPath, 1);
    // Two copies, because LightUp spawns both sparks at once.
    progressEffect = LoadTemplate(kProgressEffectPath, 2);
}

// Continues from what ShowPlanet left: curPlanet is set and its renderers carry lightMat with
// _Thore at 0, so the fill runs from 0 to 1. Fill, pulses, sparks and the dimming of the light all
// last planetLightTime; the delayed calls at the end take over from there.
void PlanetManager::LightUp() {
    Planet* planet = curPlanet.get();
    if (!planet || !lightMat) {
        engine::Log::Error("PlanetManager: LightUp needs a planet in close-up");
        return;
    }
    // Replaces the scene's value, since the length follows the pulse count: 8 pulses give 1.6
    // seconds. Everything below reads it, so it comes first.
    planetLightTime = GetLightUpDelay();
    // SetPlanetBlack left _MinY at -100 times animSize. With animSize 2 the range shrinks from
    // -200..2 to -2..2 for the fill.
    lightMat->SetFloat("_MinY", -planet->animSize);
    engine::MaterialPtr material = lightMat;
    Tween::To([material] { return material->GetFloat("_Thore"); },
              [material](float v) { material->SetFloat("_Thore", v); }, 1.0f, planetLightTime)
        .SetEase(engine::Ease::Linear)
        .SetTarget(static_cast<const void*>(material.get()))
        .SetLink(gameObject());

    mLightUpRenderers.clear();
    for (engine::Renderer* r : planet->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        mLightUpRenderers.emplace_back(r);

    // A pulse is two yoyo legs, out and back. For 8 pulses in 1.6 seconds a leg lasts 1.6 / 8 x
    // 0.5 = 0.1 seconds, and 16 legs fill the time. The even count ends the planet at its starting
    // scale.
    const int pulses = planetScaleTimes;
    if (pulses > 0) {
        engine::DOScale(planet->transform(), DataManager::LightScale(),
                        planetLightTime / static_cast<float>(pulses) * 0.5f)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(pulses * 2, engine::LoopType::Yoyo)
            .SetLink(gameObject());
    }

    startTime = 0.0f;
    startMove = true;
    if (progressEffect) {
        moveTarget1 = ObjectPool::Spawn(progressEffect);
        moveTarget2 = ObjectPool::Spawn(progressEffect);
    }
    // PlaceSparks keeps the first spark on the camera's right and the second on its left, so these
    // opposite directions turn both towards the planet's axis.
    const Vector3 right = cam ? cam->transform()->right() : Vector3::right();
    const float size = planet->size;
    if (moveTarget1) {
        TransformExtension::SetForward(moveTarget1->transform(), right * -1.0f);
        moveTarget1->transform()->SetLocalScale({size, size, size});
    }
    if (moveTarget2) {
        TransformExtension::SetForward(moveTarget2->transform(), right);
        moveTarget2->transform()->SetLocalScale({size, size, size});
    }
    PlaceSparks();

    if (engine::Light* light = singleLight.get()) {
        engine::Ref<engine::Light> lightRef(light);
        Tween::To([lightRef] { return lightRef ? lightRef->intensity() : 0.0f; },
                  [lightRef](float v) {
                      if (lightRef) lightRef->SetIntensity(v);
                  },
                  0.0f, planetLightTime)
            .SetEase(engine::Ease::Linear)
            .SetTarget(light)
            .SetLink(gameObject())
            .OnComplete([lightRef] {
                if (lightRef) lightRef->gameObject()->SetActive(false);
            });
    }

    // The camera return waits lightEffectTime longer than the other two, which is the time the
    // glow needs to fade in. With 8 pulses and the default 0.5 the calls come at 1.6 and 2.1
    // seconds.
    Tween::DelayedCall(planetLightTime, [this] { LightUpLit(); }).SetLink(gameObject());
    Tween::DelayedCall(planetLightTime, [this] { LightUpParticles(); }).SetLink(gameObject());
    Tween::DelayedCall(planetLightTime + lightEffectTime, [this] { CamMoveToNormal(); }).SetLink(gameObject());
}

void PlanetManager::LightUpLit() {
    for (const engine::Ref<engine::Renderer>& r : mLightUpRenderers)
        if (r) r->SetSharedMaterial(planetLight);
    Planet* planet = curPlanet.get();
    if (!planet || !lightUpEffect) return;
    GameObject* burst = ObjectPool::Spawn(lightUpEffect);
    if (!burst) return;
    const float scale = 2.0f * planet->size;
    burst->transform()->SetPosition(planet->transform()->position());
    burst->transform()->SetLocalScale({scale, scale, scale});
    if (auto* particles = burst->GetComponentInChildren<engine::ParticleSystem>()) particles->Play(true);
}

void PlanetManager::LightUpParticles() {
    Planet* planet = curPlanet.get();
    if (!planet || !planetEffect) return;
    GameObject* glow = ObjectPool::Spawn(planetEffect, planet->transform()->parent());
    if (!glow) return;
    const float size = planet->size;
    glow->transform()->SetPosition(planet->transform()->position());
    glow->transform()->SetLocalScale({size, size, size});
    for (engine::ParticleSystem* ps : glow->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        auto* renderer = ps->gameObject()->GetComponent<engine::Renderer>();
        engine::MaterialPtr m = renderer ? renderer->material() : nullptr;
        if (!m) continue;
        // Read before the alpha is cleared, because this is also the colour the fade ends on: an
        // alpha of 0.5 drops to 0 and climbs back to 0.5.
        const Color tint = m->GetColor("_TintColor");
        Color clear = tint;
        clear.a = 0.0f;
        m->SetColor("_TintColor", clear);
        engine::DOColor(m, tint, lightEffectTime, "_TintColor").SetEase(lightEffectEase).SetLink(gameObject());
    }
}

void PlanetManager::Update() {
    if (startMove) TraceOutline(engine::Time::deltaTime());
}

void PlanetManager::TraceOutline(float deltaTime) {
    startTime += deltaTime;
    PlaceSparks();
    if (startTime >= planetLightTime) {
        Recycle(moveTarget1);
        Recycle(moveTarget2);
        startMove = false;
    }
}

void PlanetManager::PlaceSparks() {
    Planet* planet = curPlanet.get();
    if (!planet || planetLightTime <= 0.0f) return;
    const float a = planet->size;
    // The height runs evenly from -a to a. With a radius of 2, a quarter of the time gives y = -1
    // and r = 1.73, half of it y = 0 and the full width r = 2.
    const float y = startTime / planetLightTime * 2.0f * a - a;
    // The last step usually overshoots the time, which puts y just above a and makes the
    // difference negative. The absolute value keeps the root a number, so the sparks end close to
    // the top.
    const float r = std::sqrt(std::fabs(a * a - y * y));
    const Vector3 right = cam ? cam->transform()->right() : Vector3::right();
    const Vector3 centre = planet->transform()->position() + Vector3{0.0f, y, 0.0f};
    if (moveTarget1) moveTarget1->transform()->SetPosition(centre + right * r);
    if (moveTarget2) moveTarget2->transform()->SetPosition(centre - right * r);
}
