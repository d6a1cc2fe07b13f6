#pragma once
// PlayerController: the animation driver of a character model (on the runner's template and on the shop's
// preview templates). It turns named requests into triggers, bools, floats and state jumps of the model's
// animator, and ends the in-song controller's double attack where a request calls for it: that is the
// host's DoubleAttack(false) (bool "attackend" false and speed 1 on the runner and the mirrored runner),
// skipped when there is no in-song controller. Every operation does nothing without an animator.
//
// Named requests (PlayAnim): "side1" / "side3" set the bool "rotate" true / false; "AttackStart", "AttackEnd"
// and "attacknormal" are ignored; any other name ends the double attack (unless it is "attackDouble" or
// "plotTurn") and fires the trigger of that name.
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "player/skins/IAnimationDriver.h"

class PlayerController : public engine::Behaviour, public IAnimationDriver {
public:
    engine::Animator* DrivenAnimator() const override { return animator.get(); }
    engine::Ref<engine::Animator> animator;  // set on the template
    // Hashes of "rotate", "attackend" and "atkInter", computed once.
    static const int _rotate;
    static const int _atkEnd;
    static const int _atkInter;
    float waitResetMoveDir = 0.1f;  // seconds the move-direction wait lasts

    // Reached by the game.
    void PlayAnim(std::string_view name);
    void PlayAttackNormal(bool state);
    void PlayAnimation(std::string_view name);
    void PlayIdleNormal();
    void ResetToRun();
    void PlayStateForce(std::string_view name);

    // Available to scenes and animations (the argument-less ones also as animation events).
    void SetAttackInter(float v);
    void PlayAnimBool(std::string_view name);
    void PlayHitAnim();
    void PlayHitUpAnim();
    void PlayAttackUpNormal();
    void PlayAtkSpeed(float v);
    void PlayMoveLeftAnim();
    void PlayMoveRightAnim();
    void PlayRunAnim();
    void PlayWinAnim();
    void PlayFailAnim();
    void PlayIdleFail();
    void PlayIdleWin();
    void PlayDieAnim();
    void PlayReviveAnim();
    void PlaySprintAnim(bool b);

private:
    void EndDoubleAttack();
    void Trigger(std::string_view name);
    void MoveDir(std::string_view trigger);
    engine::Routine WaitResetMoveDir();
    engine::RoutineHandle mWaitResetMoveDir;
};
