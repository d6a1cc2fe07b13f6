#include "player/planets/PlanetScene.h"

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "player/planets/Planet.h"
#include "player/planets/PlanetManager.h"
#include "player/planets/PlanetSceneStar.h"

namespace {

constexpr const char* kMapTemplate = "PlanetMap/PlanetMap";

// Where a tap close-up looks at a planet from, in planet radii: above and in front of it, facing it.
constexpr engine::Vector3 kCloseUpOffset{0.0f, 2.2f, -5.5f};
constexpr engine::Vector3 kCloseUpAngles{20.0f, 0.0f, 0.0f};

engine::Transform* FindPath(engine::Transform* from, const std::string& path) {
    return from ? from->Find(path) : nullptr;
}

// The drifting backdrop: dimmed copies of the planet models drift past beneath the map, between the system and
// the backdrop sheet (y -40), towards the camera, and re-enter at the far end (PlanetSceneStar). They are scenery
// only: no collider to catch a tap meant for the map, no close-up camera.
constexpr engine::Vector3 kDriftOrigin{0.0f, -24.0f, 20.0f};
constexpr float kDriftScale = 2.5f;

void BuildDriftingBackdrop(engine::Transform* map, const std::vector<std::string>& names) {
    engine::GameObject* drift = engine::GameObject::Create("DriftingPlanets", map);
    drift->transform()->SetLocalPosition(kDriftOrigin);
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto planetTemplate = engine::Resources::Load<engine::GameObjectTemplate>("Planet/" + names[i]);
        if (!planetTemplate) continue;
        engine::GameObject* planet = engine::Object::Instantiate(planetTemplate, drift->transform());
        planet->SetName("Drifting_" + names[i]);
        for (engine::Collider* c : planet->GetComponentsInChildren<engine::Collider>(true)) c->SetEnabled(false);
        for (engine::Camera* c : planet->GetComponentsInChildren<engine::Camera>(true))
            engine::Object::DestroyImmediate(c->gameObject());
        // Left and right of the map by turns, spread along the drift so one re-enters every second or so.
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        planet->transform()->SetLocalPosition(
            {side * (8.0f + 6.0f * static_cast<float>(i % 4)), 3.0f * static_cast<float>(i % 3),
             -10.0f + 13.0f * static_cast<float>(i)});
        planet->transform()->SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f} * kDriftScale);
    }
    // Added once its planets are in place: it finds and dims them as it wakes.
    drift->AddComponent<PlanetSceneStar>();
}

}  // namespace

const std::vector<std::string>& PlanetScene::PlanetNames() {
    static const std::vector<std::string> kNames{"Planet_Pebble", "Planet_Tide",  "Planet_Cinder", "Planet_Fern",
                                                 "Planet_Drift",  "Planet_Halo",  "Planet_Quartz", "Planet_Crown"};
    return kNames;
}

void PlanetScene::Register() {
    engine::SceneManager::RegisterScene(kSceneName, [] { Build(); });
}

PlanetManager* PlanetScene::Build() {
    auto mapTemplate = engine::Resources::Load<engine::GameObjectTemplate>(kMapTemplate);
    if (!mapTemplate) {
        engine::Log::Error(std::string("PlanetScene: the map template '") + kMapTemplate + "' is missing");
        return nullptr;
    }
    engine::GameObject* map = engine::Object::Instantiate(mapTemplate);
    auto* manager = map ? map->GetComponent<PlanetManager>() : nullptr;
    if (!manager) {
        engine::Log::Error(std::string("PlanetScene: the map template '") + kMapTemplate + "' has no PlanetManager");
        return nullptr;
    }
    const std::vector<std::string>& names = PlanetNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        engine::Transform* slot = FindPath(map->transform(), "System/Orbit" + std::to_string(i + 1) + "/Slot");
        auto planetTemplate = engine::Resources::Load<engine::GameObjectTemplate>("Planet/" + names[i]);
        if (!slot || !planetTemplate) {
            engine::Log::Error("PlanetScene: no orbit slot or template for the planet '" + names[i] + "'");
            continue;
        }
        engine::GameObject* planet = engine::Object::Instantiate(planetTemplate, slot);
        const Planet* unit = planet->GetComponent<Planet>();
        const float radius = unit ? unit->size : 1.0f;
        // The pose turns with the planet's orbit (the orbits spin while the full map shows), so a close-up
        // finds its planet wherever the orbit has carried it.
        engine::GameObject* pose = engine::GameObject::Create("ScaleCam_" + names[i], slot->parent());
        pose->transform()->SetPosition(planet->transform()->position() + kCloseUpOffset * radius);
        pose->transform()->SetEulerAngles(kCloseUpAngles);
        manager->planets.emplace_back(planet);
        manager->scaleCams.emplace_back(pose->transform());
    }
    BuildDriftingBackdrop(map->transform(), names);
    return manager;
}
