#pragma once
// ComRotateListen: the swinging needle over a dial of angle ranges, each with a reward multiplier and an
// indicator toggle. From creation the needle swings between its authored rotation and -70 degrees about z, one
// way per second (in-out cubic, endless yoyo). Every frame the range holding the needle (strictly inside; the
// last such range wins) gets its toggle switched on and becomes `pointer`, whose multiplier is CurRate; with
// the needle in no range `pointer` keeps its value. The results window takes over `sequence` (pauses, plays,
// kills it). Coming back from the background while `success` is false plays the swing again after one second
// of game time, unless `success` was set meanwhile.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"

struct RotateRange {
    static constexpr bool kTemplateRecord = true;
    float rotateStart = 0.0f;
    float rotateEnd = 0.0f;
    bool Contatins(float angle) const { return rotateStart < angle && angle < rotateEnd; }
};

class ComRotateListen : public engine::Behaviour {
public:
    engine::Sequence sequence;
    std::vector<RotateRange> Ranges;
    std::vector<engine::Ref<engine::Toggle>> tgs;
    engine::Ref<engine::Transform> rotateNode;
    std::vector<float> Rate;
    int pointer = 0;
    bool success = false;

    // The multiplier of the range at `pointer` (0 when the dial has no such range).
    float CurRate() const;
    // The needle's z angle brought into -180 .. 180.
    static float SignedAngle(float zDegrees);

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine ResumeLater();
    engine::RoutineHandle mResume;
};
