#pragma once
// AdjustDelayWnd: the audio-latency calibration window opened from the settings window. It hosts the slider
// panel (VorlenMusicAdjustmentPanel), which stops the menu music when it is created; any ending of the panel
// and the back key close the window, and closing plays the menu music it stopped again.
#include "engine/core/Handle.h"
#include "ui/framework/Window.h"

class VorlenMusicAdjustmentPanel;

class AdjustDelayWnd : public Window<AdjustDelayWnd> {
public:
    RINGBEAT_WINDOW(AdjustDelayWnd, "AdjustDelayWnd");

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }

    VorlenMusicAdjustmentPanel* Panel() const { return mPanel.get(); }
    // The back key: closes like every ending of the panel.
    void BackBtn() { Close(); }

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    engine::Ref<VorlenMusicAdjustmentPanel> mPanel;
};
