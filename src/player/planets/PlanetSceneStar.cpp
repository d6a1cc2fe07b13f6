/*
 * Gathers the active planets beneath its object once, on waking, dims them, and from then on moves
 * those same transforms every frame. Planets added or enabled later are not picked up, so the
 * children have to be in place before the component wakes.
 */
#include "player/planets/PlanetSceneStar.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "player/planets/Planet.h"

void PlanetSceneStar::Register() {
    engine::ComponentRegistry::Add<PlanetSceneStar>("PlanetSceneStar").Field("MaxZ", &PlanetSceneStar::MaxZ);
}

void PlanetSceneStar::PlanetFade(Planet* planet, bool show) {
    if (!planet) return;
    const engine::Color color = show ? engine::Color{0.1f, 0.1f, 0.1f, 1.0f} : engine::Color::white();
    for (engine::Renderer* r : planet->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        if (engine::MaterialPtr m = r->material()) m->SetColor("_Color", color);
}

void PlanetSceneStar::Awake() {
    allPlanet.clear();
    for (Planet* planet : gameObject()->GetComponentsInChildren<Planet>(false)) {
        if (!planet->isActiveAndEnabled()) continue;
        PlanetFade(planet, true);
        allPlanet.emplace_back(planet->transform());
        MaxZ = std::max(MaxZ, planet->transform()->localPosition().z);
    }
}

void PlanetSceneStar::LateUpdate() {
    const float step = kSpeed * engine::Time::deltaTime();
    for (const engine::Ref<engine::Transform>& t : allPlanet) {
        if (!t) continue;
        temp = t->localPosition();
        // The test comes before the move: from z -9.9 a step of 0.2 leaves the planet at -10.1 for
        // one frame, and the next frame puts it at MaxZ.
        if (temp.z > kExitZ) temp.z -= step;
        else temp.z = MaxZ;
        t->SetLocalPosition(temp);
    }
}
