/*
 * Turns named animation requests into animator parameters, or into direct jumps to a state.
 * Triggers start one-off moves, while bools hold a pose until another call clears them. Several
 * entry points also end the host's double attack and put the animator's speed back to 1, so what
 * an earlier move left behind doesn't carry over. Without an animator the requests do nothing.
 */
#include "player/PlayerController.h"

#include "player/IPlayerHost.h"

// Hashed once at start-up, so these parameters need no string hashing on each call. Player also
// uses _atkInter directly.
const int PlayerController::_rotate = engine::Animator::StringToHash("rotate");
const int PlayerController::_atkEnd = engine::Animator::StringToHash("attackend");
const int PlayerController::_atkInter = engine::Animator::StringToHash("atkInter");

void PlayerController::EndDoubleAttack() {
    if (IPlayerHost* host = IPlayerHost::Current()) host->DoubleAttack(false);
}

void PlayerController::Trigger(std::string_view name) {
    if (animator) animator->SetTrigger(name);
}

void PlayerController::PlayAnim(std::string_view name) {
    if (!animator) return;
    // "side1" and "side3" switch one bool on and off and return early, so they leave a double
    // attack running.
    if (name == "side1") {
        animator->SetBool(_rotate, true);
        return;
    }
    if (name == "side3") {
        animator->SetBool(_rotate, false);
        return;
    }
    // These names are swallowed here; the attack-normal pose is a bool and is set through
    // PlayAttackNormal.
    if (name == "AttackStart" || name == "AttackEnd" || name == "attacknormal") return;
    // Any other name breaks off a double attack before its trigger is set.
    if (name != "attackDouble" && name != "plotTurn") EndDoubleAttack();
    animator->SetTrigger(name);
}

void PlayerController::PlayAttackNormal(bool state) {
    if (!animator) return;
    animator->SetSpeed(1);
    EndDoubleAttack();
    animator->SetBool("attacknormal", state);
}

void PlayerController::PlayAnimation(std::string_view name) {
    if (!animator) return;
    animator->SetSpeed(1);
    EndDoubleAttack();
    // Play enters the state directly, where a trigger would wait for a matching transition.
    animator->Play(name);
}

void PlayerController::PlayIdleNormal() {
    if (!animator) return;
    animator->SetSpeed(1);
    EndDoubleAttack();
    animator->SetTrigger("idlenormal");
}

void PlayerController::ResetToRun() {
    if (!animator) return;
    animator->SetSpeed(1);
    // The bools are cleared before the jump, as one left on could lead the state machine out of
    // "Run" again. "die" is not among them; PlayReviveAnim clears it.
    animator->SetBool(_rotate, false);
    animator->SetBool(_atkEnd, false);
    animator->SetBool("attacknormal", false);
    animator->Play("Run");
}

// Differs from PlayAnimation in leaving a double attack running.
void PlayerController::PlayStateForce(std::string_view name) {
    if (!animator) return;
    animator->SetSpeed(1);
    animator->Play(name);
}

void PlayerController::SetAttackInter(float v) {
    if (animator) animator->SetFloat(_atkInter, v);
}

// Only switches on; the bool holds until some other call clears it, as ResetToRun does for
// "attacknormal".
void PlayerController::PlayAnimBool(std::string_view name) {
    if (animator) animator->SetBool(name, true);
}

void PlayerController::PlayHitAnim() { Trigger("attack"); }
void PlayerController::PlayHitUpAnim() { Trigger("attackup"); }
void PlayerController::PlayAttackUpNormal() { Trigger("attackupnormal"); }

void PlayerController::PlayAtkSpeed(float v) {
    // A separate parameter from "atkSpeed", which Player::SetAtkSpeed writes.
    if (animator) animator->SetFloat("atkSpeed2", v);
}

engine::Routine PlayerController::WaitResetMoveDir() { co_await engine::Seconds{waitResetMoveDir}; }

void PlayerController::MoveDir(std::string_view trigger) {
    if (!animator) return;
    animator->SetTrigger(trigger);
    // Left and right share one timer, so a second move within the wait replaces the first one's.
    StopRoutine(mWaitResetMoveDir);
    mWaitResetMoveDir = StartRoutine(WaitResetMoveDir());
}

void PlayerController::PlayMoveLeftAnim() { MoveDir("left"); }
void PlayerController::PlayMoveRightAnim() { MoveDir("right"); }

void PlayerController::PlayRunAnim() { Trigger("run"); }
void PlayerController::PlayWinAnim() { Trigger("win"); }
void PlayerController::PlayFailAnim() { Trigger("fail"); }
void PlayerController::PlayIdleFail() { Trigger("idlefail"); }
void PlayerController::PlayIdleWin() { Trigger("idlewin"); }

void PlayerController::PlayDieAnim() {
    // Held as a bool, so it stays set until PlayReviveAnim.
    if (animator) animator->SetBool("die", true);
}
void PlayerController::PlayReviveAnim() {
    if (animator) animator->SetBool("die", false);
}
void PlayerController::PlaySprintAnim(bool b) {
    if (animator) animator->SetBool("sprint", b);
}
