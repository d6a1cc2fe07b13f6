/*
 * Picks a level's start colour by tutorial flag and mode, and remembers it for the next draw.
 */
#include "data/LevelSceneColor.h"

#include "core/DefineValueSetting.h"
#include "core/Utils.h"
#include "engine/core/Random.h"

int LevelSceneColor::GetRandomStartColor() {
    int color;
    auto tuning = Utils::DefineValueTools();
    if (tuning && tuning->GuideMode) {
        color = 3;
    } else if (mode == ColorMode::ALL) {
        color = arrayAllMode[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(arrayAllMode.size())))];
    } else if (mode == ColorMode::Filter) {
        const int count = static_cast<int>(arrayFilterMode.size());
        color = arrayAllMode[static_cast<size_t>(engine::Random::Range(0, count))];
        // The draw above was the first, so this makes ten at most; if the tenth still repeats the
        // previous colour, it is kept.
        for (int draw = 2; draw <= 10 && color == priColor; ++draw)
            color = arrayAllMode[static_cast<size_t>(engine::Random::Range(0, count))];
    } else {
        color = engine::Random::Range(0, 5);
    }
    // Stored on every path, so a tutorial or ALL colour is also avoided by the next Filter draw.
    priColor = color;
    return color;
}
