#include "player/planets/PlanetManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Loop.h"

void PlanetManager::Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Add<Planet>("Planet")
        .Field("id", &Planet::id)
        .Field("size", &Planet::size)
        .Field("animSize", &Planet::animSize);
    ComponentRegistry::Add<PlanetManager>("PlanetManager").Field("curPlanet", &PlanetManager::curPlanet);
}

void PlanetManager::HookReset() {
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] { sInstance.Reset(); });
        return true;
    }();
    (void)hooked;
}

void PlanetManager::Awake() {
    HookReset();
    sInstance = this;
}

void PlanetManager::OnDestroy() {
    if (sInstance.get() == this) sInstance.Reset();
}
