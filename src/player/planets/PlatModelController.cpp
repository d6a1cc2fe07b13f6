/*
 * Builds planet models for windows from level rows, shows progress on them through the properties
 * of one shared light material, and animates that progress with two pooled sparks. Creating a
 * model yields a record, which callers hand back for progress, animation and removal.
 * SetUIPlantProgress has to come before RunAnimaPlanet: it puts the material on the renderers and
 * sets the value the animation starts from, and the animation does neither.
 */
#include "player/planets/PlatModelController.h"

#include <cmath>

#include "core/TransformExtension.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "data/tables/LevelManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "player/planets/Planet.h"
#include "player/planets/PlanetManager.h"

using engine::GameObject;
using engine::ObjectPool;
using engine::Tween;
using engine::Vector3;

namespace {

void PutSpark(const engine::Ref<GameObject>& spark, Vector3 at) {
    if (GameObject* go = spark.get()) go->transform()->SetPosition(at);
}

}  // namespace

void PlanetModelData::Del() {
    if (PlatModelController* controller = PlatModelController::Instance()) controller->Del(*this);
}

void PlatModelController::HookGuidReset() {
    // A static initialiser runs once per process, so the reset hook is added once however often
    // this is called. Without it each new number would add another hook.
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] { sCurrentGuid = 1; });
        return true;
    }();
    (void)hooked;
}

int PlatModelController::CreateGuid() {
    HookGuidReset();
    return sCurrentGuid++;
}

void PlatModelController::Awake() {
    MonoSingleton::Awake();
    HookGuidReset();
    progressEffect = engine::Resources::Load<engine::GameObjectTemplate>(kSparkPath);
    if (progressEffect) ObjectPool::CreatePool(progressEffect, 2);
    else engine::Log::Error(std::string("PlatModelController: the spark template '") + kSparkPath + "' is missing");
}

// A failed load leaves lightMat empty, so the next call tries again and logs again.
bool PlatModelController::EnsureLightMaterial() {
    if (!lightMat) lightMat = engine::Resources::Load<engine::Material>(PlanetManager::kLightMaterialPath);
    if (!lightMat)
        engine::Log::Error(std::string("PlatModelController: the light material '") +
                           PlanetManager::kLightMaterialPath + "' is missing");
    return static_cast<bool>(lightMat);
}

// Searches inactive children too, so a hidden model still gives its Planet. Null when the record
// has no model.
Planet* PlatModelController::PlanetOf(const PlanetModelData& data) {
    GameObject* model = data.obj.get();
    return model ? model->GetComponentInChildren<Planet>(true) : nullptr;
}

std::shared_ptr<PlanetModelData> PlatModelController::CreateUIPlant(engine::Transform* parent, int planetId,
                                                                     bool isMain) {
    auto data = std::make_shared<PlanetModelData>();
    data->id = planetId;
    data->guid = CreateGuid();
    // Listed before the checks below, so a record whose model could not be made is in the list as
    // well and stays there until Del. Callers get a record in either case.
    PlanetModels.push_back(data);

    const LevelData* row = LevelManager::Instance()->GetItem(planetId);
    if (!row) {
        engine::Log::Error("PlatModelController: planet " + std::to_string(planetId) + " has no level row");
        return data;
    }
    const std::string path = "Planet/" + row->PlanetPrefabName;
    auto original = engine::Resources::Load<engine::GameObjectTemplate>(path);
    if (!original) {
        engine::Log::Error("PlatModelController: planet " + std::to_string(planetId) + " has no model ('" + path +
                           "')");
        return data;
    }
    GameObject* model = engine::Object::Instantiate(original, parent);
    if (!model->GetComponentInChildren<Planet>(true)) {
        engine::Log::Error("PlatModelController: the model of planet " + std::to_string(planetId) + " ('" + path +
                           "') has no Planet");
        engine::Object::Destroy(model);
        return data;
    }
    engine::Transform* t = model->transform();
    if (!isMain) {
        // Just the height comes from the row; x and z stay as the template has them. The main pose
        // keeps the template's whole position.
        Vector3 p = t->localPosition();
        p.y = static_cast<float>(row->SettlePosY);
        t->SetLocalPosition(p);
    }
    const float scale = static_cast<float>(isMain ? row->MainScale : row->SettleScale);
    t->SetLocalScale(Vector3::one() * scale);
    t->SetLocalEulerAngles(isMain ? Vector3{static_cast<float>(row->MainRotateX), static_cast<float>(row->MainRotateY),
                                            static_cast<float>(row->MainRotateZ)}
                                  : Vector3{static_cast<float>(row->SettleRotateX),
                                            static_cast<float>(row->SettleRotateY),
                                            static_cast<float>(row->SettleRotateZ)});
    Util::ChangeChildrenLayer(t, engine::LayerMask::kUI);
    data->obj = model;
    return data;
}

void PlatModelController::SetUIPlantProgress(const PlanetModelData& data, float progress) {
    Planet* planet = PlanetOf(data);
    if (!planet || !EnsureLightMaterial()) return;
    const float g = 145.0f / 255.0f;
    // Half the height the progress covers, in world units: animSize 1.5 at a world scale of 2
    // gives 3, so the limits are -3 and 3 around _BaseY.
    const float half = planet->animSize * planet->transform()->lossyScale().y;
    lightMat->SetColor("_Color", engine::Color{g, g, g, 1.0f});
    lightMat->SetFloat("_Thore", progress);
    // Taken once: a planet that changes height afterwards needs another call, as the material does
    // not follow it.
    lightMat->SetFloat("_BaseY", planet->transform()->position().y);
    lightMat->SetFloat("_MaxY", half);
    // Exactly zero moves the lower limit far below the planet; RunAnimaPlanet puts -half back
    // before it animates.
    lightMat->SetFloat("_MinY", progress == 0.0f ? -100.0f : -half);
    // The renderers share the material itself, not copies, which is why animating lightMat later
    // shows on the model without touching the renderers again.
    for (engine::Renderer* r : planet->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        r->SetSharedMaterial(lightMat);
}

engine::Routine PlatModelController::RunAnimaPlanet(std::shared_ptr<PlanetModelData> data, float end, int times,
                                                    int addCount) {
    (void)addCount;
    // The record is held by value so that it outlives the wait at the end. Refusing times of 0
    // also protects the division by times further down.
    if (times <= 0 || !data) co_return;
    Planet* planet = PlanetOf(*data);
    const LevelData* row = LevelManager::Instance()->GetItem(data->id);
    if (!planet || !row || !EnsureLightMaterial()) co_return;

    if (progressEffect) {
        moveTarget1 = ObjectPool::Spawn(progressEffect);
        moveTarget2 = ObjectPool::Spawn(progressEffect);
    }
    // Radius of the circle the sparks follow, in world units. It comes from size, while the
    // material's limits come from animSize.
    const float s = planet->size * planet->transform()->lossyScale().y;
    for (const engine::Ref<GameObject>& spark : {moveTarget1, moveTarget2}) {
        if (!spark) continue;
        spark->transform()->SetLocalScale(Vector3::one() * s);
        SetLayer(spark->transform());
    }
    // Both sparks face inwards: the step below places the first on the +x side and the second on
    // the -x side.
    if (moveTarget1) TransformExtension::SetForward(moveTarget1->transform(), Vector3{-1, 0, 0});
    if (moveTarget2) TransformExtension::SetForward(moveTarget2->transform(), Vector3{1, 0, 0});

    // Undoes the -100 that a progress of zero leaves as the lower limit.
    lightMat->SetFloat("_MinY", -(planet->animSize * planet->transform()->lossyScale().y));
    const float start = lightMat->GetFloat("_Thore");
    const float duration = static_cast<float>(times) * 1.6f * 0.125f;

    // The sparks follow a value of their own; the step reads the planet, so the tween goes with the model.
    auto value = std::make_shared<float>(start);
    // A handle rather than a raw pointer, so the step can tell when the planet is gone.
    engine::Ref<Planet> planetRef(planet);
    Tween::To([value] { return *value; }, [value](float v) { *value = v; }, end, duration)
        .SetEase(engine::Ease::Linear)
        .SetLink(data->obj.get())
        .OnUpdate([this, value, planetRef, s] {
            Planet* p = planetRef.get();
            if (!p) return;
            // Maps progress 0 to 1 onto heights -s to s, and r is the half width of the circle
            // there. With s 2 and progress 0.25, y is -1 and r is the root of 3, about 1.73.
            // Progress outside 0 to 1 puts y beyond s; fabs then keeps the root from being taken
            // of a negative number.
            const float y = 2.0f * s * *value - s;
            const float r = std::sqrt(std::fabs(s * s - y * y));
            const Vector3 centre = p->transform()->position() + Vector3{0.0f, y, 0.0f};
            PutSpark(moveTarget1, centre + Vector3{r, 0.0f, 0.0f});
            PutSpark(moveTarget2, centre - Vector3{r, 0.0f, 0.0f});
        })
        .OnComplete([this] { RecycleEffect(); });

    // The lambdas hold their own pointer to the material, so it stays alive as long as the tween
    // does.
    engine::MaterialPtr material = lightMat;
    Tween::To([material] { return material->GetFloat("_Thore"); },
              [material](float v) { material->SetFloat("_Thore", v); }, end, duration)
        .SetEase(engine::Ease::Linear)
        .SetTarget(static_cast<const void*>(material.get()));

    // Each pulse is two legs, out and back. With times 3 the duration is 0.6 seconds, a leg lasts
    // 0.1 and there are 6 legs, so the pulsing ends together with the progress. The even number of
    // legs brings the model back to the scale it started from.
    engine::DOScale(data->obj->transform(), DataManager::LightScale() * static_cast<float>(row->SettleScale),
                    duration / static_cast<float>(times) * 0.5f)
        .SetEase(engine::Ease::InOutQuad)
        .SetLoops(times * 2, engine::LoopType::Yoyo)
        .SetLink(data->obj.get());

    // The tweens run on their own; this wait lets a caller continue once their time has passed.
    co_await engine::Seconds{duration};
}

void PlatModelController::RecycleEffect() {
    // Goes over pointers to the members so that Reset clears the members themselves. A second call
    // then finds nothing to recycle.
    for (engine::Ref<GameObject>* spark : {&moveTarget1, &moveTarget2}) {
        if (GameObject* go = spark->get()) ObjectPool::Recycle(go);
        spark->Reset();
    }
}

void PlatModelController::SetLayer(engine::Transform* t) {
    if (!t) return;
    Util::ChangeChildrenLayer(t, engine::LayerMask::kUI);
    for (engine::ParticleSystem* ps : t->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        if (auto* r = ps->gameObject()->GetComponent<engine::ParticleSystemRenderer>()) r->SetSortingOrder(kSparkOrder);
}

void PlatModelController::Del(PlanetModelData& data) {
    // The sparks go back whichever record is deleted, since the controller holds a single pair.
    RecycleEffect();
    if (GameObject* model = data.obj.get()) engine::Object::Destroy(model);
    data.obj.Reset();
    // Matched by address, as two records may carry the same planet id. This has to stay last: the
    // list may hold the final owner of data, and erasing it would then end the record's life.
    std::erase_if(PlanetModels, [&data](const std::shared_ptr<PlanetModelData>& d) { return d.get() == &data; });
}
