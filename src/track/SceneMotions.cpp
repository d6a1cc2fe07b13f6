/*
 * Moves and turns scenery objects through small independent behaviours, each working on its own
 * transform. Most advance in Update, scaled by frame time or by a fixed step, while the steerable
 * turn acts only when called. The player host's song state decides whether a mover starts stopped
 * and which speed the stepped rotator uses.
 */
#include "track/SceneMotions.h"

#include "core/ConstantData.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "player/IPlayerHost.h"

namespace {
bool SongPlaying() {
    IPlayerHost* host = IPlayerHost::Current();
    return host && host->isPlaying();
}
}  // namespace

engine::Vector3 RotateSimple::RandomAxis() {
    const float rx = static_cast<float>(engine::Random::Range(-100, 100));
    const float ry = static_cast<float>(engine::Random::Range(-100, 100));
    const float rz = static_cast<float>(engine::Random::Range(-100, 100));
    const engine::Vector3 v{rx, ry, rz};
    // A near-zero vector has no direction to normalise; the zero axis returned here makes Update
    // leave the object still.
    if (v.magnitude() <= 1e-5f) return engine::Vector3::zero();
    return v.normalized();
}

void RotateSimple::Start() {
    if (randomizeAxisOnStart) axis = RandomAxis();
}

void RotateSimple::Update() {
    if (axis.magnitude() < 1e-5f) return;
    // Normalising makes the axis length irrelevant: axis (0, 2, 0) at speed 100 over 0.02 s turns
    // 2 degrees about y.
    transform()->Rotate(axis.normalized() * (engine::Time::deltaTime() * speed));
}

void FollowTarget::Update() {
    engine::Transform* to = target.get();
    if (!to) return;
    const engine::Vector3 here = transform()->position();
    const engine::Vector3 there = to->position();
    // Compares squared lengths, so 1e-10 stands for a gap of 1e-5.
    if ((there - here).sqrMagnitude() < 1e-10f) return;
    transform()->SetPosition(engine::Vector3::Lerp(here, there, smooth));
}

void Mover::Start() {
    if (!SongPlaying()) isStop = true;
}

void Mover::Update() {
    if (isStop) return;
    transform()->Translate(direction * (speed * engine::Time::deltaTime()));
}

void RotateController::Roate(float angle) {
    if (IsLock) return;
    const float sensitivity = ConstantData::RoateRate();
    // The player's setting replaces any authored rate at the first unlocked call. With a rate of
    // 1, an angle of 0.25 turns 90 degrees about a unit axis.
    if (sensitivity != rate) rate = sensitivity;
    transform()->Rotate(rotateAxis * (angle * 360.0f * rate));
    CurAngle = transform()->localEulerAngles().z;
}

void RotateController::SetRoate(float angle) { transform()->SetLocalEulerAngles(rotateAxis * angle); }

void Rotator::OnEnable() {
    rotateSpeed = {x, y, z};
    mSinceStep = 0;
    Step();
}

void Rotator::Update() {
    mSinceStep += engine::Time::deltaTime();
    // Carrying the remainder over keeps the pace: a 0.05 s frame runs two steps and leaves about
    // 0.0166 s for the next.
    while (mSinceStep >= kStep) {
        mSinceStep -= kStep;
        Step();
    }
}

void Rotator::Step() { IsAxis ? AngleAxis() : Rotate(); }

engine::Vector3 Rotator::Speed() const {
    // Outside play (no controller) and while a song plays the authored speed holds; the controller's
    // waiting screens turn at the start speed.
    if (!IPlayerHost::Current() || SongPlaying()) return rotateSpeed;
    return startRotateSpeed;
}

void Rotator::Rotate() { transform()->SetLocalEulerAngles(transform()->localEulerAngles() + Speed()); }

void Rotator::AngleAxis() {
    // Multiplying on the right turns the object about the speed vector in its own local axes.
    transform()->SetLocalRotation(transform()->localRotation() * engine::Quaternion::AngleAxis(AxisAngle, Speed()));
}
