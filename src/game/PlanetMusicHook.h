#pragma once
// Wires the planet map's story music to the game's audio at start-up (the map lives below the game layer and
// asks through PlanetMusic's hook).
class PlanetMusicHook {
public:
    // Registers the hook; a second call replaces it with the same.
    static void Install();
};
