#pragma once
// RayBlocker: a rotating ray of light the item manager places along the track beside the chart's notes. The
// blocker is a scene component on a pooled template copy under the track root; the item manager keeps the
// blockers of the current track and gives their objects back to the pool when the track is rebuilt.
//
// Each frame a blocker shows itself while its time is in view (and, when it is bound to the item at its time,
// only while that item holds its object, so it fades out as soon as its ring has been hit), turns, and once
// the song clock reaches its time it judges once: a ray pointing at the runner reports SingleRay or FourRay
// to the score and stamps the controller's rayTriggerTime. One that stays hidden from its time on never
// judges.
//
// The kinds: the single ray sweeps to and fro across its ring's arc; the cross turns with rays at 0, 120 and
// 240 degrees; the fan (a developer variant of the cross) turns as the cross does and clones its first ray into
// ten directions 30 degrees apart. Blockers run before the in-song controller's frame step, so a blocker judges in the frame its time
// is reached while its bound ring still holds its object.
#include <map>
#include <memory>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "track/CollisionResult.h"

class Item;

class RayBlocker : public engine::Behaviour {
public:
    // Before the default 0 of the in-song controller.
    static constexpr int kExecutionOrder = -100;
    // How long Hide takes to fade the rays out, seconds.
    static constexpr float kFadeTime = 0.15f;
    static constexpr const char* kTintColor = "_TintColor";

    std::weak_ptr<Item> bindItem;           // the track item at the same time, if any
    engine::Ref<engine::GameObject> obj;    // the visible part (the ray particle systems)
    int dir = 1;                            // direction of motion, +1 or -1
    float time = 0.0f;                      // song time in seconds
    float midAngle = 0.0f;                  // centre angle, degrees
    float period = 0.0f;                    // seconds per sweep or per turn
    bool hasTrigger = false;                // the blocker has judged
    bool isShow = true;                     // the blocker is shown
    // The tint of each ray's material by particle-system instance id; made the first time the blocker fades.
    std::optional<std::map<int, engine::Color>> colorCache;

    int ExecutionOrder() const override { return kExecutionOrder; }

    // Readies a pooled copy for a new track: placed at its time's depth under its parent, hidden, unjudged.
    virtual void Init(float time, float midAngle, float speed, int dir);
    // The blocker's rotation about the track axis now, degrees.
    virtual float CalcAngle();
    virtual void CacheColor();
    virtual void Show();
    virtual void Hide();
    virtual bool CanShow();
    // The runner's angular distance (0 to 180) from the ray `angle` degrees round from this blocker's rotation.
    virtual float CalcTriggerAngle(float angle);
    virtual bool CanTrigger();
    virtual void Trigger();

    // The per-frame step; Update runs it.
    void Step();

    // Makes the blocker kinds known to templates by name; harmless to call again.
    static void Register();

protected:
    void Update() override { Step(); }
    // The judgement of a catching ray: the controller's rayTriggerTime and the score.
    void Report(CollisionResult kind);
    // Every ray particle system's material tint (the renderer's own copy of its material).
    template <typename F>
    void ForEachRayMaterial(F&& visit);
};

class SingleRayBlocker : public RayBlocker {
public:
    float angle = 0.0f;  // width of the sweep, degrees

    using RayBlocker::Init;
    // `area` is the ring's AngleArea: the sweep covers it and ExtraAngle - 10 degrees beyond each edge.
    void Init(float time, float midAngle, float area, float speed, int dir);
    float CalcAngle() override;
    bool CanTrigger() override;
    void Trigger() override;
};

class FourRayBlocker : public RayBlocker {
public:
    float offsetAngle = 0.0f;

    // Draws offsetAngle (0 to 89) from the seeded generator.
    void Init(float time, float midAngle, float speed, int dir) override;
    float CalcAngle() override;
    bool CanTrigger() override;
    void Trigger() override;
};

// The fan turns as the cross does; only its rays differ.
class SpecRayBlocker : public FourRayBlocker {
public:
    int num = 9;
    float perAngle = 30.0f;

    bool CanTrigger() override;

protected:
    // Clones the first ray `num` times, once per object.
    void Start() override;
};
