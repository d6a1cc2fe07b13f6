#pragma once
// Planet: the component on each planet model of the planet map. The map finds a planet by `id` (its planet
// level); `size` is the radius of its outline in world units and `animSize` half the model's height.
#include "engine/core/Object.h"

class Planet : public engine::Behaviour {
public:
    int id = 0;
    float size = 1.0f;
    float animSize = 1.0f;
};
