#pragma once
// Start-up tuning of scenery and interface templates.
//
//  - ABSwitch shows `a` on the first, third, ... instance to start in a run and `b` on the second, fourth, ...
//    (the count is shared by every instance and is never reset while the game runs).
//  - FOVScaler fits the vertical field of view of the camera on its object so that the width seen at distance
//    `d` (or at `target`) is that of the design screen `sWidth` x `sHeight`: taller screens widen it, and with
//    `lowAspectSupport` wider ones (tablets) narrow it.
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class ABSwitch : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> a;
    engine::Ref<engine::GameObject> b;
    static int count;

protected:
    void Start() override;
};

class FOVScaler : public engine::Behaviour {
public:
    bool lowAspectSupport = true;
    float sHeight = 1920;
    float sWidth = 1080;
    float d = 10;
    engine::Ref<engine::Transform> target;
    float l = 0;

    // The field of view fitting a screen of that size from `fov` (degrees), with this component's settings.
    float FittedFieldOfView(float fov, float screenWidth, float screenHeight);

protected:
    void Start() override;
};
