// ringbeat-artgen: draws the game's procedural images from a recipe.
//   ringbeat-artgen <recipe.json> <output folder>
#include <cstdio>
#include <string>

#include "artgen/ArtRecipe.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <recipe.json> <output folder>\n", argv[0]);
        return 2;
    }
    std::string error;
    if (!artgen::RunRecipe(argv[1], argv[2], error)) {
        std::fprintf(stderr, "ringbeat-artgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
