/*
 * Pairs each start of a wait with the step that ends it: Delay keeps its TimeEvent and the other
 * two use named Invoke calls, and that handle or name is what a later cancel needs.
 */
#include "track/SceneDelays.h"

#include "core/TimeEvent.h"
#include "core/Timer.h"
#include "engine/pool/ObjectPool.h"

namespace {
constexpr const char* kRecycle = "Recycle";
constexpr const char* kFinish = "FinishAction";
}  // namespace

void Delay::Start() {
    for (engine::Transform* child : transform()->children()) child->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
    // The event captures a Ref instead of `this`, so firing after the component is gone does
    // nothing.
    engine::Ref<Delay> self = this;
    mPending = std::make_shared<TimeEvent>(delayTime, [self] {
        if (Delay* delay = self.get()) delay->DelayFunc();
    });
    Timer::Instance()->AddTimeEvent(mPending);
}

void Delay::DelayFunc() {
    mPending.reset();
    gameObject()->SetActive(true);
    // Shows every direct child, even one that was already inactive before Start.
    for (engine::Transform* child : transform()->children()) child->gameObject()->SetActive(true);
}

void Delay::OnDestroy() {
    if (mPending) Timer::Instance()->RemoveTimeEvent(mPending);
    mPending.reset();
}

void DelayEnableAnim::Awake() {
    // Done in Awake so that the target is hidden before Start begins the wait.
    if (engine::GameObject* go = target.get()) go->SetActive(false);
}

void DelayEnableAnim::Start() { Invoke(kFinish, [this] { FinishAction(); }, delay); }

void DelayEnableAnim::FinishAction() {
    if (engine::GameObject* go = target.get()) go->SetActive(true);
}

void CubepsRecyle::OnEnable() { Invoke(kRecycle, [this] { Recycle(); }, waitForSeconds); }

void CubepsRecyle::OnDisable() { CancelInvoke(kRecycle); }

void CubepsRecyle::StartShorRecycleEvent(float time) {
    // Without this the wait begun by OnEnable would stay pending beside the new one.
    CancelInvoke(kRecycle);
    if (time == 0) {
        Recycle();
        return;
    }
    Invoke(kRecycle, [this] { Recycle(); }, time);
}

void CubepsRecyle::Recycle() { engine::ObjectPool::Recycle(gameObject()); }
