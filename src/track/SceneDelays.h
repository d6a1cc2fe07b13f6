#pragma once
// Delayed activations and the timed return of pooled effects, placed on scenery and effect templates.
//
//  - Delay hides its object and every child at start and shows them again `delayTime` seconds later.
//  - DelayEnableAnim hides `target` when it is created and shows it `delay` seconds after its start.
//  - CubepsRecyle gives its object back to the object pool three seconds after each enabling; disabling the
//    object first cancels that return. StartShorRecycleEvent returns it sooner (0: at once).
//
// Every wait runs on scaled game time, so a time scale of 0 holds them. Delay's own object is inactive while it
// waits, so its wait is a Timer event (which keeps running for inactive objects); the others wait on their own
// component and stop when it goes.
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class TimeEvent;

class Delay : public engine::Behaviour {
public:
    float delayTime = 1;

    // Shows the object and its children again.
    void DelayFunc();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<TimeEvent> mPending;
};

class DelayEnableAnim : public engine::Behaviour {
public:
    float delay = 0;
    engine::Ref<engine::GameObject> target;

    // Shows `target` when set.
    void FinishAction();

protected:
    void Awake() override;
    void Start() override;
};

class CubepsRecyle : public engine::Behaviour {
public:
    // The wait of every enabling, made once.
    float waitForSeconds = 3;

    // `time` 0 returns the object at once; otherwise after `time` seconds (replacing the pending return).
    void StartShorRecycleEvent(float time);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Recycle();
};
