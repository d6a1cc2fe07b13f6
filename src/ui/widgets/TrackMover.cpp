/*
 * Flies an icon to a target, turning, speeding up and shrinking on the way, and recycles it on
 * arrival. StartMove fixes endPos and the starting distance and angle once, so a target that moves
 * later is not followed. Update steers from those values, and Finish parks the trail, returns the
 * object to its pool and calls destroyEvent. Awake has to run first, since it finds the renderer
 * and the trail.
 */
#include "ui/widgets/TrackMover.h"

#include "core/Util.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

using engine::Vector3;

namespace {

constexpr float kTiny = 0.00001f;
constexpr float kSmallestSize = 0.01f;
constexpr float kStraight = 0.01f;  // turn time (s) below which the icon flies straight at the target

// The zero result for a vanishing vector avoids dividing by zero; Update then skips the turn.
Vector3 UnitOrZero(Vector3 v) {
    const float length = v.magnitude();
    return length > kTiny ? v / length : Vector3::zero();
}

}  // namespace

engine::Transform* TrackMover::Mover() const { return startTransform ? startTransform.get() : transform(); }

void TrackMover::Awake() {
    renderer = gameObject()->GetComponent<engine::ParticleSystemRenderer>();
    if (transform()->childCount() > 0)
        if (auto* t = transform()->GetChild(0)->gameObject()->GetComponent<engine::TrailRenderer>()) {
            // The trail's length is remembered because Finish sets it to 0 and TrailRoutine
            // restores it.
            trail = t;
            trailTime = t->time();
        }
}

void TrackMover::StartMove(engine::Transform* target, EndType type) {
    isStart = true;
    endType = type;
    endTF = target;
    currentVelocity = moveVelocity;
    if (type == EndType::UI_TF) {
        if (!target) {
            Finish();
            return;
        }
        if (trail) {
            if (mTrailRoutine) StopRoutine(mTrailRoutine);
            mTrailRoutine = StartRoutine(TrailRoutine());
        }
        Vector3 screen;
        const Vector3 targetPos = target->position();
        if (auto* own = target->root()->gameObject()->GetComponentInChildren<engine::Camera>())
            screen = own->WorldToScreenPoint(targetPos) + screenDelta;
        else if (engine::Camera* main = engine::Camera::main())
            screen = main->WorldToScreenPoint(targetPos);
        else
            screen = targetPos;
        // Target and icon may be drawn by different cameras, so the way through screen coordinates
        // makes the icon end where the target appears on screen.
        endPos = mCamera ? mCamera->ScreenToWorldPoint(screen) : screen;
    } else {
        endPos = Vector3::zero();
    }
    const Vector3 from = Mover()->position();
    lastDistance = Vector3::Distance(from, endPos);
    // A starting distance of 9 gives 6: speeding up and shrinking belong to the last two thirds of
    // the way.
    changePointSizeDis = lastDistance / 3.0f * 2.0f;
    startAngle = Vector3::Angle(Mover()->forward(), endPos - from);
}

engine::Routine TrackMover::TrailRoutine() {
    co_await engine::Seconds{kTrailDelay};
    // The trail may have been destroyed during the wait.
    if (!trail) co_return;
    Util::ChangeChildrenLayer(trail->transform(), kFlyingTrailLayer);
    trail->SetTime(trailTime);
}

void TrackMover::SetMinSize(float size) {
    if (renderer) renderer->SetMinParticleSize(size);
}

void TrackMover::Update() {
    if (!isStart) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform* mover = Mover();
    const Vector3 position = mover->position();

    direction = UnitOrZero(mover->forward());
    const Vector3 toTarget = UnitOrZero(endPos - position);
    const float angle = Vector3::Angle(direction, toTarget);
    // An angle of 90 at 180 degrees per second gives 0.5 s; with a dt of 0.02 the Slerp share is
    // 0.04, a turn of 3.6 degrees. With no turning speed, the huge value keeps the icon
    // practically on its heading.
    rotateTime = rotateVelocity != 0.0f ? angle / rotateVelocity : (angle > 0.0f ? 1e30f : 0.0f);

    Vector3 facing = toTarget;
    if (rotateTime > kStraight) {
        facing = Vector3::Slerp(direction, toTarget, dt / rotateTime).normalized();
        if (startAngle > 0.0f) {
            const float t = engine::Mathf::Clamp01((startAngle - angle) / startAngle);
            SetMinSize(kSmallestSize + (maxSize - kSmallestSize) * t);
        }
    }
    if (facing.sqrMagnitude() > 0.0f)
        mover->SetRotation(engine::Quaternion::FromToRotation(mover->forward(), facing) * mover->rotation());

    // The step follows the heading from before this frame's turn.
    const Vector3 moved = position + direction * currentVelocity * dt;
    mover->SetPosition(moved);

    // s runs from 0 at changePointSizeDis to 1 at the target: 6 with a last distance of 3 gives
    // 0.5, and a maxSize of 0.11 then shrinks to 0.06.
    float s = 0.0f;
    if (changePointSizeDis > 0.0f) s = engine::Mathf::Clamp01((changePointSizeDis - lastDistance) / changePointSizeDis);
    if (s > 0.0f) currentVelocity = std::min(currentVelocity + acceleration * dt, maxVelocity);
    if (rotateTime < kStraight) SetMinSize(maxSize + s * (kSmallestSize - maxSize));

    currentDistance = Vector3::Distance(moved, endPos);
    // A growing distance means the icon is flying away from the target, so it brakes, but not
    // below minVelocity, which tightens its curve.
    if (currentDistance > lastDistance) currentVelocity = std::max(currentVelocity - acceleration * dt, minVelocity);
    lastDistance = currentDistance;

    // Arrival means less than one step is left, under 0.2 units at speed 10 and a dt of 0.02; the
    // icon would rarely land exactly on endPos.
    if (currentDistance < currentVelocity * dt) Finish();
}

void TrackMover::Finish() {
    if (trail) {
        Util::ChangeChildrenLayer(trail->transform(), kParkedTrailLayer);
        trail->SetTime(0.0f);
    }
    // The callback may start this icon again (it is back in its pool), so run the copy taken now.
    std::function<void()> done = destroyEvent;
    engine::ObjectPool::Recycle(gameObject());
    if (done) done();
}
