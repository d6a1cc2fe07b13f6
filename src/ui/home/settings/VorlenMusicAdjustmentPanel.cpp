/*
 * Runs the slider calibration: a line moves over a track in time with a repeating clip while the
 * player shifts a marker. Slider, buttons and ShowOffset all change the offset through
 * UpdateDelayByValue, which passes it on by `setDelay`. Update drives the passes frame by frame,
 * and NewPass rewinds for the next one.
 */
#include "ui/home/settings/VorlenMusicAdjustmentPanel.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/home/settings/MusicAdjustmentBlock.h"

namespace e = engine;

void VorlenMusicAdjustmentPanel::OnSetup() {
    if (e::Slider* slider = delaySlider.get(); slider && mSliderToken < 0)
        mSliderToken = slider->onValueChanged().Add([this](float) { OnSlider(); });
    Bind(saveBtn.get(), [this] { OnSave(); });
    Bind(cancelBtn.get(), [this] { OnCancel(); });
    Bind(defaultBtn.get(), [this] { OnSetDefault(); });
    Bind(closeBtn.get(), [this] { Close(); });
    Bind(minusBtn.get(), [this] { AddDelay(-step); });
    Bind(plusBtn.get(), [this] { AddDelay(step); });
    // Slider events before the end of the set-up are not the player's.
    m_lastSliderValue = -1.0f;
}

void VorlenMusicAdjustmentPanel::ShowOffset(float offset) {
    UpdateDelay(defaultTime - offset);
    // Any value other than -1 lets OnSlider react, so this comes after UpdateDelay has placed the
    // slider.
    m_lastSliderValue = delaySlider ? delaySlider->value() : 0.0f;
}

void VorlenMusicAdjustmentPanel::UpdateDelayByValue(float offset) {
    const float c = TwoDecimals(std::clamp(offset, kMinOffset, kMaxOffset));
    if (delayText) delayText->SetText(OffsetText(c));
    if (setDelay) setDelay(c);
}

void VorlenMusicAdjustmentPanel::UpdateDelay(float t) {
    UpdateDelayByValue(defaultTime - t);
    SetY(content.get(), TrackY(kMarkerTime + t));
    // The slider shows the offset moved up by 0.4: an offset of 0.1 puts it at 0.5.
    if (delaySlider) delaySlider->SetValue(defaultTime - t - kMinOffset);
}

void VorlenMusicAdjustmentPanel::AddDelay(float value) {
    // UpdateDelay takes defaultTime minus the offset, so the new sum is turned round here and back
    // there: 0.10 plus a step of 0.01 arrives as 0.11.
    UpdateDelay(defaultTime - ((getDelay ? getDelay() : 0.0f) + value));
}

void VorlenMusicAdjustmentPanel::OnSlider() {
    if (m_lastSliderValue == -1.0f || !delaySlider) return;
    stopTime = kPauseAfterSlide;
    if (audioSource) audioSource->Pause();
    UpdateDelayByValue(delaySlider->value() + kMinOffset);
    // Read back through `getDelay` after the update, so the marker stands at the clamped,
    // two-decimal offset and not at the raw slider position.
    PlaceMarker(getDelay ? getDelay() : 0.0f);
    m_lastSliderValue = delaySlider->value();
}

void VorlenMusicAdjustmentPanel::PlaceMarker(float offset) {
    SetY(content.get(), TrackY(kMarkerTime + defaultTime - offset));
}

void VorlenMusicAdjustmentPanel::Update() {
    const float dt = e::Time::deltaTime();
    // `stopTime` has three states: above 0 the pause is counting down, -1 means it has run out and
    // the clip is to resume, 0 is normal running. The early return keeps the line still meanwhile.
    if (stopTime > 0.0f) {
        stopTime -= dt;
        if (stopTime <= 0.0f) stopTime = -1.0f;
        return;
    }
    if (stopTime < -0.5f && audioSource && !audioSource->isPlaying()) {
        stopTime = 0.0f;
        // Resumes a paused clip; a clip stopped between passes waits for its pass.
        if (audioSource->isPaused()) audioSource->UnPause();
    }
    // The lead-in: NewPass sets this counter to 0, and the line and clip wait until it reaches
    // `m_delayTime`.
    if (m_delayTiming < m_delayTime) {
        m_delayTiming += dt;
        return;
    }
    // Runs once per pass, on the first frame after the lead-in, so the clip and the line start
    // together.
    if (m_isStop) {
        m_isStop = false;
        if (m_MusicAdjustmentBlock) m_MusicAdjustmentBlock->Reshow();
        if (audioSource && clip) audioSource->Play();
    }
    timeCount += dt;
    if (!playing) {
        NewPass();
        return;
    }
    // NewPass sets `timeCount` to 0, so the next statement already puts the line back at the start
    // of the track.
    if (timeCount >= clipLen) NewPass();
    SetY(line.get(), TrackY(timeCount));
    // The line moves towards lower y, so this holds on each frame from the crossing until the pass
    // ends, not just on one.
    if (line && content && line->anchoredPosition().y <= content->anchoredPosition().y && m_MusicAdjustmentBlock)
        m_MusicAdjustmentBlock->Hit();
}

void VorlenMusicAdjustmentPanel::NewPass() {
    m_isStop = true;
    if (audioSource) {
        audioSource->Stop();
        audioSource->SetTime(0.0f);
    }
    playing = true;
    m_delayTiming = 0.0f;
    timeCount = 0.0f;
}

void VorlenMusicAdjustmentPanel::OnSave() {
    Store(Milliseconds(m_tmpDelayValue));
    End(closeEvent);
}

void VorlenMusicAdjustmentPanel::OnSetDefault() {
    Store(kDefaultMilliseconds);
    End(closeEvent);
}

void VorlenMusicAdjustmentPanel::OnCancel() { End(closeEvent); }

void VorlenMusicAdjustmentPanel::Close() { End(closeEvent); }
