#pragma once
// A component that keeps an object turning (the orbits of the planet map) and can be switched off and on again.
// The planet map stops its orbits while it shows one planet close up and starts them again on the way back; it
// finds the spinners by this interface on each orbit object, so the scenery's rotating component serves
// without the map knowing it.
class ISpinnerSwitch {
public:
    virtual ~ISpinnerSwitch() = default;
    // Turns the spinning on or off; the object keeps the angle it has.
    virtual void SetSpinnerEnabled(bool on) = 0;
    virtual bool IsSpinnerEnabled() const = 0;
};
