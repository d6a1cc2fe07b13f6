/*
 * Plays short scenery effects, one run per trigger. JustDoIt either passes the trigger on to
 * sub-movers or gives Restart a new coroutine, which then changes a material's alpha or the
 * object's position frame by frame. Restart keeps the handle of the current run, so a trigger in
 * mid-run replaces it instead of adding a second writer.
 */
#include "track/UVMoveOnce.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "track/ModifyColor.h"
#include "track/SceneAction.h"

void MoveOnceBling::JustDoIt(float duration, int ColorIndex) {
    colorIndex = ColorIndex;
    for (auto& sub : subBlingbling)
        if (UVMoveOnceBase* mover = sub.get()) mover->JustDoIt(duration, colorIndex);
}

void UVMoveOnceRoutine::Restart(engine::Routine routine) {
    if (_running) StopRoutine(*_running);
    // Cleared so that IsPlaying reads false when the object is inactive and nothing new starts.
    _running.reset();
    // A hidden mover has nothing to show.
    if (gameObject()->activeInHierarchy()) _running = StartRoutine(std::move(routine));
}

int MoveFaceBling::faceToAlpha() const { return SceneParams::faceAlpha; }

float MoveFaceBling::Alpha() const { return blingDatas ? blingDatas->GetColor(rendererColoPropertyName).a : 0.0f; }

void MoveFaceBling::SetAlpha(float a) {
    if (!blingDatas) return;
    engine::Color c = blingDatas->GetColor(rendererColoPropertyName);
    c.a = a;
    blingDatas->SetColor(rendererColoPropertyName, c);
}

void MoveFaceBling::JustDoIt(float, int) { Restart(Pulse()); }

engine::Routine MoveFaceBling::Pulse() {
    cacheColor = Alpha();
    cacheEndColor = static_cast<float>(faceToAlpha()) / 255.0f;
    for (int half = 0; half < 2; ++half) {
        float remaining = _duration;
        // With a _duration of 0.2 and frames of 0.05 s, t goes 0.25, 0.5, 0.75, 1. A zero
        // _duration skips the loop and its division, and the alpha jumps to the end value.
        while (remaining > 0) {
            remaining = std::max(remaining - engine::Time::deltaTime(), 0.0f);
            const float t = std::clamp((_duration - remaining) / _duration, 0.0f, 1.0f);
            SetAlpha(cacheColor + t * (cacheEndColor - cacheColor));
            co_await engine::NextFrame{};
        }
        SetAlpha(cacheEndColor);
        if (half == 0) {
            cacheColor = cacheEndColor;
            cacheEndColor = static_cast<float>(startToAlpha2) / 255.0f;
        }
    }
}

void UVMoverOnce::Start() {
    offsetDelta = endPos - startPos;
    transform()->SetLocalPosition(rejectPos);
}

void UVMoverOnce::JustDoIt(float, int ColorIndex) {
    // The flag remembers a failed lookup too, so an object without the component is searched once.
    if (!_lookedUpMC) {
        _lookedUpMC = true;
        _MC = GetComponent<ModifyColorrrrr>();
    }
    if (ModifyColorrrrr* mc = _MC.get()) mc->SetColor(ColorIndex);
    Restart(Sweep());
}

engine::Routine UVMoverOnce::Sweep() {
    transform()->SetLocalPosition(startPos);
    currentOffset = startPos;
    float remaining = testDuration;
    co_await engine::NextFrame{};
    while (remaining > 0) {
        const float dt = engine::Time::deltaTime();
        remaining -= dt;
        // The last step is dropped: the object goes to rejectPos without being placed on endPos.
        if (remaining <= 0) break;
        currentOffset = currentOffset + offsetDelta * (dt / testDuration);
        transform()->SetLocalPosition(currentOffset);
        co_await engine::NextFrame{};
    }
    currentOffset = rejectPos;
    transform()->SetLocalPosition(rejectPos);
}
