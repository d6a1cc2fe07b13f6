#include "game/PlanetMusicHook.h"

#include "data/tables/SongData.h"
#include "player/planets/PlanetMusic.h"
#include "resources/SoundManager.h"

void PlanetMusicHook::Install() {
    // The facade has no music-start call of its own yet: the close-up plays its song as a preview, which
    // fades the menu music out first.
    PlanetMusic::SetHook([](const PlanetMusic::Request& request) {
        if (!request.song) return;
        if (SoundManager* sound = SoundManager::Instance())
            sound->TryMusicFile(request.song->File, request.loop, request.volume);
    });
}
