// Tapping through the shop's characters: one "EquipNewActor" to the shop preview (the shown model's skins
// released and the model returned to its pool, the next character's preview spawned from its pool, coloured,
// given its weapon, board and previewed avatar, put on the interface layer, idle pose) over the five shipped
// characters, headless, after every pool is warm. The counters give the mean time per message and the scene
// objects made per message once warm (the target is none).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "data/DataManager.h"
#include "data/tables/ActorDataManager.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/Messages.h"
#include "engine/core/Prefs.h"
#include "player/PlayerComponents.h"
#include "player/skins/SkinTemplates.h"
#include "player/skins/UIPlayerShow.h"

namespace {

namespace e = engine;

// Instance ids rise with every object made: the gap between two probes, less the probes' own share, counts
// the objects made in between.
int Probe() {
    e::GameObject* go = e::GameObject::Create("probe");
    const int id = go->GetInstanceID();
    e::Object::DestroyImmediate(go);
    return id;
}

void EquipNewActorOverTheShippedCharacters(benchmark::State& state) {
    const std::string data = (std::filesystem::temp_directory_path() / "ringbeat-shop-preview-bench").string();
    std::filesystem::create_directories(data);
    e::Engine::Reset();
    e::Loop::UseFixedStep(1.0 / 60.0);
    e::Application::SetPersistentDataPath(data);
    e::PlayerPrefs::Reload();
    PlayerComponents::Register();
    SkinTemplates::PreloadWeapons();
    SkinTemplates::PreloadBoards();
    SkinTemplates::PreloadPlayers();
    std::vector<int> ids;
    for (ActorData& row : ActorDataManager::Instance()->GetAllItem())
        if (DataManager::allPlayers.count(row.Model + "_show")) ids.push_back(row.Id);
    if (ids.empty()) {
        state.SkipWithError("no shipped preview template");
        return;
    }
    DataManager::SetSelectedTempShowWeaponId(4002);
    DataManager::SetSelectedTempShowCircleSkinId(4002);
    e::Transform* parent = e::GameObject::Create("RoleParent")->transform();
    UIPlayerShow* show = UIPlayerShow::Instance();
    show->CreatePlayer(parent, true);
    for (int round = 0; round < 2; ++round)
        for (int id : ids) e::Messenger::Send("EquipNewActor", id);  // every pool warm
    e::Loop::Step();

    const int probeStep = Probe() - Probe();  // negative: ids rise
    long long sends = 0;
    double us = 0;
    const int before = Probe();
    size_t next = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        e::Messenger::Send("EquipNewActor", ids[next]);
        us += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        next = (next + 1) % ids.size();
        ++sends;
    }
    const int after = Probe();
    state.counters["mean_equip_us"] = us / static_cast<double>(sends);
    state.counters["characters"] = static_cast<double>(ids.size());
    state.counters["objects_made_per_equip"] =
        static_cast<double>(after - before + probeStep) / static_cast<double>(sends);
    show->Clear();
    e::Engine::Reset();
}
BENCHMARK(EquipNewActorOverTheShippedCharacters)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace
