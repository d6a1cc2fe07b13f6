#pragma once
// RayBlocker: a rotating ray of light the item manager places along the track beside the chart's notes. The
// blocker is a scene component on a pooled template copy under the track root; the item manager keeps the
// blockers of the current track and gives their objects back to the pool when the track is rebuilt.
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class Item;

class RayBlocker : public engine::Behaviour {
public:
    Item* bindItem = nullptr;               // the track item at the same time, if any
    engine::Ref<engine::GameObject> obj;    // the visible part (the ray particle systems)
    int dir = 1;                            // direction of motion, +1 or -1
    float time = 0.0f;                      // song time in seconds
    float midAngle = 0.0f;                  // centre angle, degrees
    float period = 0.0f;                    // seconds per sweep or per turn
    bool hasTrigger = false;                // the blocker has judged
    bool isShow = true;                     // the blocker is shown
};
