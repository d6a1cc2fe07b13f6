#pragma once
// The procedural art of the game: images described as layers of simple shapes in a JSON recipe, drawn with
// anti-aliased edges into RGBA textures. See tools/art/README.md for the recipe format.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"

namespace artgen {

struct DrawnImage {
    std::string name;  // file stem of the image
    std::shared_ptr<engine::Texture2D> texture;
};

// Draws every image of a recipe. False with `error` (naming the image and the layer) when the recipe is
// malformed; nothing is drawn then.
bool DrawRecipe(const std::string& recipeJson, std::vector<DrawnImage>& out, std::string& error);

// Draws the recipe and writes each image as <outDir>/<name>.png. False with `error` on the first failure.
bool RunRecipe(const std::string& recipePath, const std::string& outDir, std::string& error);

}  // namespace artgen
