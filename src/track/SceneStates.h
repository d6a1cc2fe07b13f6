#pragma once
// The scene states of a level: one per scenery row, in a name-keyed machine the level scene switches with
// the sceneries. Most rows get a DefaultState, which does nothing; the planet scenery's PlanetState keeps one
// star pickup ahead of the runner along the track.
//
//   auto machine = SceneStates::PreloadSceneState();
//   host->StartRoutine(machine->PreloadAll());
//   machine->Start("Scene_Planet");
#include <memory>
#include <string>

#include "core/ISceneState.h"
#include "core/SceneMonoMachine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObjectTemplate;
}

class DefaultState : public ISceneState {
public:
    explicit DefaultState(std::string stateName) : m_stateName(std::move(stateName)) {}
    std::string StateName() const override { return m_stateName; }
    void OnEnter() override {}
    void OnUpdate() override {}
    void OnExit() override {}
    void Clear() override {}
    void Preload() override {}
    void OnEnter(bool isFirst, float time) override {}

private:
    std::string m_stateName;
};

class PlanetState : public DefaultState {
public:
    using DefaultState::DefaultState;
    ~PlanetState() override;

    engine::Vector3 v3;
    engine::GameObject* _Star = nullptr;
    float PassTime = 240;
    float offest = 50;
    float NextCheckTime = -1;
    bool isEnterTimeTunnel = false;
    std::shared_ptr<engine::GameObjectTemplate> instanceStar;

    void OnEnter() override {}
    void OnUpdate() override;
    void OnExit() override;
    void Clear() override;
    void Preload() override;
    void OnEnter(bool isFirst, float time) override;

    // The star now on the track; empty once it is gone.
    engine::GameObject* Star() const;

private:
    void SpawnStar();
    void RecycleStar();
    void OnSetStarActive();
    void OnTimeStateChange(bool state);
    void StopListening();
    engine::Ref<engine::GameObject> _starRef;
    int _listenToken = 0;
};

class SceneStates {
public:
    using Machine = SceneMonoMachine<ISceneState>;
    static constexpr int kPlanetSceneId = 2008;
    // A machine holding one state per scenery row, named by the row's Name: a PlanetState for the planet row,
    // a DefaultState for the others, and only DefaultStates while the developer switch mutes the sceneries.
    static std::unique_ptr<Machine> PreloadSceneState();
};
