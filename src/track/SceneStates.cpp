/*
 * Runs the per-scenery states of a level, of which the planet state does real work: it keeps one
 * pooled star ahead of the runner. Preload must load the template before entry, or no star is
 * spawned. Entry places the first star and registers a message listener and the tunnel callback;
 * each update then compares the runner's z with the next check position and moves the star on.
 * Exit undoes the registrations and returns the star to its pool.
 */
#include "track/SceneStates.h"

#include "core/DefineValueSetting.h"
#include "core/Utils.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/tables/SceneDataManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Messages.h"
#include "engine/pool/ObjectPool.h"
#include "track/SceneModel.h"

namespace {
bool GuideMode() {
    auto setting = Utils::DefineValueTools();
    return setting && setting->GuideMode;
}
}  // namespace

PlanetState::~PlanetState() {
    // A state dropped while entered takes its listener and tunnel callback with it.
    if (_listenToken) DataManager::TimeStateChangeEvent = nullptr;
    StopListening();
}

engine::GameObject* PlanetState::Star() const { return _starRef.get(); }

void PlanetState::Preload() {
    instanceStar = engine::Resources::Load<engine::GameObjectTemplate>("SceneObj/SceneStar");
    if (!instanceStar) {
        GameLog::Error("PlanetState: no star template \"SceneObj/SceneStar\"");
        return;
    }
    engine::ObjectPool::CreatePool(instanceStar, 1);
}

// Both references are cleared first, so a missing template or failed spawn leaves no stale star
// behind. Star() reads the handle, not the raw pointer.
void PlanetState::SpawnStar() {
    _Star = nullptr;
    _starRef = nullptr;
    if (!instanceStar) return;
    engine::GameObject* star = engine::ObjectPool::Spawn(instanceStar, v3, engine::Quaternion::identity());
    if (!star) return;
    star->SetName("SceneStar");
    _Star = star;
    _starRef = star;
}

void PlanetState::RecycleStar() {
    if (engine::GameObject* star = Star()) engine::ObjectPool::Recycle(star);
    _Star = nullptr;
    _starRef = nullptr;
}

void PlanetState::OnEnter(bool isFirst, float time) {
    v3.z = isFirst ? 0.0f : time;
    // The flag is inverted because isInTimeTuel is false while the runner is inside a tunnel.
    isEnterTimeTunnel = !SceneModel::isInTimeTuel;
    // Dropping an earlier listener first keeps a second entry without an exit from registering
    // twice.
    StopListening();
    _listenToken = engine::Messenger::AddListener("SetStarActive", [this](const std::any&) { OnSetStarActive(); });
    SpawnStar();
    if (engine::GameObject* star = Star()) star->SetActive(DataManager::CacheStarState && !GuideMode());
    // A cached hidden state applies to one star only; resetting it lets the next one show.
    DataManager::CacheStarState = true;
    NextCheckTime = v3.z + PassTime;
    DataManager::TimeStateChangeEvent = [this](bool state) { OnTimeStateChange(state); };
}

void PlanetState::OnUpdate() {
    if (NextCheckTime < 0) return;
    engine::Transform* runner = SceneModel::FollowNodeIfAny();
    if (!runner || runner->position().z <= NextCheckTime) return;
    RecycleStar();
    // Entered at 100, the first star stands at z 100 and the check at 340. Once the runner passes
    // 340, the next star goes to 390 and the check to 630.
    v3.z = NextCheckTime + offest;
    SpawnStar();
    if (engine::GameObject* star = Star(); star && GuideMode()) star->SetActive(false);
    NextCheckTime = v3.z + PassTime;
}

void PlanetState::OnSetStarActive() {
    engine::GameObject* star = Star();
    if (!star) return;
    // Guide mode keeps the star hidden and leaves the cached state unconsumed.
    if (GuideMode()) {
        star->SetActive(false);
        return;
    }
    star->SetActive(DataManager::CacheStarState);
    DataManager::CacheStarState = true;
}

void PlanetState::OnTimeStateChange(bool state) {
    const bool inTunnel = !state;
    // Repeated reports of the same state are ignored. Entering a tunnel takes the star away;
    // leaving one spawns nothing, so the next star comes from OnUpdate.
    if (inTunnel == isEnterTimeTunnel) return;
    isEnterTimeTunnel = inTunnel;
    if (inTunnel) RecycleStar();
}

void PlanetState::StopListening() {
    if (_listenToken) engine::Messenger::RemoveListener("SetStarActive", _listenToken);
    _listenToken = 0;
}

void PlanetState::OnExit() {
    StopListening();
    RecycleStar();
    DataManager::TimeStateChangeEvent = nullptr;
}

// Unlike OnExit, this only forgets the star and does not hand it back to the pool.
void PlanetState::Clear() {
    StopListening();
    _Star = nullptr;
    _starRef = nullptr;
    DataManager::TimeStateChangeEvent = nullptr;
}

std::unique_ptr<SceneStates::Machine> SceneStates::PreloadSceneState() {
    auto machine = std::make_unique<Machine>();
    const bool muted = DataManager::LvMuConst() == 1;
    std::vector<std::shared_ptr<ISceneState>> states;
    for (const SceneData& row : SceneDataManager::Instance()->GetAllItem()) {
        // The planet row is recognised by its Id, so renaming the scenery does not change which
        // state it gets.
        if (!muted && row.Id == kPlanetSceneId)
            states.push_back(std::make_shared<PlanetState>(row.Name));
        else
            states.push_back(std::make_shared<DefaultState>(row.Name));
    }
    machine->InitState(states);
    return machine;
}
