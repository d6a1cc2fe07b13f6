#pragma once
#include "core/IState.h"

// A state of a level's scenery.
class ISceneState : public IState {
public:
    using IState::OnEnter;
    // Loads what the state will need, before any state runs.
    virtual void Preload() = 0;
    // `isFirst`: a start or restart rather than a switch during play; `time`: the song time (seconds) at which
    // the state takes over.
    virtual void OnEnter(bool isFirst, float time) = 0;
};
