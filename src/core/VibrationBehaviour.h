#pragma once
// The scene component Vibration makes when it initialises; it keeps its object across scene loads.
#include "engine/core/Object.h"

class VibrationBehaviour : public engine::Behaviour {
protected:
    void Start() override { engine::Object::DontDestroyOnLoad(gameObject()); }
};
