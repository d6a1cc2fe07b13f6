#pragma once
// A small component a window attaches to its own scene object to get frame callbacks, a one-shot action some
// frames later, delayed calls and routines. Everything it holds goes with its object.
//
//   ControlHelper::Attach(go)->DoOnNextFrame([] { ... }, 1)->OnComplete([] { ... });
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class ControlHelper : public engine::Behaviour {
public:
    using UpdateControl = std::function<void()>;
    using CustomCorutineAction = std::function<engine::Routine()>;

    // The ControlHelper on `target`, added when it has none; null for a missing or destroyed target.
    static ControlHelper* Attach(engine::GameObject* target);

    // Calls `nextAction` on the (frames + 1)-th frame step after this call; frames of 0 or less never call it.
    // Arming again replaces an armed call.
    ControlHelper* DoOnNextFrame(std::function<void()> nextAction, int frames);
    // Runs right after the armed call.
    void OnComplete(std::function<void()> action);
    // Routine "CustomAction": waits `waitSeconds` of game time, then calls the then-current postCall.
    void DoCoroutine(std::function<void()> postAction, float waitSeconds);
    // Routine "DoCustomAction": calls `action` and waits until the routine it returns has ended.
    void DoCoroutine(CustomCorutineAction action);
    void DoCoroutine(engine::Routine routine);
    // Calls the then-current mOnInvoke after `delay` seconds of game time (delayed call "CallInvoke").
    void DoInvoke(std::function<void()> func, float delay);

    UpdateControl OnUpdate;
    UpdateControl OnLateUpdate;
    std::function<void()> mOnInvoke;
    std::function<void()> postCall;
    std::function<void()> nextFrameCall;
    std::function<void()> onNextCallComplete;
    int mCurFrame = 0;
    int mRecordFrame = 0;
    int mDelayFrame = 0;
    float mWaitSeconds = 0;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    engine::Routine CustomAction();
    engine::Routine DoCustomAction(CustomCorutineAction action);
    void CallInvoke();

    int mArmCount = 0;
};
