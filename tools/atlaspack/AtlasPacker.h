#pragma once
// Packs loose sprite images into one atlas texture and its index (engine::SpriteAtlas), and runs the atlas
// recipe of the game (tools/art/atlases.json; format in tools/art/README.md).
//
// Packing is deterministic: images are placed tallest first (then widest, then by name) with a skyline
// bottom-left rule into the smallest power-of-two texture, no larger than `maxSize`, that holds them all.
// Every image keeps `padding` transparent pixels to its neighbours and to the texture's edge, and its edge
// pixels are repeated `extrude` pixels outwards so filtering never samples a neighbour.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture2D.h"

namespace atlaspack {

struct PackInput {
    std::string name;
    std::shared_ptr<engine::Texture2D> image;
    engine::Vector4 border;  // left, bottom, right, top (nine-slice)
    engine::Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
};

struct PackOptions {
    int padding = 2;
    int extrude = 1;
    int maxSize = 2048;
};

// Packs the images into an atlas named `atlasName`. Empty with `error` when they do not fit in maxSize, a
// name repeats or an image is empty.
std::shared_ptr<engine::SpriteAtlas> Pack(const std::string& atlasName, const std::vector<PackInput>& inputs,
                                          const PackOptions& options, std::string& error);

// One atlas of a recipe, packed from the images of `imageDir` (<image>.png) but not written.
struct RecipeAtlas {
    std::string name;
    std::shared_ptr<engine::SpriteAtlas> atlas;
};
// A loose sprite of a recipe: one image shipped as a PNG of its own at a resource path.
struct RecipeLoose {
    std::string image;
    std::string output;  // resource path without extension, e.g. "IconImg/Sprites/img_zdyfm2"
    std::shared_ptr<engine::Texture2D> texture;
};
bool PackRecipe(const std::string& recipeJson, const std::string& imageDir, std::vector<RecipeAtlas>& out,
                std::vector<RecipeLoose>& loose, std::string& error);

// Packs the recipe and writes <outDir>/Atlas/<name>.atlas and <name>.png for each of its atlases, and
// <outDir>/<output>.png for each loose sprite.
bool RunRecipe(const std::string& recipePath, const std::string& imageDir, const std::string& outDir,
               std::string& error);

}  // namespace atlaspack
