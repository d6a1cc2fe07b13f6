// ringbeat-atlaspack: packs loose images into the game's sprite atlases, as the atlas recipe says.
//   ringbeat-atlaspack <atlases.json> <image folder> <resources folder>
// writes <resources folder>/Atlas/<name>.atlas and <name>.png for every atlas of the recipe.
#include <cstdio>
#include <string>

#include "atlaspack/AtlasPacker.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <atlases.json> <image folder> <resources folder>\n", argv[0]);
        return 2;
    }
    std::string error;
    if (!atlaspack::RunRecipe(argv[1], argv[2], argv[3], error)) {
        std::fprintf(stderr, "ringbeat-atlaspack: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
