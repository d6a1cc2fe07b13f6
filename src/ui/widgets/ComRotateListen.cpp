/*
 * Swings the needle with an endless tween and, each frame, reads the angle it has reached back
 * from the transform to choose the current range. The tween and the range test share nothing but
 * that transform, so pausing `sequence` freezes `pointer` too.
 */
#include "ui/widgets/ComRotateListen.h"

#include <cmath>

#include "engine/tween/TweenShortcuts.h"

float ComRotateListen::CurRate() const {
    return pointer >= 0 && pointer < static_cast<int>(Rate.size()) ? Rate[static_cast<size_t>(pointer)] : 0.0f;
}

float ComRotateListen::SignedAngle(float zDegrees) {
    // fmod keeps the sign, so negatives are lifted first: 290 gives -70, -190 gives 170, and 180
    // itself gives -180.
    float a = std::fmod(zDegrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    return a >= 180.0f ? a - 360.0f : a;
}

void ComRotateListen::Awake() {
    engine::Transform* needle = rotateNode.get();
    if (!needle) return;
    sequence = engine::Sequence::Create();
    sequence.Append(engine::DOLocalRotate(needle, {0.0f, 0.0f, -70.0f}, 1.0f, engine::RotateMode::Fast)
                        .SetEase(engine::Ease::InOutCubic));
    sequence.SetLoops(-1, engine::LoopType::Yoyo);
    sequence.SetLink(gameObject());
}

void ComRotateListen::Update() {
    engine::Transform* needle = rotateNode.get();
    if (!needle) return;
    const float angle = SignedAngle(needle->localEulerAngles().z);
    for (size_t i = 0; i < Ranges.size(); ++i) {
        if (!Ranges[i].Contatins(angle)) continue;
        if (i < tgs.size())
            if (engine::Toggle* t = tgs[i].get(); t && !t->isOn()) t->SetIsOn(true);
        pointer = static_cast<int>(i);
    }
}

void ComRotateListen::OnApplicationPause(bool paused) {
    if (paused || success) return;
    // Stops an earlier wait, so quick returns leave one pending resume.
    StopRoutine(mResume);
    mResume = StartRoutine(ResumeLater());
}

engine::Routine ComRotateListen::ResumeLater() {
    co_await engine::Seconds{1.0f};
    if (!success) sequence.Play();
}
