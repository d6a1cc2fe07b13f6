#pragma once
// The state behaviours of the runner's animator controller, and the two small components of the character
// model that go with them. The animator calls a behaviour on entering, updating and leaving its state;
// nothing in the game calls them. Every message goes out at once (delay 0); the in-song controller hands
// "TriggerArea" to the runner's SetState.
//
//   AttackStartState  entered: "TriggerArea" "AttackStart"
//   AttackEndState    left:    "TriggerArea" "AttackEnd"
//   RunState          entered: "TriggerArea" "AttackEnd"
//   JumpState         entered: "TriggerArea" "side3"
//   DoubleAttackState fits the clip's slow segment (normalized s .. s+len) to the time left to the next ring
//                     and the rest to one more ring interval; plays the two blade swings once per loop
//   IdleLoop          fires triggerName once per visit after LoopCount plays of the clip
//   LoopAttack        starts the weapon spin once the transition into it is over; stops it on leaving
#include <any>
#include <string>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class Player;

class AttackStartState : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override;
};

class AttackEndState : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) override;
};

class RunState : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override;
};

class JumpState : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override;
};

class DoubleAttackState : public engine::StateMachineBehaviour {
public:
    static const int _atkInter;
    float duration = 0;
    float animTime = 0;
    bool isRight = true;
    float s = 0.4286f;
    float len = 0.2143f;
    float leftAtkTime = 0.25f;   // template-set: normalized time of the first swing
    float rightAtkTime = 0.75f;  // template-set: normalized time of the second swing
    bool isLeftAtkRealy = false;
    bool isRightAtkRealy = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;

private:
    // The speed that stretches `share` of the clip over `seconds`; 1 when no time is left.
    float FitSpeed(float share, float seconds) const;
};

class IdleLoop : public engine::StateMachineBehaviour {
public:
    std::string triggerName;
    int LoopCount = 1;
    bool flag = false;

    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override { flag = false; }
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) override;
};

class LoopAttack : public engine::StateMachineBehaviour {
public:
    bool isEnter = false;

    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override { isEnter = false; }
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) override;
};

// Animation events on the model's clips call OnHitEvent(n): the runner above plays knife effect n.
class PlayerHitListen : public engine::Behaviour {
public:
    void OnHitEvent(int member);
    // The animation event's form: the integer parameter (anything else counts as 0).
    void OnHitEventMessage(const std::any& arg);
    Player* SelfPlayer();

private:
    engine::Ref<Player> _player;
};

// Bobs its object up and down while switched on (Jump); nothing in the game switches it.
class PlayerJumpAuto : public engine::Behaviour {
public:
    float speed = 5;
    float height = 0.25f;
    engine::Vector3 pos{};  // template-set base position
    bool start = false;
    float offset = 0.2f;

    void Jump(bool on) { start = on; }

protected:
    void Start() override;
    void Update() override;
};

// Registers the behaviours above with the animator and the components with templates.
void RegisterPlayerStateBehaviours();
