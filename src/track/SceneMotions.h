#pragma once
// Small movers of scenery and effect objects: spinning props, followers, straight movers and steerable turns.
//
//  - RotateSimple turns its object every frame by `speed` degrees per second about `axis` (local Euler
//    angles); with `randomizeAxisOnStart` the axis is drawn from the engine's generator at start. It is the
//    planet map's spinner switch: switched off it keeps its angle, switched on it turns on from there.
//  - FollowTarget pulls its object towards `target` every frame by the fraction `smooth` of the gap (no frame
//    time: 1 snaps, 0.5 halves the gap each frame); it rests once the gap is under 1e-5.
//  - Mover slides along its own axes by `direction` x `speed` per second; placed where no song plays it stays
//    put until Move(true).
//  - RotateController turns its object by a steering amount (a turn per unit) times the player's rotation
//    sensitivity, unless it is locked.
//  - Rotator turns every 0.0167 s of scaled time by `rotateSpeed` (Euler steps, or a turn about that vector
//    with IsAxis); while an in-song controller exists but plays no song it uses `startRotateSpeed` instead.
//    The repeats keep their pace (the first when enabled, then one per 0.0167 s however the frames fall, so a
//    long frame runs several) and stop while the component is disabled.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "player/planets/ISpinnerSwitch.h"

class RotateSimple : public engine::Behaviour, public ISpinnerSwitch {
public:
    void SetSpinnerEnabled(bool on) override { SetEnabled(on); }
    bool IsSpinnerEnabled() const override { return enabled(); }

    bool randomizeAxisOnStart = false;
    engine::Vector3 axis;
    float speed = 100;  // degrees per second

    // A random direction: three draws from -100 to 99 (x, y, z), normalised; zero when they nearly cancel.
    static engine::Vector3 RandomAxis();

protected:
    void Start() override;
    void Update() override;
};

class FollowTarget : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    float smooth = 1;

protected:
    void Update() override;
};

class Mover : public engine::Behaviour {
public:
    float speed = 0;
    engine::Vector3 direction{0, 0, 1};
    bool isStop = false;

    void SetSpeed(float s) { speed = s; }
    void Move(bool needMove) { isStop = !needMove; }

protected:
    void Start() override;
    void Update() override;
};

class RotateController : public engine::Behaviour {
public:
    engine::Vector3 rotateAxis;
    float rate = 1;
    bool IsLock = false;
    float CurAngle = 0;

    // Turns by angle x 360 x the rotation sensitivity degrees about rotateAxis, unless locked.
    void Roate(float angle);
    // Sets the Euler angles to rotateAxis x angle.
    void SetRoate(float angle);
};

class Rotator : public engine::Behaviour {
public:
    float x = 0, y = 0, z = 0;
    engine::Vector3 rotateSpeed;
    engine::Vector3 startRotateSpeed{0, 5, 0};
    float AxisAngle = 1;  // degrees per step about the speed vector
    bool IsAxis = false;

    static constexpr float kStep = 0.0167f;

    void Rotate();
    void AngleAxis();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Step();
    engine::Vector3 Speed() const;
    float mSinceStep = 0;  // scaled time since the last repeat
};
