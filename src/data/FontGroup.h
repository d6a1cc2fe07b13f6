#pragma once
// The fonts of one language, one per style 0..3.
#include <array>
#include <map>
#include <memory>

#include "engine/text/Font.h"
#include "engine/text/SystemLanguage.h"

struct FontGroup {
    engine::SystemLanguage Language = engine::SystemLanguage::English;
    std::array<std::shared_ptr<engine::Font>, 4> Fonts;
    std::map<int, std::shared_ptr<engine::Font>> MapFonts;  // kept for the asset's shape; not read

    // The font of a style; styles outside 0..3 use style 3.
    std::shared_ptr<engine::Font> GetFont(int type) const { return Fonts[type >= 0 && type <= 3 ? type : 3]; }
};
