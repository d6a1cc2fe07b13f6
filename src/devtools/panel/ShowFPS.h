#pragma once
// ShowFPS: the developer frame counter. It counts frames over windows of f_UpdateInterval seconds of real
// time and keeps the last rate in f_Fps, whether or not the counter is shown; while the switch
// GoldFingerManager::showFps is on it writes the rate with two decimals into the interface root's frame-rate
// label (UIFps). The developer tools put one on the Guide canvas of the interface root.
#include "engine/core/Object.h"

class ShowFPS : public engine::Behaviour {
public:
    static void Register();

    float f_UpdateInterval = 0.5f;
    float f_LastInterval = 0;
    int i_Frames = 0;
    float f_Fps = 0;

protected:
    void Start() override;
    void Update() override;
};
