/*
 * Holds states by their dynamic type and moves between them, with the idle steps as states that
 * time themselves and ask the machine for their successor.
 */
#include "player/skins/StateMachine.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"

namespace e = engine;

void StateMachine::InitState(const std::vector<std::shared_ptr<IState>>& states) {
    stateList.clear();
    for (const auto& s : states) {
        if (!s) continue;
        std::type_index key(typeid(*s));
        if (!stateList.emplace(key, s).second)
            e::Log::Warning("StateMachine: a second state " + s->StateName() + " of one type is ignored");
    }
}

void StateMachine::ChangeState(std::type_index type) {
    auto it = stateList.find(type);
    std::shared_ptr<IState> next = it == stateList.end() ? nullptr : it->second;
    if (mRunState) mRunState->OnExit();
    // OnExit still sees the old state as the running one, and OnEnter sees the new. Asking for the
    // running type exits and enters it again.
    mRunState = next;
    if (mRunState) mRunState->OnEnter();
}

void StateMachine::Update() {
    if (mRunState) mRunState->OnUpdate();
}

void StateMachine::Clear() {
    if (mRunState) mRunState->OnExit();
    mRunState = nullptr;
    stateList.clear();
}

void IdleStep::OnEnter() {
    deltaTime = 0;
    e::Messenger::Send("TriggerArea", std::string(mTrigger));
}

void IdleStep::OnUpdate() {
    deltaTime += e::Time::deltaTime();
    // A step may switch from inside its own update, since stateList still owns it after mRunState
    // moves on.
    if (deltaTime > mLimit) m_machine.ChangeState(mNext);
}
