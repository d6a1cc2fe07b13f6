#include "player/planets/PlanetScene.h"

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "player/planets/PlanetManager.h"

namespace {

constexpr const char* kMapTemplate = "PlanetMap/PlanetMap";

// Where a tap close-up looks at a planet from, in planet radii: above and in front of it, facing it.
constexpr engine::Vector3 kCloseUpOffset{0.0f, 2.2f, -5.5f};
constexpr engine::Vector3 kCloseUpAngles{20.0f, 0.0f, 0.0f};

engine::Transform* FindPath(engine::Transform* from, const std::string& path) {
    return from ? from->Find(path) : nullptr;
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
    return manager;
}
