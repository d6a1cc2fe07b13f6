/*
 * Packs small generated images with atlaspack::Pack and compares the atlas with its sources:
 * sprite sizes, copied pixels, repeated edges, gaps between sprites, borders and pivots. The
 * images carry their number and pixel position in their colours, so a swapped, shifted or flipped
 * copy shows up as a mismatch. A second group of inputs checks the size limit and the refusals,
 * where Pack returns null and most cases also check the error text.
 */
#include <gtest/gtest.h>

#include <set>

#include "atlaspack/AtlasPacker.h"
#include "support/TestSupport.h"

namespace e = engine;

namespace {

// A solid image whose every pixel says which image it is.
std::shared_ptr<e::Texture2D> Solid(int w, int h, uint8_t id) {
    // Red holds the id, green the x and blue the y. The casts keep coordinates unchanged up to
    // 255, well above the largest side used here, 40.
    auto t = e::Texture2D::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel32(x, y, e::Color32(id, uint8_t(x), uint8_t(y), 255));
    return t;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: x ranges 0 to
// 10 and 10 to 20 give 10 < 10, which is false.
bool Overlap(const e::Rect& a, const e::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

}  // namespace

class AtlasPacker : public testsupport::EngineTest {};

TEST_F(AtlasPacker, PacksWithoutOverlapKeepingPixelsPaddingAndExtrusion) {
    std::vector<atlaspack::PackInput> inputs;
    // Wide, tall, square and single-pixel images, no two of the same size. Ids start at 1, so the
    // names run from s1 to s8.
    int sizes[][2] = {{30, 20}, {10, 40}, {16, 16}, {5, 5}, {33, 7}, {12, 12}, {1, 1}, {20, 30}};
    uint8_t id = 1;
    for (auto& s : sizes) {
        inputs.push_back({"s" + std::to_string(id), Solid(s[0], s[1], id), {}, {0.5f, 0.5f}, 100});
        ++id;
    }
    // Index 2 is the sprite named s3. It alone gets a border and an off-centre pivot, which are
    // read back from the atlas further down.
    inputs[2].border = {4, 3, 2, 1};
    inputs[2].pivot = {0, 1};
    atlaspack::PackOptions opt;
    opt.padding = 2;
    opt.extrude = 1;
    std::string error;
    auto atlas = atlaspack::Pack("T", inputs, opt, error);
    ASSERT_TRUE(atlas) << error;
    const auto& tex = atlas->texture();
    // Powers of two.
    EXPECT_EQ(tex->width() & (tex->width() - 1), 0);
    // x & (x - 1) clears the lowest set bit, so a power of two leaves 0: 64 & 63 is 0, while 96 &
    // 95 is 64.
    EXPECT_EQ(tex->height() & (tex->height() - 1), 0);
    ASSERT_EQ(atlas->spriteCount(), static_cast<int>(inputs.size()));

    std::vector<e::Rect> grown;
    for (size_t i = 0; i < inputs.size(); ++i) {
        auto s = atlas->GetSprite(inputs[i].name);
        ASSERT_TRUE(s) << inputs[i].name;
        e::Rect r = s->rect();
        EXPECT_EQ(r.width, inputs[i].image->width());
        EXPECT_EQ(r.height, inputs[i].image->height());
        // Every pixel copied, the right way up.
        for (int y = 0; y < int(r.height); ++y)
            for (int x = 0; x < int(r.width); ++x)
                ASSERT_EQ(tex->GetPixel32(int(r.x) + x, int(r.y) + y), inputs[i].image->GetPixel32(x, y))
                    << inputs[i].name << " at " << x << "," << y;
        // The edge repeated one pixel outwards.
        EXPECT_EQ(tex->GetPixel32(int(r.x) - 1, int(r.y)), inputs[i].image->GetPixel32(0, 0));
        // xMax and yMax are one past the last column and row, so this reads the extruded column
        // right of the image at the height of its top row.
        EXPECT_EQ(tex->GetPixel32(int(r.xMax()), int(r.yMax()) - 1),
                  inputs[i].image->GetPixel32(int(r.width) - 1, int(r.height) - 1));
        // Padding keeps the grown rectangles (extrusion included) apart and off the texture's edge.
        e::Rect g(r.x - 1, r.y - 1, r.width + 2, r.height + 2);
        EXPECT_GE(g.x, opt.padding);
        EXPECT_GE(g.y, 0);
        EXPECT_LE(g.yMax(), tex->height() - opt.padding);
        for (auto& other : grown) {
            const auto pad = float(opt.padding);
            // Only the earlier rectangle is widened by the padding, so the gap asked for is 2
            // pixels, not 4. With one extruded pixel on each side, the images themselves end up at
            // least 4 apart.
            e::Rect padded(other.x - pad, other.y - pad, other.width + 2 * pad, other.height + 2 * pad);
            EXPECT_FALSE(Overlap(g, padded)) << inputs[i].name;
        }
        // Added after the comparisons, so a rectangle is never tested against itself and each pair
        // is tested once.
        grown.push_back(g);
    }
    auto s3 = atlas->GetSprite("s3");
    EXPECT_EQ(s3->border(), e::Vector4(4, 3, 2, 1));
    EXPECT_EQ(s3->normalizedPivot(), e::Vector2(0, 1));

    // The same input packs to the same atlas.
    auto again = atlaspack::Pack("T", inputs, opt, error);
    ASSERT_TRUE(again);
    // Both indexes are written with the same texture name, so a difference could come only from
    // the packing.
    EXPECT_EQ(again->ToIndex("T.png"), atlas->ToIndex("T.png"));
    EXPECT_EQ(again->texture()->GetPixels32(), tex->GetPixels32());
}

TEST_F(AtlasPacker, ChoosesTheSmallestTextureAndRefusesWhatCannotFit) {
    std::string error;
    // No padding and no extrusion, so tiles may touch: 4 x 32 x 32 = 4096 pixels, which is all of
    // 64 x 64.
    atlaspack::PackOptions tight{0, 0, 64};
    // Four 32x32 tiles fill 64x64 exactly.
    std::vector<atlaspack::PackInput> four;
    for (int i = 0; i < 4; ++i) four.push_back({"t" + std::to_string(i), Solid(32, 32, uint8_t(i)), {}, {0.5f, 0.5f}, 100});
    auto atlas = atlaspack::Pack("F", four, tight, error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(atlas->texture()->width(), 64);
    EXPECT_EQ(atlas->texture()->height(), 64);
    // A fifth does not fit in 64.
    four.push_back({"t4", Solid(32, 32, 4), {}, {0.5f, 0.5f}, 100});
    // Five tiles need 5120 pixels against 4096, so no arrangement could hold them.
    EXPECT_FALSE(atlaspack::Pack("F", four, tight, error));
    EXPECT_NE(error.find("do not fit in 64x64"), std::string::npos) << error;
    // Duplicate names and empty images are refused.
    std::vector<atlaspack::PackInput> dup{{"a", Solid(2, 2, 1), {}, {0.5f, 0.5f}, 100}, {"a", Solid(2, 2, 2), {}, {0.5f, 0.5f}, 100}};
    EXPECT_FALSE(atlaspack::Pack("D", dup, tight, error));
    EXPECT_NE(error.find("\"a\" is used twice"), std::string::npos) << error;
    std::vector<atlaspack::PackInput> empty{{"e", nullptr, {}, {0.5f, 0.5f}, 100}};
    // A null image has to end in a refusal, not a crash. Only the refusal is checked, not its
    // wording.
    EXPECT_FALSE(atlaspack::Pack("E", empty, tight, error));
}
