#pragma once
// PlayerAutoMove: plays a song by itself while the auto-move setting is on. It walks the item manager's items
// in chart order (through IPlayerHost::ItemCount/ItemAt) and turns the runner toward each item's angle in time
// for it, easing over the interval since the previous ring; it steers through the host's AIDragHandlePlay.
// The in-song controller starts it when play begins (also after a revive), stops it at game over and pauses
// it while a black-hole section opens; the spiral ring pauses it while it carries the runner.
//
// The walk keeps pointers to the items it steers for: the in-song controller stops it (ExitAutoMove) before
// the item list is cleared or rebuilt. The setting is read when the walk starts (StartAutoMove) and kept until it starts again: reading the
// encrypted preference every frame would cost an allocation per frame. Choices of this implementation: the first item after a black-hole section never waits for that section
// (cleared or not); while waiting for a new-style hold-line's end the steering follows the line's own angle;
// a turn's clock (startDeltaTime) starts at the previous ring's time, so the runner faces each ring at its
// time at any frame rate however late the walk reached it.
#include "core/MonoSingleton.h"
#include "engine/core/Routine.h"
#include "player/IAIMove.h"

class PlayerAutoMove : public MonoSingleton<PlayerAutoMove> {
public:
    int startMoveIndex = 0;
    bool water = false;
    bool isPause = false;
    IAIMove* curRuningRing = nullptr;
    IAIMove* _lineRingNew = nullptr;
    IAIMove* _blackHoleRing = nullptr;
    bool startLineRingNew = false;
    int lineCalCount = 0;
    float startAngle = 0, targetAngle = 0;
    bool moveToAngle = false;
    float deltaTime = 0.5f;
    float startDeltaTime = 0;
    float moveTargetAngle = 0;

    void StartAutoMove();
    void ExitAutoMove();
    void MoveToAngle(float angle);
    // b - a brought into -180..180.
    static float GetDelta(float a, float b);
    bool Pause() const { return isPause; }
    void SetPause(bool pause) { isPause = pause; }
    // The walk is running.
    bool IsWalking() const;

protected:
    void Update() override;

private:
    engine::Routine StartRunAutoMove();
    engine::Routine WaitNewEnding();
    void StopWalk();
    engine::RoutineHandle _ctx;
    bool mSettingOn = false;  // the auto-move setting as read at the last start
};
