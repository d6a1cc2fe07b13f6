/*
 * Steers the runner from item to item without input, split between a routine and the per-frame
 * Update. The routine picks the current item, lets MoveToAngle set the clock and length of the
 * turn, and waits until that item is in use before it goes on. Update reads the same fields and
 * hands the host an eased angle each frame. Both stand on raw item pointers, so the walk must not
 * outlive the item list.
 */
#include "player/PlayerAutoMove.h"

#include <algorithm>
#include <cmath>

#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "engine/core/Time.h"
#include "player/IPlayerHost.h"
#include "player/Player.h"

namespace e = engine;

namespace {
// These kinds are passed over by the walk and not steered for by Update.
bool Skipped(const IAIMove* item) {
    return item->AIMoveKind() == IAIMove::Kind::TimeTunnel || item->AIMoveKind() == IAIMove::Kind::Spiral;
}
// 350 becomes -10 and -190 becomes 170; exactly 180 and -180 are left as they are.
float Wrap180(float d) {
    while (d > 180) d -= 360;
    while (d < -180) d += 360;
    return d;
}
}  // namespace

float PlayerAutoMove::GetDelta(float a, float b) { return Wrap180(b - a); }

bool PlayerAutoMove::IsWalking() const { return IsRoutineRunning(_ctx); }

void PlayerAutoMove::StopWalk() {
    StopAllRoutines();
    _ctx = {};
}

void PlayerAutoMove::StartAutoMove() {
    mSettingOn = DataManager::AutoMoveSetting();
    if (!mSettingOn) return;
    IPlayerHost* host = IPlayerHost::Current();
    const int count = host ? host->ItemCount() : 0;
    // Start at the first item not yet in use, so a start in mid-song goes on from there; if there
    // is none, the index stays 0.
    startMoveIndex = 0;
    for (int i = 0; i < count; ++i) {
        IAIMove* item = host->ItemAt(i);
        if (item && !item->IsInUse()) {
            startMoveIndex = i;
            break;
        }
    }
    // The old walk ends before its shared fields are reset, so two walks never advance the same
    // index.
    StopWalk();
    curRuningRing = _lineRingNew = nullptr;
    startLineRingNew = false;
    moveToAngle = false;
    _ctx = StartRoutine(StartRunAutoMove());
}

void PlayerAutoMove::ExitAutoMove() {
    if (!DataManager::AutoMoveSetting()) return;
    StopWalk();
}

// Only prepares the turn; Update carries it out. Clearing moveToAngle lets Update steer again.
void PlayerAutoMove::MoveToAngle(float angle) {
    IPlayerHost* host = IPlayerHost::Current();
    if (!host || !host->player()) return;
    startDeltaTime = 0;
    moveToAngle = false;
    targetAngle = angle;
    startAngle = host->player()->CurAngle();
    if (curRuningRing) {
        // With rings at 11.5 and 12.0 the turn lasts 0.5 s; if the walk arrives at 11.53, the
        // clock starts at 0.03.
        deltaTime = curRuningRing->Time() - curRuningRing->PreRingTime();
        // The turn's clock starts at the previous ring's time, not at the frame the walk got here: the walk
        // moves on a frame after each ring, so at a low frame rate the turn would start a frame or two late
        // and end short of the ring.
        startDeltaTime = std::clamp(host->PassedTime() - curRuningRing->PreRingTime(), 0.0f, std::max(deltaTime, 0.0f));
    }
}

e::Routine PlayerAutoMove::WaitNewEnding() {
    // From the last inner item to the line's end the line's own angle is followed.
    curRuningRing = _lineRingNew;
    MoveToAngle(_lineRingNew->GetAngle());
    while (!_lineRingNew->LineInUseEnd()) {
        GameLog::Debug("waitttttttt");
        co_await e::NextFrame{};
    }
    startLineRingNew = false;
}

e::Routine PlayerAutoMove::StartRunAutoMove() {
    while (true) {
        IPlayerHost* host = IPlayerHost::Current();
        if (!host || startMoveIndex >= host->ItemCount()) co_return;
        IAIMove* item = host->ItemAt(startMoveIndex);
        if (item) {
            curRuningRing = item;
            // A section behind us never holds the walk up: the next MoveToAngle releases the hold.
            if (item->PreIsBlackHole()) moveToAngle = true;
            const IAIMove::Kind kind = item->AIMoveKind();
            if (kind == IAIMove::Kind::LineRingNew) {
                // Inner items are counted from here and the line itself is not, so with a
                // CenterRingCount of 3 the third inner item leads into WaitNewEnding.
                lineCalCount = 0;
                _lineRingNew = item;
                startLineRingNew = true;
            } else if (kind == IAIMove::Kind::BlackHole) {
                _blackHoleRing = item;
            }
            if (Skipped(item)) {
                // The wait gives up a frame for each skipped item, so a run of them isn't passed
                // in a single frame.
                co_await e::NextFrame{};
                ++startMoveIndex;
                continue;
            }
            water = false;
            MoveToAngle(item->GetAngle());
            while (!item->IsInUse()) co_await e::NextFrame{};
            water = true;
            if (kind != IAIMove::Kind::LineRingNew) ++lineCalCount;
            if (startLineRingNew && _lineRingNew && lineCalCount == _lineRingNew->CenterRingCount())
                co_await WaitNewEnding();
        }
        co_await e::NextFrame{};
        ++startMoveIndex;
    }
}

void PlayerAutoMove::Update() {
    if (!mSettingOn) return;
    IPlayerHost* host = IPlayerHost::Current();
    if (!host || !host->isPlaying() || !host->player() || isPause || moveToAngle || !curRuningRing) return;
    const float angle = curRuningRing->GetAngle();
    startDeltaTime += e::Time::deltaTime();
    if (Skipped(curRuningRing)) return;
    const float c = host->player()->CurAngle();
    const float d = Wrap180(angle - c);
    // A turn without length, such as two rings at the same time, goes straight to the target.
    const float t = deltaTime > 0 ? std::clamp(startDeltaTime / deltaTime, 0.0f, 1.0f) : 1.0f;
    float shortest = std::fmod((c + d) - c, 360.0f);
    if (shortest < 0) shortest += 360;
    if (shortest > 180) shortest -= 360;
    // The blend starts from the angle read this frame, not from startAngle, so other rotation in
    // between is taken into account. From 350 toward 10 the shortest way is 20, and at t = 0.5 the
    // result is 360: it may leave the 0..360 range.
    moveTargetAngle = c + shortest * t;
    host->AIDragHandlePlay(moveTargetAngle);
}
