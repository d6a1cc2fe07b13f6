#pragma once
// TrackMover: the homing flight of a reward icon. Once started towards a target it keeps moving along its
// own facing, turns that facing towards the target a little every frame (at `rotateVelocity` degrees per
// second, through a spherical interpolation), speeds up by `acceleration` once within two thirds of its
// starting distance (up to `maxVelocity`), brakes while moving away (down to `minVelocity`), and drives the
// particle renderer's minimum size: growing back while it turns, shrinking towards 0.01 on a straight run
// in. It finishes when the target is nearer than one more frame of travel: the icon goes back to its pool
// (a copy that came from no pool is destroyed) and `destroyEvent` runs.
//
// The trail of the first child is parked on layer 10 with time 0 while the icon is not flying, and is back
// on layer 0 with its authored time 0.05 s after a start. The speeds are set in the icon templates.
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class ParticleSystemRenderer;
class TrailRenderer;
}  // namespace engine

enum class EndType : int { UI_TF = 0, Scene_TF = 1 };

class TrackMover : public engine::Behaviour {
public:
    // Starts the flight (every flight value is reset). With UI_TF the target's position is seen through the
    // first camera of the target's hierarchy (offset by `screenDelta`), or the main camera, and flown to in
    // `mCamera`'s world; a null target finishes at once. With Scene_TF the icon flies to the world origin.
    void StartMove(engine::Transform* target, EndType type);
    // Ends the flight (see above).
    void Finish();

    static constexpr int kFlyingTrailLayer = 0;
    static constexpr int kParkedTrailLayer = 10;
    static constexpr float kTrailDelay = 0.05f;

    engine::Ref<engine::Transform> startTransform;
    engine::Ref<engine::Transform> endTF;
    engine::Vector3 endPos;
    float moveVelocity = 0.0f;
    float maxVelocity = 0.0f;
    float minVelocity = 0.0f;
    float acceleration = 0.0f;
    float currentVelocity = 0.0f;
    engine::Vector3 direction;
    float rotateVelocity = 0.0f;
    float rotateTime = 0.0f;
    EndType endType = EndType::UI_TF;
    engine::Ref<engine::Camera> mCamera;
    bool isStart = false;
    std::function<void()> destroyEvent;
    engine::Vector3 screenDelta{0.0f, 0.0f, 10.0f};
    float currentDistance = 0.0f;
    float lastDistance = 0.0f;
    float changePointSizeDis = 0.0f;
    float startAngle = 0.0f;
    float maxSize = 0.2f;
    engine::Ref<engine::ParticleSystemRenderer> renderer;
    engine::Ref<engine::TrailRenderer> trail;
    float trailTime = 0.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Transform* Mover() const;
    engine::Routine TrailRoutine();
    void SetMinSize(float size);

    engine::RoutineHandle mTrailRoutine;
};
