#pragma once
// TestPlayerEffect: when its scene starts, loads `effect` as the hit effects of the runner on the same object.
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class TestPlayerEffect : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> effect;

protected:
    void Start() override;
};
