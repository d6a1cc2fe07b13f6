#pragma once
// NewMusicAdjustmentPanel: the tap calibration of the same family (no window opens it yet). There is no
// slider and no marker: `content` marks the edited offset at -H x (defaultTime - offset) / clipLen and every
// touch that goes down while no interface element is selected marks the tap with `preLine` and makes the tap's
// offset (defaultTime - the clip time of the tap, to two decimals, not clamped) the edited one. The clip plays
// from the start 1 s after every pass begins.
//
// Endings: Close runs onClose, deactivates and runs `confirmEvent`; the close button does the same with
// `closeEvent`. onClose copies the edited offset into CurMusicDelay, which Save stores in milliseconds.
#include "engine/core/Handle.h"
#include "ui/home/settings/MusicAdjustmentPanel.h"

class NewMusicAdjustmentPanel : public MusicAdjustmentPanel {
public:
    static constexpr float kLeadIn = 1.0f;

    // ---- set in the template
    engine::Ref<engine::RectTransform> preLine;
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<engine::GameObject> confirmBtn;

    // ---- state
    Action confirmEvent;
    float CurMusicDelay = 0.0f;

    // Given t = defaultTime - offset: the text (no clamp) and the offset mark.
    void UpdateDelay(float t);
    // The offset of a tap at clip time `clipTime`: defaultTime - clipTime nudged away from zero, two decimals.
    float TapOffset(float clipTime) const { return TwoDecimals(defaultTime - clipTime); }
    // Marks a tap at the current clip time.
    void OnTap();
    void StartMusic();
    void Save();
    void Close();
    void CloseBtn();

protected:
    void OnSetup() override;
    void ShowOffset(float offset) override { UpdateDelay(defaultTime - offset); }
    engine::Vector2 ViewportSize() const override;
    void Update() override;

private:
    float mPlayIn = -1.0f;  // seconds until the pass's clip starts; below 0 none pending
};
