#pragma once
// PlanetMusic: how the planet map starts the story music of a close-up without knowing the game's facade. The
// facade (in the game layer, above this library) registers a hook at start-up; the map asks through Start. With
// no hook registered Start logs that it plays nothing and answers false.
//
//   PlanetMusic::SetHook([](const PlanetMusic::Request& r) { ... play r.song ... });
#include <functional>
#include <memory>

class SongData;

class PlanetMusic {
public:
    struct Request {
        std::shared_ptr<SongData> song;  // the record played (its SongId and File)
        bool loop = true;
        float startTime = 0.0f;
        float endTime = -1.0f;  // below 0: to the end
        float volume = 1.0f;
    };
    using Hook = std::function<void(const Request&)>;

    // Replaces the hook; an empty one removes it. The hook stays across engine resets (it is wiring, not state).
    static void SetHook(Hook hook);
    static bool HasHook();
    // Hands the request to the hook; false (logged) without one.
    static bool Start(const Request& request);
};
