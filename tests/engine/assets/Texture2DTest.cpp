/*
 * Checks reading, writing and PNG conversion of textures, then the creation of sprites from them.
 * Pixel row 0 is the bottom of a texture while the first row of a PNG is the top, so both
 * directions of the conversion have to flip. Failures are reported by an empty or false result,
 * with the texture left as it was.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "support/ImageFixtures.h"
#include "support/TestSupport.h"

using engine::Color32;
using engine::Rect;
namespace e = engine;

namespace {


}  // namespace

class Texture2D : public testsupport::EngineTest {};

TEST_F(Texture2D, PngRoundTripKeepsEveryPixelAndTheOrientation) {
    e::Texture2D tex(3, 2);
    tex.SetPixel32(0, 0, Color32(255, 0, 0, 255));   // bottom-left
    tex.SetPixel32(2, 1, Color32(0, 0, 255, 128));   // top-right
    tex.SetPixel32(1, 1, Color32(10, 20, 30, 0));
    auto png = tex.EncodeToPNG();
    ASSERT_FALSE(png.empty());
    std::string error;
    auto back = e::Texture2D::FromPNG(png, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->height(), 2);
    // This also covers the pixels that were not set and the colour 10, 20, 30 under zero alpha,
    // which has to survive encoding.
    EXPECT_EQ(back->GetPixels32(), tex.GetPixels32());
}

TEST_F(Texture2D, TheFirstPngRowIsTheTopRow) {
    // 1x2 grey image: top row white, bottom row black.
    auto png = testsupport::EncodeRawPng(1, 2, PNG_FORMAT_GRAY, {255, 0});
    auto tex = e::Texture2D::FromPNG(png);
    ASSERT_TRUE(tex);
    // PNG row 0 lands at y = 1 of this two-row texture, and grey becomes opaque RGB.
    EXPECT_EQ(tex->GetPixel32(0, 1), Color32(255, 255, 255, 255));
    EXPECT_EQ(tex->GetPixel32(0, 0), Color32(0, 0, 0, 255));
}

TEST_F(Texture2D, BadInputFailsAndLeavesTheTextureAlone) {
    e::Texture2D tex(2, 2);
    tex.SetPixel32(1, 1, Color32(1, 2, 3, 4));
    auto good = tex.EncodeToPNG();
    std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    // The half file starts like a valid PNG, so the load may fail late, and the old pixels must
    // still be there then.
    const std::vector<uint8_t> inputs[] = {{}, {'n', 'o', 't', ' ', 'p', 'n', 'g'}, truncated};
    for (const auto& in : inputs) {
        std::string error;
        EXPECT_FALSE(tex.LoadImage(in, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(tex.width(), 2);
        EXPECT_EQ(tex.GetPixel32(1, 1), Color32(1, 2, 3, 4));
    }
}

TEST_F(Texture2D, ImagesOverTheSizeLimitAreRefused) {
    e::Texture2D big(20, 4);
    auto png = big.EncodeToPNG();
    e::Texture2D::SetMaxDimension(16);
    std::string error;
    EXPECT_FALSE(e::Texture2D::FromPNG(png, &error));
    EXPECT_NE(error.find("20x4"), std::string::npos) << error;
    // The limit is inclusive: a width of 20 is refused at 16 and accepted at 20.
    e::Texture2D::SetMaxDimension(20);
    EXPECT_TRUE(e::Texture2D::FromPNG(png));
}

TEST_F(Texture2D, PixelAccessOutsideTheTextureIsSafe) {
    e::Texture2D tex(2, 2);
    tex.SetPixel32(0, 0, Color32(9, 9, 9, 9));
    tex.SetPixel32(5, -1, Color32(1, 1, 1, 1));  // ignored
    EXPECT_EQ(tex.GetPixel32(-3, -3), Color32(9, 9, 9, 9));  // clamped to the edge
    // A 2x2 texture needs four colours, so three are refused.
    EXPECT_FALSE(tex.SetPixels32(std::vector<Color32>(3)));
    EXPECT_TRUE(e::Texture2D(0, 0).EncodeToPNG().empty());
}

class Sprite : public testsupport::EngineTest {};

TEST_F(Sprite, CreateChecksTheRectangleAndScale) {
    auto tex = e::Texture2D::Create(100, 50);
    tex->SetName("atlas");
    auto s = e::Sprite::Create(tex, Rect(0, 0, 100, 50), {0.5f, 0.5f}, 100.0f, 0, e::SpriteMeshType::FullRect,
                               {0, 76, 0, 1777});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name(), "atlas");
    // The pivot goes in as a fraction and comes out in pixels: 0.5 * 100 and 0.5 * 50. The size is
    // pixels divided by the scale, 100 / 100 by 50 / 100.
    EXPECT_EQ(s->pivot(), engine::Vector2(50, 25));
    EXPECT_EQ(s->size(), engine::Vector2(1.0f, 0.5f));
    EXPECT_EQ(s->border().w, 1777);
    // 10 + 100 reaches past the width of 100.
    EXPECT_FALSE(e::Sprite::Create(tex, Rect(10, 0, 100, 50), {0.5f, 0.5f}));
    EXPECT_FALSE(e::Sprite::Create(tex, Rect(0, 0, 10, 10), {0.5f, 0.5f}, 0.0f));
    EXPECT_FALSE(e::Sprite::Create(nullptr, Rect(0, 0, 1, 1), {0.5f, 0.5f}));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "outside the texture 'atlas'"));
}
