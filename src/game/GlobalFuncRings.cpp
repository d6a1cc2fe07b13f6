/*
 * Forwards the arrow check and the object colouring to the track code, adding no logic.
 */
#include "game/GlobalFunc.h"
#include "track/TrackFunc.h"

bool GlobalFunc::CheckNeedShowArrow(const SongData* song, int itemType, const Item* item) {
    return TrackFunc::CheckNeedShowArrow(song, itemType, item);
}

void GlobalFunc::SetMonoColor(engine::GameObject* obj, int colorIndex) { TrackFunc::SetMonoColor(obj, colorIndex); }
