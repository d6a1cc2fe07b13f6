#pragma once
// StateMachine: states keyed by their own type, at most one running.
//
//   StateMachine machine;
//   machine.InitState({std::make_shared<IdleState>(machine), std::make_shared<IdleJumpState>(machine)});
//   machine.Start<IdleState>();
//   machine.Update();   // each frame: the running state's OnUpdate
//
// ChangeState exits the running state and enters the one of the asked type; a type that was not registered
// leaves the machine with no running state.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/IState.h"

class StateMachine {
public:
    // Registers the states by type; a second state of one type is refused (the first stays).
    void InitState(const std::vector<std::shared_ptr<IState>>& states);
    void ChangeState(std::type_index type);
    template <typename T>
    void ChangeState() { ChangeState(std::type_index(typeid(T))); }
    template <typename T>
    void Start() { ChangeState<T>(); }
    void Update();
    // Exits the running state and forgets every state.
    void Clear();

    IState* runState() const { return mRunState.get(); }

private:
    std::map<std::type_index, std::shared_ptr<IState>> stateList;
    std::shared_ptr<IState> mRunState;
};

class State : public IState {
public:
    explicit State(StateMachine& machine, std::string name) : m_machine(machine), mName(std::move(name)) {}
    std::string StateName() const override { return mName; }
    void Clear() override {}

protected:
    StateMachine& m_machine;

private:
    std::string mName;
};

// One step of the character's idle: sends "TriggerArea" with its trigger on entering, then hands over to the
// next step once its time has passed.
class IdleStep : public State {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override {}

protected:
    IdleStep(StateMachine& machine, std::string name, const char* trigger, const float& limit, std::type_index next)
        : State(machine, std::move(name)), mTrigger(trigger), mLimit(limit), mNext(next) {}

private:
    const char* mTrigger;
    const float& mLimit;
    std::type_index mNext;
    float deltaTime = 0;
};

class IdleJumpState;

// The standing idle: "idlenormal", then IdleJumpState after `times` (2.4 s).
class IdleState : public IdleStep {
public:
    static inline float times = 2.4f;
    explicit IdleState(StateMachine& machine);
};

// The idle jump: "idle2", then back to IdleState after 2.3 s.
class IdleJumpState : public IdleStep {
public:
    static inline const float times = 2.3f;
    explicit IdleJumpState(StateMachine& machine)
        : IdleStep(machine, "IdleJumpState", "idle2", times, typeid(IdleState)) {}
};

inline IdleState::IdleState(StateMachine& machine)
    : IdleStep(machine, "IdleState", "idlenormal", times, typeid(IdleJumpState)) {}
