#pragma once
// The touch drag of windows (the skin shop turns its model with it): the touch machine of TouchDragInput whose
// gate is `isInputEnable` alone, false at start. The shop's touch surface opens it while a finger is held on
// it (`SetEnable`); the shop sets `ui_dragHandler`, `downHandler` and `upHandler` while it is open.
//
//   UIInputManager::Instance()->SetUIDragHandler([](float rate) { model->Turn(rate * 360); });
#include "game/TouchDragInput.h"

class UIInputManager : public TouchDragInput<UIInputManager> {
public:
    UIInputManager() : TouchDragInput(false) {}
    void SetEnable(bool on) { isInputEnable = on; }

protected:
    bool GateOpen() const override { return isInputEnable; }
};
