#pragma once
// Collider: a physics shape of an object. For now it carries the switches game code sets (enabled, trigger);
// contact and ray queries come with the physics module.
#include "engine/core/Object.h"

namespace engine {

class Collider : public Behaviour {
public:
    bool isTrigger() const { return mIsTrigger; }
    void SetIsTrigger(bool on) { mIsTrigger = on; }

private:
    bool mIsTrigger = false;
};

}  // namespace engine
