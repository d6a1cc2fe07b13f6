#pragma once
// PlanetSceneStar: a backdrop of planet models drifting past. Every planet under it that is active when it is
// created is dimmed to a dark grey and moves along its negative local z at 10 units a second; once it is at or
// below z -10 it jumps back to MaxZ (the largest local z among the planets, or the scene's value if larger).
// It works on its own once placed above planet models that carry the Planet component.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Planet;

class PlanetSceneStar : public engine::Behaviour {
public:
    static constexpr float kSpeed = 10.0f;
    static constexpr float kExitZ = -10.0f;

    std::vector<engine::Ref<engine::Transform>> allPlanet;
    float MaxZ = 0.0f;
    static inline engine::Vector3 temp;

    // Each renderer's own material gets "_Color" (0.1, 0.1, 0.1, 1) when showing, white otherwise.
    static void PlanetFade(Planet* planet, bool show);
    static void Register();

protected:
    void Awake() override;
    void LateUpdate() override;
};
