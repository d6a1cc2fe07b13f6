#pragma once
// TestModelMove: plays "Run" on the first animator of the scene when the scene starts, and moves its own
// object along its local z by speed * frame time every frame: in the late step (after every other per-frame
// step) when isCamera is set, so a camera carrying it follows what moved this frame, else in the normal step.
#include "engine/core/Object.h"

class TestModelMove : public engine::Behaviour {
public:
    float speed = 100.0f;
    bool isCamera = false;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Move();
};
