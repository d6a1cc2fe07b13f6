/*
 * Counts Update calls to run a one-shot action a few frames later, and starts delayed work as
 * routines or invokes on the same object. The pending callbacks sit in single slots, so a second
 * DoOnNextFrame, DoInvoke or timed DoCoroutine replaces what the first one stored. Update fires
 * the armed call, then the OnComplete action.
 */
#include "core/ControlHelper.h"

ControlHelper* ControlHelper::Attach(engine::GameObject* target) {
    if (!target || target->IsDestroying()) return nullptr;
    if (auto* existing = target->GetComponent<ControlHelper>()) return existing;
    return target->AddComponent<ControlHelper>();
}

ControlHelper* ControlHelper::DoOnNextFrame(std::function<void()> nextAction, int frames) {
    // With frames = 1 the next Update only raises mCurFrame from 0 to 1, and the one after it
    // finds them equal and fires.
    mCurFrame = 0;
    mRecordFrame = frames;
    nextFrameCall = std::move(nextAction);
    ++mArmCount;
    return this;
}

void ControlHelper::OnComplete(std::function<void()> action) { onNextCallComplete = std::move(action); }

void ControlHelper::DoCoroutine(std::function<void()> postAction, float waitSeconds) {
    postCall = std::move(postAction);
    mWaitSeconds = waitSeconds;
    StartRoutine("CustomAction", CustomAction());
}

void ControlHelper::DoCoroutine(CustomCorutineAction action) {
    StartRoutine("DoCustomAction", DoCustomAction(std::move(action)));
}

void ControlHelper::DoCoroutine(engine::Routine routine) { StartRoutine(std::move(routine)); }

void ControlHelper::DoInvoke(std::function<void()> func, float delay) {
    mOnInvoke = std::move(func);
    Invoke("CallInvoke", [this] { CallInvoke(); }, delay);
}

engine::Routine ControlHelper::CustomAction() {
    co_await engine::Seconds{mWaitSeconds};
    if (postCall) postCall();
}

engine::Routine ControlHelper::DoCustomAction(CustomCorutineAction action) {
    if (action) co_await action();
}

void ControlHelper::CallInvoke() {
    if (mOnInvoke) mOnInvoke();
}

void ControlHelper::Update() {
    if (OnUpdate) OnUpdate();
    if (mRecordFrame < 1) return;
    if (mCurFrame != mRecordFrame) {
        ++mCurFrame;
        return;
    }
    // Both callbacks leave their slots before they run, so a call may arm a new one; the changed
    // mArmCount then stops the reset below from disarming it.
    const int armed = mArmCount;
    auto call = std::move(nextFrameCall);
    nextFrameCall = nullptr;
    auto done = std::move(onNextCallComplete);
    onNextCallComplete = nullptr;
    if (call) call();
    // A call that armed a new one keeps it.
    if (mArmCount == armed) {
        mCurFrame = 0;
        mRecordFrame = -1;
    }
    if (done) done();
}

void ControlHelper::LateUpdate() {
    if (OnLateUpdate) OnLateUpdate();
}
