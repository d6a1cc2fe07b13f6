#pragma once
// A small name-keyed state machine for a level's scenery: one state per scene kind, at most one running,
// switched by name.
//
//   SceneMonoMachine<SceneState> machine;
//   machine.InitState({defaultState, planetState});
//   co_await machine.PreloadAll();          // every state preloads, then one frame passes
//   machine.Start("2007", songTime);
//
// Only the running state gets OnUpdate, OnExit and Clear. A name that matches no state leaves the machine with
// no running state. The machine must outlive a PreloadAll routine that is still running.
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ISceneState.h"
#include "core/log/GameLog.h"
#include "engine/core/Routine.h"

template <typename T>
    requires std::derived_from<T, ISceneState>
class SceneMonoMachine {
public:
    // Builds the table anew, in the given order. A second state of the same name, or a missing state, is
    // refused with a logged error.
    void InitState(const std::vector<std::shared_ptr<T>>& _stateList) {
        stateList.clear();
        stateList.reserve(_stateList.size());
        for (const auto& state : _stateList) {
            if (!state) {
                GameLog::Error("SceneMonoMachine: a missing state was not registered");
                continue;
            }
            std::string name = state->StateName();
            if (Find(name)) {
                GameLog::Error("SceneMonoMachine: a state named \"{0}\" is already registered; the second is ignored",
                               name);
                continue;
            }
            stateList.emplace_back(std::move(name), state);
        }
    }

    void Start(std::string_view name, float time = 0.0f) { ChangeState(name, true, time); }

    // Exits the running state (also when it is the one asked for), then enters the state of that name, if any.
    void ChangeState(std::string_view name, bool isFirst = false, float time = 0.0f) {
        std::shared_ptr<T> found = Find(name);
        if (runState) runState->OnExit();
        runState = found;
        if (found) found->OnEnter(isFirst, time);
    }

    void Update() {
        if (runState) runState->OnUpdate();
    }

    // Clears the running state, then drops the table and the running state.
    void Clear() {
        if (runState) runState->Clear();
        stateList.clear();
        runState.reset();
    }

    // Preloads every registered state in table order, then waits one frame.
    engine::Routine PreloadAll() {
        auto states = stateList;
        for (auto& entry : states) entry.second->Preload();
        co_await engine::NextFrame{};
    }

    const std::shared_ptr<T>& RunState() const { return runState; }
    size_t StateCount() const { return stateList.size(); }

private:
    std::shared_ptr<T> Find(std::string_view name) const {
        for (const auto& entry : stateList)
            if (entry.first == name) return entry.second;
        return nullptr;
    }

    std::vector<std::pair<std::string, std::shared_ptr<T>>> stateList;  // registration order
    std::shared_ptr<T> runState;
};
