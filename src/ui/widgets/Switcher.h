#pragma once
// Switcher: shows one of two objects, `turnOn` while on and `turnOff` while off (settings switches). It applies
// its stored state at Start; every write of IsOn applies the new one, SetState the stored one again.
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class Switcher : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> turnOn;
    engine::Ref<engine::GameObject> turnOff;
    bool _IsOn = true;

    bool IsOn() const { return _IsOn; }
    void SetIsOn(bool on);
    void SetState();

protected:
    void Start() override { SetState(); }
};
