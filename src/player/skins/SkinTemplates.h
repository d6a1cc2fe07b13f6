#pragma once
// The preload of the skin template maps (DataManager::allWeapons, allCircle, allPlayers), run by the in-song
// controller while a level scene is built:
//
//   SkinTemplates::PreloadWeapons();   // "HumanSkin/Sword/<Model>" of every weapon row, pools of 2
//   SkinTemplates::PreloadBoards();    // "HumanSkin/Skate/<Model>" of every board row, pools of 2
//   SkinTemplates::PreloadPlayers();   // "NewPlayer/<Model>", "<Model>_show", "<Model>_BlackHole", pools of 1
//
// Each template becomes an inactive prototype (kept across scene loads) under its model name in the map, and
// the pool of that prototype is topped up; a name already in the map is kept. A template that does not load
// is left out of the map with a warning.
#include <map>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class SkinTemplates {
public:
    using Map = std::map<std::string, engine::Ref<engine::GameObject>>;

    static void PreloadWeapons();
    static void PreloadBoards();
    static void PreloadPlayers();

    // One template: "<folder><name>" into `map` under `name`, with a pool of `copies`. The prototype, or null.
    static engine::GameObject* Preload(Map& map, const std::string& folder, const std::string& name, int copies);
};
