#pragma once
// DebugUILine and ToggleSceneObject: markers of development scenes, with no behaviour of their own.
#include "engine/core/Object.h"

class DebugUILine : public engine::Behaviour {};

class ToggleSceneObject : public engine::Behaviour {
protected:
    void Start() override {}
    void Update() override {}
};
