#pragma once
// SettingWnd: the settings window, opened from the resource bar's settings button. This version is its frame
// (the dimmed background behind it, closed by the back key); the switches fill it later.
#include "ui/framework/Window.h"

class SettingWnd : public Window<SettingWnd> {
public:
    RINGBEAT_WINDOW(SettingWnd, "SettingWnd");
    void BackBtn() { Close(); }

protected:
    bool OnOpen() override;
    bool OnClose() override;
};
