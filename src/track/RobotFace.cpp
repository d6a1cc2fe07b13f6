/*
 * Runs a timer that starts a glitch sequence, whose middle callback moves `index` on and swaps the
 * texture while the distortion hides the change. SetGlitch is the one place that writes the
 * strength to the material.
 */
#include "track/RobotFace.h"

#include "engine/assets/Texture2D.h"
#include "engine/core/Time.h"

void RobotFace::Start() {
    index = 0;
    time = 0;
    ShowTexture();
    SetGlitch(0);
}

void RobotFace::Update() {
    if (time >= duration - 2 * inter) {
        Glitch();
        // Subtracting keeps the overshoot, so the period doesn't drift. With the defaults the
        // glitch starts at 4 and time drops to -1, so the next one comes 5 seconds later.
        time -= duration;
    }
    time += engine::Time::deltaTime();
}

void RobotFace::OnDestroy() {
    mSequence.Kill();
    MonoSingleton<RobotFace>::OnDestroy();
}

void RobotFace::ChangeTex(bool isImmediate, int i) {
    if (isImmediate) {
        if (i >= 0) index = i;
        ShowTexture();
    } else if (i < 0) {
        Glitch();
    } else {
        index = i;
    }
}

void RobotFace::Glitch() {
    // Stops a running glitch so that two sequences don't both drive mGlitch. One cut off before
    // its callback never advances `index`.
    mSequence.Kill();
    mSequence = engine::Sequence::Create();
    mSequence
        .Append(engine::Tween::To([this] { return mGlitch; }, [this](float a) { SetGlitch(a); }, 1.0f, inter)
                    .SetEase(engine::Ease::InQuad))
        .AppendCallback([this] {
            if (!tex.empty()) index = (index + 1) % static_cast<int>(tex.size());
            ShowTexture();
        })
        .Append(engine::Tween::To([this] { return mGlitch; }, [this](float a) { SetGlitch(a); }, 0.0f, inter)
                    .SetEase(engine::Ease::OutQuad));
    mSequence.SetLink(gameObject());
}

void RobotFace::SetGlitch(float a) {
    mGlitch = a;
    if (!mat) return;
    mat->SetFloat("_ColorOffset", a * colorOffset);
    mat->SetFloat("_DistortScale", a * distortStrength);
    mat->SetFloat("_NoiseStrenth", a * noiseStrength);
}

void RobotFace::ShowTexture() {
    if (!mat || index < 0 || index >= static_cast<int>(tex.size())) return;
    mat->SetMainTexture(tex[index]);
}
