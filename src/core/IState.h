#pragma once
#include <string>

// One state of a name-keyed state machine.
class IState {
public:
    virtual ~IState() = default;
    // The key under which the state is registered.
    virtual std::string StateName() const = 0;
    virtual void OnEnter() = 0;
    // The per-frame work of the running state.
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
    // Releases what the state holds.
    virtual void Clear() = 0;
};
