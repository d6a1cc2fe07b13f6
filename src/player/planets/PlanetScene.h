#pragma once
// PlanetScene: the builder of the scene "planet", the planet map. It lays out a sun with its belt, the faint
// ring of the system and the backdrop, eight orbits each carrying one planet model of "Planet/", the close-up
// light, rock and particles, and the PlanetManager that owns them (its Start runs in the next frame).
//
//   PlanetScene::Register();                        // once at start-up: SceneManager knows "planet"
//   PlanetManager* map = PlanetScene::Build();      // or build it into the current scene (tests)
#include <string>
#include <vector>

class PlanetManager;

class PlanetScene {
public:
    static constexpr const char* kSceneName = "planet";
    // The planet models of the map, inner orbit first ("Planet/<name>").
    static const std::vector<std::string>& PlanetNames();
    static void Register();
    static PlanetManager* Build();
};
