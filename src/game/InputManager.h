#pragma once
// The in-song steering: the touch machine of TouchDragInput whose gate is open only while a song plays (the
// in-song controller is registered and playing, ISongPlayState) and `isInputEnable` holds (true at start;
// "InputIsEnable" sets it). The in-song controller sets `dragHandler` to its steering; the back-key overlay
// sets `downHandler` and `upHandler` to its touch effects.
#include "game/TouchDragInput.h"

class InputManager : public TouchDragInput<InputManager> {
public:
    InputManager() : TouchDragInput(true) {}

protected:
    bool GateOpen() const override;
};
