#pragma once
// FlexRing: a breathing ring. Its target arc widens to AngleArea and narrows to MinAngleArea while in view,
// each edge moving FlexSpeed degrees per second, and is narrowest exactly at the note's time; it is judged
// against MinAngleArea. The supply arcs keep their shape. A note with FlexSpeed 0 is logged and played at
// speed 1 about 90 degrees; equal widest and narrowest widths do not breathe.
#include "track/Ringforge.h"

class FlexRing : public Ringforge {
public:
    void Init(ItemType type, RingData* ring) override;
    void Show() override;
    void ShowUpdate() override;
    CollisionResult GetCollisionResult(float angle) override;
    // Width and start of the target arc at the current song time.
    void GetCorrectSize();

    float yoyoTime = 0.0f;   // period of the breathing, seconds
    float deltaTime = 0.0f;  // phase that puts the narrowest width at the note's time
    float startAngle = 0.0f;
    float allAngle = 0.0f;

private:
    // Rebuilds the target arc (and the black-hole copy's) at the current width.
    void RebuildTarget();
};
