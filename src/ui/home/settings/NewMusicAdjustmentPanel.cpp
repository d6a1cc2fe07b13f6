/*
 * Update runs the passes and turns taps into offsets. StartMusic sets the clip time to -1 and the
 * wait to 1 s, and both move by the same frame time, so the clip starts about when the clip time
 * reaches 0. UpdateDelay writes each offset through setDelay, and an ending copies it to
 * CurMusicDelay before the owner's action runs, so that action can call Save.
 */
#include "ui/home/settings/NewMusicAdjustmentPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace e = engine;

void NewMusicAdjustmentPanel::OnSetup() {
    // Wraps the onClose that Setup has just stored, so the owner's action is kept and runs after
    // the copy.
    onClose = [this, close = onClose] {
        CurMusicDelay = getDelay ? getDelay() : 0.0f;
        if (close) close();
    };
    Bind(closeBtn.get(), [this] { CloseBtn(); });
    Bind(confirmBtn.get(), [this] { Close(); });
}

e::Vector2 NewMusicAdjustmentPanel::ViewportSize() const {
    return viewport ? viewport->sizeDelta() : e::Vector2{0.0f, 0.0f};
}

void NewMusicAdjustmentPanel::UpdateDelay(float t) {
    const float c = TwoDecimals(defaultTime - t);
    if (delayText) delayText->SetText(OffsetText(c));
    if (setDelay) setDelay(c);
    SetY(content.get(), TrackY(t));
}

void NewMusicAdjustmentPanel::StartMusic() {
    if (audioSource) {
        audioSource->Stop();
        audioSource->SetTime(0.0f);
    }
    timeCount = -1.0f;
    mPlayIn = kLeadIn;
    playing = true;
}

void NewMusicAdjustmentPanel::OnTap() {
    const float k = TapOffset(timeCount);
    SetY(preLine.get(), TrackY(defaultTime - k));
    // k is already cut to two decimals and the second cut keeps it: 0.12 becomes 0.121, then 0.12
    // again.
    UpdateDelay(defaultTime - k);
}

void NewMusicAdjustmentPanel::Update() {
    const float dt = e::Time::deltaTime();
    if (!playing) {
        StartMusic();
        return;
    }
    if (mPlayIn >= 0.0f) {
        mPlayIn -= dt;
        if (mPlayIn < 0.0f && audioSource && clip) audioSource->Play();
    }
    timeCount += dt;
    if (timeCount > clipLen) StartMusic();
    SetY(line.get(), TrackY(timeCount));
    if (e::Input::pointerDown() && !e::EventSystem::currentSelectedGameObject()) OnTap();
}

void NewMusicAdjustmentPanel::Save() { Store(Milliseconds(CurMusicDelay)); }

void NewMusicAdjustmentPanel::Close() { End(confirmEvent); }

void NewMusicAdjustmentPanel::CloseBtn() { End(closeEvent); }
