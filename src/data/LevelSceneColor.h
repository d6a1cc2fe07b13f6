#pragma once
// Chooser of a level's start colour. It lives for the whole run: the colour drawn last (`priColor`) carries
// from level to level, so a Filter draw avoids the previous level's start colour. The player data start-up
// initialises it (the base initialisation). Draws come from the engine's shared random generator.
#include <array>

#include "core/Singleton.h"

class LevelSceneColor : public Singleton<LevelSceneColor> {
public:
    enum class ColorMode { ALL = 0, Filter = 1 };

    static constexpr std::array<int, 5> arrayAllMode{0, 1, 2, 3, 4};
    static constexpr std::array<int, 5> arrayFilterMode{0, 1, 2, 3, 4};

    ColorMode mode = ColorMode::ALL;
    int priColor = -1;

    LevelSceneColor* SetColorMode(ColorMode m) {
        mode = m;
        return this;
    }
    // 3 in tutorial mode; otherwise a draw by the mode (Filter: at most ten draws to avoid `priColor`).
    // The result is stored in `priColor`.
    int GetRandomStartColor();
};
