#pragma once
// Rings that turn about the track axis while they approach. The runner is judged against the turned ring,
// so an arc is hit where it is drawn; the early hit sound and the steering use the chart positions.
//
// RotateRing starts turned back by RotateSpeed x rotateLIneSpeed degrees (modulo 360) and turns linearly into
// its chart position, which it reaches at the note's time and keeps.
// RangeRotateRing swings back and forth between its chart position and 2 x |RangeStart| degrees away (in the
// direction of RotateSpeed's sign) at 2 x |RotateSpeed| degrees per second, on the song clock, so every ring
// with the same values swings in step. With RotateSpeed 0 or RangeStart 0 it does not swing.
#include "track/Ringforge.h"

class RotateRing : public Ringforge {
public:
    void ShowUpdate() override;
    void DataInit(engine::GameObject* obj) override;
    CollisionResult GetCollisionResult(float angle) override;
    // The current turn, degrees.
    float GetRotateAngle() const;

    float startPassedTime = -1.0f;  // song time at which the ring was placed
};

class RangeRotateRing : public Ringforge {
public:
    void Init(ItemType type, RingData* ring) override;
    void ShowUpdate() override;
    CollisionResult GetCollisionResult(float angle) override;
    float GetRotateAngle() const;

    float rangeStart = 0.0f;
    float yoyoTime = 0.0f;  // length of one full swing, seconds
};
