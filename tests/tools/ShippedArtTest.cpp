// The committed art under assets/Resources must be what the recipes in tools/art produce.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "artgen/ArtRecipe.h"
#include "atlaspack/AtlasPacker.h"
#include "engine/assets/SpriteAtlas.h"
#include "support/TestSupport.h"

namespace e = engine;

namespace {
using testsupport::ReadText;
// A missing file reads as an empty string, so FromPNG gets a length of 0. The caller checks the
// returned pointer before it asks for pixels.
std::shared_ptr<e::Texture2D> ReadPng(const std::string& path) {
    std::string bytes = ReadText(path);
    return e::Texture2D::FromPNG(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}
}  // namespace

class ShippedArt : public testsupport::EngineTest {};

// Repeats the art build in a temporary folder and compares the result with the committed files,
// which are only read. RunRecipe has to come first, because PackRecipe takes the images it drew
// from that folder.
TEST_F(ShippedArt, CommittedAtlasesAndSpritesMatchTheRecipes) {
    const std::string tools = RINGBEAT_TOOLS_DIR;
    const std::string resources = std::string(RINGBEAT_TEST_ASSETS) + "/Resources";
    testsupport::TempDir images;
    std::string error;
    ASSERT_TRUE(artgen::RunRecipe(tools + "/art/art.json", images.path(), error)) << error;
    std::vector<atlaspack::RecipeAtlas> atlases;
    std::vector<atlaspack::RecipeLoose> loose;
    ASSERT_TRUE(atlaspack::PackRecipe(ReadText(tools + "/art/atlases.json"), images.path(), atlases, loose, error)) << error;
    // With no atlases the loop below would pass without comparing anything.
    ASSERT_FALSE(atlases.empty());
    for (auto& a : atlases) {
        std::string base = resources + "/Atlas/" + a.name;
        auto shipped = e::SpriteAtlas::LoadFile(base + ".atlas", &error);
        ASSERT_TRUE(shipped) << error << " (run the ringbeat_art target)";
        EXPECT_EQ(ReadText(base + ".atlas"), a.atlas->ToIndex(a.name + ".png")) << base << " is stale: run ringbeat_art";
        // Decoded pixels are compared, not PNG bytes, so a file that stores the same picture with
        // other compression still matches. The index, by contrast, must match character for
        // character.
        EXPECT_EQ(shipped->texture()->GetPixels32(), a.atlas->texture()->GetPixels32())
            << base << ".png is stale: run ringbeat_art";
    }
    for (auto& l : loose) {
        auto shipped = ReadPng(resources + "/" + l.output + ".png");
        ASSERT_TRUE(shipped) << l.output << " is missing: run ringbeat_art";
        EXPECT_EQ(shipped->GetPixels32(), l.texture->GetPixels32()) << l.output << " is stale: run ringbeat_art";
    }
}
