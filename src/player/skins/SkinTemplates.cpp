/*
 * Turns the model names of the data tables into inactive prototypes with pools. The three Preload
 * methods walk their table and hand each name to Preload, which fills the map that the preview
 * code later spawns from.
 */
#include "player/skins/SkinTemplates.h"

#include "data/DataManager.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/WeaponDataManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/pool/ObjectPool.h"

namespace e = engine;

namespace {

// Prototypes wait inactive under one holder kept across scene loads, so their scripts never wake.
e::Transform* PrototypeRoot() {
    static e::Ref<e::GameObject> root;
    // The handle turns null if the holder is destroyed, and the next call then builds a new one.
    if (!root) {
        e::GameObject* go = e::GameObject::Create("SkinTemplates");
        go->SetActive(false);
        e::Object::DontDestroyOnLoad(go);
        root = go;
    }
    return root->transform();
}

}  // namespace

e::GameObject* SkinTemplates::Preload(Map& map, const std::string& folder, const std::string& name, int copies) {
    if (name.empty()) return nullptr;
    auto found = map.find(name);
    // Rows that share a model meet here and reuse one prototype. An entry whose prototype is gone
    // fails the second test, is loaded again and is overwritten in the map.
    if (found != map.end() && found->second) {
        e::ObjectPool::CreatePool(found->second.get(), copies);
        return found->second.get();
    }
    auto source = e::Resources::Load<e::GameObjectTemplate>(folder + name);
    if (!source) {
        e::Log::Warning("SkinTemplates: no template " + folder + name);
        return nullptr;
    }
    e::GameObject* prototype = e::Object::Instantiate(source.get(), PrototypeRoot());
    prototype->SetName(name);
    prototype->SetActive(false);
    map[name] = prototype;
    e::ObjectPool::CreatePool(prototype, copies);
    return prototype;
}

void SkinTemplates::PreloadWeapons() {
    for (WeaponData& row : WeaponDataManager::Instance()->GetAllItem())
        Preload(DataManager::allWeapons, "HumanSkin/Sword/", row.Model, 2);
}

void SkinTemplates::PreloadBoards() {
    for (CircleData& row : CircleDataManager::Instance()->GetAllItem())
        Preload(DataManager::allCircle, "HumanSkin/Skate/", row.Model, 2);
}

void SkinTemplates::PreloadPlayers() {
    for (ActorData& row : ActorDataManager::Instance()->GetAllItem()) {
        // Preload refuses only a wholly empty name. Without this check an empty Model would become
        // "_show" and "_BlackHole" and be looked up as templates.
        if (row.Model.empty()) continue;
        for (const char* variant : {"", "_show", "_BlackHole"})
            Preload(DataManager::allPlayers, "NewPlayer/", row.Model + variant, 1);
    }
}
