#pragma once
// PlanetManager: the scene component that owns the planet map (one in the planet scene). While it lives it is
// the class-wide Instance, so other screens can tell whether the map is loaded and reach `curPlanet`, the
// planet of the current or last close-up (flying stars land on it).
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "player/planets/Planet.h"

class PlanetManager : public engine::Behaviour {
public:
    // The live map, or null outside the planet scene.
    static PlanetManager* Instance() { return sInstance.get(); }

    engine::Ref<Planet> curPlanet;

    // Makes "Planet" and "PlanetManager" known to templates (a second call is harmless).
    static void Register();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void HookReset();
    static inline engine::Ref<PlanetManager> sInstance;
};
