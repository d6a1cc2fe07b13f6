#pragma once
// VorlenMusicAdjustmentPanel: the slider calibration. The marker block sits on the track at clip time
// 1.333 + defaultTime - offset and flashes when the line passes it, once per pass; the slider (0 .. 1) covers
// offsets -0.4 .. +0.6 s. Each pass of the clip starts after a 1 s lead-in of silence. Moving the slider
// pauses the clip and the line for 0.8 s of frame time, then the clip resumes where it paused.
//
// Endings: OnSave stores the shown offset's milliseconds, OnSetDefault stores -90, OnCancel and Close store
// nothing. Template buttons: `saveBtn`, `cancelBtn`, `defaultBtn`, `closeBtn`, and `minusBtn` / `plusBtn`
// (AddDelay of -`step` / +`step`).
#include "engine/core/Handle.h"
#include "ui/home/settings/MusicAdjustmentPanel.h"

class MusicAdjustmentBlock;
namespace engine {
class Slider;
}

class VorlenMusicAdjustmentPanel : public MusicAdjustmentPanel {
public:
    static constexpr float kMinOffset = -0.4f;
    static constexpr float kMaxOffset = 0.6f;
    static constexpr float kPauseAfterSlide = 0.8f;
    static constexpr int kDefaultMilliseconds = -90;

    // ---- set in the template
    engine::Ref<engine::Slider> delaySlider;
    engine::Ref<MusicAdjustmentBlock> m_MusicAdjustmentBlock;
    engine::Ref<engine::GameObject> saveBtn;
    engine::Ref<engine::GameObject> cancelBtn;
    engine::Ref<engine::GameObject> defaultBtn;
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<engine::GameObject> minusBtn;
    engine::Ref<engine::GameObject> plusBtn;
    float step = 0.01f;

    // ---- state
    bool m_isStop = false;
    float m_delayTime = 1.0f;
    float m_delayTiming = 0.0f;
    float stopTime = 0.0f;
    float m_lastSliderValue = -1.0f;

    // Clamps the offset to [-0.4, 0.6], cuts it to two decimals, shows it and makes it the edited offset.
    void UpdateDelayByValue(float offset);
    // Given t = defaultTime - offset: the text, the marker and the slider.
    void UpdateDelay(float t);
    void AddDelay(float value);
    void OnSlider();
    void OnSave();
    void OnSetDefault();
    void OnCancel();
    void Close();

protected:
    void OnSetup() override;
    void ShowOffset(float offset) override;
    void Update() override;

private:
    void NewPass();
    // Places the marker at the track point of clip time 1.333 + defaultTime - offset.
    void PlaceMarker(float offset);

    int mSliderToken = -1;
};
