/*
 * Keeps one process-wide callback and passes music requests to it; until one is set, requests are
 * logged and refused.
 */
#include "player/planets/PlanetMusic.h"

#include "data/tables/SongData.h"
#include "engine/core/Log.h"

namespace {
// Built on first use, so a hook set during another file's static initialisation still finds it
// constructed.
PlanetMusic::Hook& StoredHook() {
    static PlanetMusic::Hook hook;
    return hook;
}
}  // namespace

void PlanetMusic::SetHook(Hook hook) { StoredHook() = std::move(hook); }

bool PlanetMusic::HasHook() { return static_cast<bool>(StoredHook()); }

bool PlanetMusic::Start(const Request& request) {
    if (!StoredHook()) {
        engine::Log::Info("PlanetMusic: no music hook registered, the close-up starts no music (" +
                          (request.song ? request.song->File : std::string("no song")) + ")");
        return false;
    }
    StoredHook()(request);
    return true;
}
