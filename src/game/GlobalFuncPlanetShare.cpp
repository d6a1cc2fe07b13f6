/*
 * Works out how far the current level has progressed, as a fraction for the planet's light.
 */
#include "data/tables/LevelData.h"
#include "data/tables/LevelManager.h"
#include "game/GlobalFunc.h"

// Measures from the level's own star count: with curExp 30, maxExp 50 and levelStarCount 20 the
// share is 10/30, about 0.33.
float GlobalFunc::PlanetLightShare(int level, int maxLevel, int curExp, int maxExp, int levelStarCount) {
    if (level == maxLevel) return 1.0f;
    // Keeps the divisor below above zero.
    if (maxExp <= levelStarCount) return 1.0f;
    return static_cast<float>(curExp - levelStarCount) / static_cast<float>(maxExp - levelStarCount);
}

float GlobalFunc::PlanetLightShare() {
    LevelManager* levels = LevelManager::Instance();
    const LevelData* row = levels->GetItem(levels->level);
    return PlanetLightShare(levels->level, levels->MaxLevel, levels->CurExp(), levels->maxExp,
                            row ? row->StarCount : 0);
}
