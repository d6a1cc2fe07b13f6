/*
 * Turns the animator's state callbacks into runner messages, speed changes and calls on the host
 * or the runner. The double attack holds most of the logic: entering resets its flags and stores
 * the clip length, each update compares the position within the current loop with its marks, and
 * leaving puts the speed back to 1. The host is looked up at each use, and the calls on it are
 * skipped when there is none.
 */
#include "player/PlayerStateBehaviours.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/SendMessage.h"
#include "engine/core/Time.h"
#include "player/IPlayerHost.h"
#include "player/Player.h"

namespace e = engine;

namespace {
void Report(const char* what) { e::Messenger::Send("TriggerArea", std::string(what)); }

Player* RunnerAbove(e::Animator& animator) { return animator.GetComponentInParent<Player>(); }
}  // namespace

void AttackStartState::OnStateEnter(e::Animator&, const e::AnimatorStateInfo&, int) { Report("AttackStart"); }
void AttackEndState::OnStateExit(e::Animator&, const e::AnimatorStateInfo&, int) { Report("AttackEnd"); }
void RunState::OnStateEnter(e::Animator&, const e::AnimatorStateInfo&, int) { Report("AttackEnd"); }
void JumpState::OnStateEnter(e::Animator&, const e::AnimatorStateInfo&, int) { Report("side3"); }

const int DoubleAttackState::_atkInter = e::Animator::StringToHash("atkInter");

void DoubleAttackState::OnStateEnter(e::Animator& animator, const e::AnimatorStateInfo& info, int) {
    animator.SetSpeed(1);
    animTime = 0;
    duration = info.length;
    isLeftAtkRealy = isRightAtkRealy = false;
    // True means the slow segment is still to come; it turns false inside that segment and true
    // again behind it, so each speed is set once per pass and not on every update.
    isRight = true;
}

float DoubleAttackState::FitSpeed(float share, float seconds) const {
    if (seconds <= 0) return 1;  // after the last ring there is nothing to fit to
    // With a share of 0.2, a clip of 1.5 s and 0.6 s left, 0.3 s of clip is spread over 0.6 s,
    // which gives speed 0.5.
    return share * duration / seconds;
}

void DoubleAttackState::OnStateUpdate(e::Animator& animator, const e::AnimatorStateInfo& info, int) {
    float a = 0;
    if (IPlayerHost* host = IPlayerHost::Current()) a = host->NextRingTime() - host->PassedTime();
    // With under 0.1 s left the fit aims one interval further: 0.05 s left and an atkInter of 0.4
    // give 0.45 s. Without a host the parameter alone counts.
    if (a < 0.1f) a += animator.GetFloat(_atkInter);
    const float t = info.normalizedTime;
    // normalizedTime goes on counting over the loops, so 2.3 means 0.3 into the third play.
    const float p = t - std::floor(t);
    // With the default values the segment runs from 0.4286 to 0.6429 of the clip.
    if (isRight && p > s && p < s + len) {
        isRight = false;
        animator.SetSpeed(FitSpeed(len, a));
    }
    if (!isLeftAtkRealy && p > leftAtkTime) {
        isLeftAtkRealy = true;
        if (Player* runner = RunnerAbove(animator)) runner->PlayKnifeEffect(2, false);
    }
    if (!isRightAtkRealy && p > rightAtkTime) {
        isRightAtkRealy = true;
        if (Player* runner = RunnerAbove(animator)) runner->PlayKnifeEffect(3, false);
    }
    if (!isRight && p > s + len) {
        isRight = true;
        animator.SetSpeed(FitSpeed(1 - len, a));
    }
    // animTime stays one ahead of the loop being played: at t = 1.02 with animTime 1 the swing
    // flags are cleared and it becomes 2, so the next clearing waits until t has passed 2.
    if (t - animTime > 0.0001f) {
        isLeftAtkRealy = isRightAtkRealy = false;
        animTime += 1;
    }
}

void DoubleAttackState::OnStateExit(e::Animator& animator, const e::AnimatorStateInfo&, int) { animator.SetSpeed(1); }

void IdleLoop::OnStateUpdate(e::Animator& animator, const e::AnimatorStateInfo& info, int) {
    // The flag holds back further triggers while the state goes on updating; with LoopCount 2 the
    // one trigger comes at the first update with a normalized time of 2 or more.
    if (flag || info.normalizedTime < static_cast<float>(LoopCount)) return;
    flag = true;
    animator.SetTrigger(triggerName);
}

void LoopAttack::OnStateUpdate(e::Animator& animator, const e::AnimatorStateInfo&, int) {
    if (isEnter || animator.IsInTransition(0)) return;
    isEnter = true;
    if (IPlayerHost* host = IPlayerHost::Current()) host->ShowPlayerWeaponEffect();
}

void LoopAttack::OnStateExit(e::Animator&, const e::AnimatorStateInfo&, int) {
    if (IPlayerHost* host = IPlayerHost::Current()) host->HidePlayerWeaponEffect();
}

Player* PlayerHitListen::SelfPlayer() {
    if (!_player) _player = GetComponentInParent<Player>();
    return _player.get();
}

void PlayerHitListen::OnHitEvent(int member) {
    if (Player* runner = SelfPlayer()) runner->PlayKnifeEffect(member, false);
}

void PlayerHitListen::OnHitEventMessage(const std::any& arg) {
    // The pointer form of any_cast yields null on another type, where the value form would throw.
    const int* member = std::any_cast<int>(&arg);
    OnHitEvent(member ? *member : 0);
}

void PlayerJumpAuto::Start() {
    transform()->SetLocalPosition({});
    start = false;
}

void PlayerJumpAuto::Update() {
    if (!start) return;
    e::Vector3 p = transform()->localPosition();
    // With the defaults the height swings between 0.2 and 0.7 above pos.y; x and z stay as they
    // are.
    p.y = offset + height + pos.y + height * std::sin(e::Time::time() * speed);
    transform()->SetLocalPosition(p);
}

void RegisterPlayerStateBehaviours() {
    using e::StateMachineBehaviours;
    StateMachineBehaviours::Add<AttackStartState>("AttackStartState");
    StateMachineBehaviours::Add<AttackEndState>("AttackEndState");
    StateMachineBehaviours::Add<RunState>("RunState");
    StateMachineBehaviours::Add<JumpState>("JumpState");
    StateMachineBehaviours::Add<DoubleAttackState>("DoubleAttackState")
        .Field("s", &DoubleAttackState::s)
        .Field("len", &DoubleAttackState::len)
        .Field("leftAtkTime", &DoubleAttackState::leftAtkTime)
        .Field("rightAtkTime", &DoubleAttackState::rightAtkTime);
    StateMachineBehaviours::Add<IdleLoop>("IdleLoop")
        .Field("triggerName", &IdleLoop::triggerName)
        .Field("LoopCount", &IdleLoop::LoopCount);
    StateMachineBehaviours::Add<LoopAttack>("LoopAttack");
    e::ComponentRegistry::Add<PlayerHitListen>("PlayerHitListen");
    e::ComponentMessages::Register<PlayerHitListen>("OnHitEvent", &PlayerHitListen::OnHitEventMessage);
    e::ComponentRegistry::Add<PlayerJumpAuto>("PlayerJumpAuto")
        .Field("speed", &PlayerJumpAuto::speed)
        .Field("height", &PlayerJumpAuto::height)
        .Field("pos", &PlayerJumpAuto::pos)
        .Field("offset", &PlayerJumpAuto::offset);
}
