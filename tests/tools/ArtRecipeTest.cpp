/*
 * Feeds recipe text to artgen::DrawRecipe and checks either the pixels of the drawn texture or the
 * text of the error. Each call gets an empty output vector and error string, and pixels are read
 * only after the call has succeeded. Recipe coordinates run down from the top left while
 * GetPixel32 counts y up from the bottom, so on a canvas 10 high recipe row 0 is texture row 9.
 */
#include <gtest/gtest.h>

#include "artgen/ArtRecipe.h"
#include "support/TestSupport.h"

namespace e = engine;

class ArtRecipe : public testsupport::EngineTest {};

TEST_F(ArtRecipe, DrawsShapesAntiAliasedWithYDown) {
    // Layers are painted in list order, so the rectangle, the circle and the eraser each act on
    // the black laid down first.
    const char* recipe = R"({"images": [{"name": "t", "size": [20, 10], "layers": [
        {"shape": "full", "color": "#000000"},
        {"shape": "rect", "rect": [0, 0, 10, 5], "color": "#FF0000"},
        {"shape": "circle", "center": [15, 5], "radius": 3, "color": "#00FF0080"},
        {"shape": "rect", "rect": [18, 0, 2, 2], "erase": true}]}]})";
    std::vector<artgen::DrawnImage> out;
    std::string error;
    ASSERT_TRUE(artgen::DrawRecipe(recipe, out, error)) << error;
    ASSERT_EQ(out.size(), 1u);
    auto& t = out[0].texture;
    EXPECT_EQ(t->width(), 20);
    EXPECT_EQ(t->height(), 10);
    // The recipe's top-left rectangle is at the texture's top (high y).
    EXPECT_EQ(t->GetPixel32(0, 9), e::Color32(255, 0, 0, 255));
    // The red rectangle covers recipe rows 0 to 4, which are texture rows 9 to 5, so row 0 keeps
    // the black.
    EXPECT_EQ(t->GetPixel32(0, 0), e::Color32(0, 0, 0, 255));
    // Half-transparent green over black: green at half strength, opaque.
    EXPECT_EQ(t->GetPixel32(15, 4), e::Color32(0, 128, 0, 255));
    // The circle's edge is partly covered: between black and the full mix.
    e::Color32 edge = t->GetPixel32(17, 4);
    // This pixel spans x 17 to 18 and recipe y 5 to 6. Its far corner lies sqrt(9 + 1) = 3.16 from
    // the centre, just outside the radius of 3, so the coverage is partial.
    EXPECT_GT(edge.g, 0);
    EXPECT_LT(edge.g, 128);
    // Erased corner (top right).
    EXPECT_EQ(t->GetPixel32(19, 9).a, 0);
}

TEST_F(ArtRecipe, GradientRunsFromOneColourToTheOther) {
    const char* recipe = R"({"images": [{"name": "g", "size": [100, 1], "layers": [
        {"shape": "full", "gradient": {"from": "#000000", "to": "#FFFFFF", "angle": 0}}]}]})";
    std::vector<artgen::DrawnImage> out;
    std::string error;
    ASSERT_TRUE(artgen::DrawRecipe(recipe, out, error)) << error;
    auto& t = out[0].texture;
    // At its centre the first pixel is 0.5 of 100 along, about 1.3 of 255, so the limits leave a
    // little room at both ends instead of asking for pure black and white.
    EXPECT_LE(t->GetPixel32(0, 0).r, 2);
    EXPECT_GE(t->GetPixel32(99, 0).r, 253);
    EXPECT_LT(t->GetPixel32(30, 0).r, t->GetPixel32(60, 0).r);
}

TEST_F(ArtRecipe, MalformedRecipesNameTheImageAndLayer) {
    struct Case {
        const char* recipe;
        const char* fragment;
    } cases[] = {
        {"[]", "'images' array"},
        {R"({"images": [{"size": [1, 1], "layers": []}]})", "images[0]: field 'name'"},
        {R"({"images": [{"name": "../x", "size": [1, 1], "layers": []}]})", "may hold letters"},
        {R"({"images": [{"name": "a", "size": [0, 1], "layers": []}]})", "1 to 4096"},
        {R"({"images": [{"name": "a", "size": [1, 1], "layers": [{"shape": "blob", "color": "#000000"}]}]})",
         "images[0] \"a\" layers[0]: field 'shape'"},
        {R"({"images": [{"name": "a", "size": [1, 1], "layers": [{"shape": "full", "color": "red"}]}]})",
         "found \"red\""},
        {R"({"images": [{"name": "a", "size": [1, 1], "layers": [{"shape": "circle", "center": [0, 0], "color": "#000000"}]}]})",
         "missing field 'radius'"},
        {R"({"images": [{"name": "a", "size": [1, 1], "layers": []}, {"name": "a", "size": [1, 1], "layers": []}]})",
         "used twice"},
    };
    // The error string is new for each case, so a message left by an earlier recipe cannot satisfy
    // a later one.
    for (auto& c : cases) {
        std::vector<artgen::DrawnImage> out;
        std::string error;
        EXPECT_FALSE(artgen::DrawRecipe(c.recipe, out, error)) << c.recipe;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        // In the last case the first image is valid by itself, so this also shows that a failure
        // hands back no partial result.
        EXPECT_TRUE(out.empty());
    }
}
