/*
 * Checks sprite atlases, where a JSON index names rectangles on one shared texture and each
 * becomes a sprite found by name. The index is read in four ways: from text with a texture
 * supplied, from a file with its PNG beside it, through Resources, and from an asset bundle, where
 * loading is refused. Most failure tests look for a fragment of the message, so the wording of
 * errors is part of what callers can rely on.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteAtlas.h"
#include "support/TestSupport.h"

namespace e = engine;

namespace {

// Fills the texture with colours derived from the coordinates, so a shifted or flipped image
// differs. Channels are 8 bits wide: at 16x8 the largest values are 150 and 70, while an x of 26
// would wrap from 260 to 4.
std::shared_ptr<e::Texture2D> Checker(int w, int h) {
    auto t = e::Texture2D::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel32(x, y, e::Color32(uint8_t(x * 10), uint8_t(y * 10), 7, 255));
    return t;
}

// Sprite "a" sets a border and a density and leaves out the pivot; "b" does the reverse, so each
// covers the other's defaults. "b" spans y from 2 to 8 and ends exactly on the texture's edge,
// which is allowed.
const char* kIndex = R"({"format": "ringbeat-atlas", "version": 1, "texture": "T.png", "width": 16, "height": 8,
  "sprites": [
    {"name": "a", "x": 0, "y": 0, "width": 8, "height": 8, "pixelsPerUnit": 50, "border": [1, 2, 3, 4]},
    {"name": "b", "x": 8, "y": 2, "width": 4, "height": 6, "pivotX": 0, "pivotY": 1}
  ]})";

}  // namespace

class SpriteAtlas : public testsupport::AssetsFolderTest {};

TEST_F(SpriteAtlas, IndexGivesSpritesOverOneTexture) {
    auto tex = Checker(16, 8);
    std::string error;
    auto atlas = e::SpriteAtlas::FromIndex(kIndex, tex, "Atlas/T.atlas", &error);
    ASSERT_TRUE(atlas) << error;
    // The name comes from the source path without its folder and extension.
    EXPECT_EQ(atlas->name(), "T");
    EXPECT_EQ(atlas->spriteCount(), 2);
    auto a = atlas->GetSprite("a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->texture(), tex);
    EXPECT_EQ(a->name(), "a");
    EXPECT_FLOAT_EQ(a->pixelsPerUnit(), 50);
    EXPECT_EQ(a->border(), e::Vector4(1, 2, 3, 4));
    // Neither pivot field is given for "a", so the centre is used.
    EXPECT_EQ(a->normalizedPivot(), e::Vector2(0.5f, 0.5f));
    auto b = atlas->GetSprite("b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->rect().x, 8);
    EXPECT_EQ(b->rect().height, 6);
    EXPECT_EQ(b->normalizedPivot(), e::Vector2(0, 1));
    // "b" gives no pixelsPerUnit, so it gets the default of 100.
    EXPECT_FLOAT_EQ(b->pixelsPerUnit(), 100);
    EXPECT_EQ(atlas->GetSprite("b"), b);  // same object each time
    EXPECT_FALSE(atlas->GetSprite("A"));  // names are exact
    EXPECT_FALSE(atlas->GetSprite("c"));

    // The index written back reads to the same sprites.
    auto again = e::SpriteAtlas::FromIndex(atlas->ToIndex("T.png"), tex, "again", &error);
    // Writing the index and reading it back must keep the rectangles and borders, including values
    // that were given explicitly in the source text.
    ASSERT_TRUE(again) << error;
    ASSERT_EQ(again->spriteCount(), 2);
    EXPECT_EQ(again->GetSprite("a")->border(), a->border());
    EXPECT_EQ(again->GetSprite("b")->rect().y, 2);
}

TEST_F(SpriteAtlas, MalformedIndexesNameTheFileAndTheField) {
    // Each index breaks one rule and is paired with a piece of the expected message. Two need
    // arithmetic: x 10 plus width 8 is 18, past the 16-pixel texture, and border parts 3 and 2 add
    // up to 5 on a sprite 4 wide.
    struct Case {
        const char* json;
        const char* fragment;
    } cases[] = {
        {"not json", "not a JSON object"},
        {R"({"format": "x", "version": 1})", "field 'format'"},
        {R"({"format": "ringbeat-atlas", "version": 2})", "field 'version'"},
        {R"({"format": "ringbeat-atlas", "version": 1, "width": 16})", "missing field 'height'"},
        {R"({"format": "ringbeat-atlas", "version": 1, "width": 32, "height": 8, "sprites": []})", "texture is 16x8"},
        {R"({"format": "ringbeat-atlas", "version": 1, "width": 16, "height": 8, "sprites": {}})", "field 'sprites'"},
        {R"({"format": "ringbeat-atlas", "version": 1, "width": 16, "height": 8,
             "sprites": [{"x": 0, "y": 0, "width": 1, "height": 1}]})", "sprites[0]: field 'name'"},
        {R"({"format": "ringbeat-atlas", "version": 1, "width": 16, "height": 8,
             "sprites": [{"name": "a", "x": 10, "y": 0, "width": 8, "height": 1}]})", "sprites[0] \"a\": the rectangle"},
        {R"({"format": "ringbeat-atlas", "version": 1, "width": 16, "height": 8,
             "sprites": [{"name": "a", "x": 0, "y": 0, "width": "8", "height": 1}]})", "field 'width' must be a number"},
        {R"({"format": "ringbeat-atlas", "version": 1, "width": 16, "height": 8,
             "sprites": [{"name": "a", "x": 0, "y": 0, "width": 4, "height": 4, "border": [3, 0, 2, 0]}]})",
         "'border' is wider"},
        {R"({"format": "ringbeat-atlas", "version": 1, "width": 16, "height": 8,
             "sprites": [{"name": "a", "x": 0, "y": 0, "width": 4, "height": 4, "border": [1, -1, 0, 0]}]})",
         "field 'border' must be four numbers"},
        {R"({"format": "ringbeat-atlas", "version": 1, "width": 16, "height": 8,
             "sprites": [{"name": "a", "x": 0, "y": 0, "width": 4, "height": 4, "pixelsPerUnit": 0}]})",
         "'pixelsPerUnit' must be positive"},
        {R"({"format": "ringbeat-atlas", "version": 1, "width": 16, "height": 8,
             "sprites": [{"name": "a", "x": 0, "y": 0, "width": 1, "height": 1},
                         {"name": "a", "x": 1, "y": 0, "width": 1, "height": 1}]})", "used twice"},
    };
    // The size must stay 16x8, because the size mismatch message and the rectangle case are
    // written against it.
    auto tex = Checker(16, 8);
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(e::SpriteAtlas::FromIndex(c.json, tex, "Atlas/Bad.atlas", &error)) << c.json;
        // The given source name must lead the message, so a reader can tell which index is at
        // fault.
        EXPECT_NE(error.find("Atlas/Bad.atlas: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

TEST_F(SpriteAtlas, LoadFileReadsTheTextureBesideTheIndexOnly) {
    testsupport::TempDir dir;
    auto tex = Checker(16, 8);
    auto png = tex->EncodeToPNG();
    // Built from iterators because PNG data contains zero bytes.
    testsupport::WriteText(dir.path() + "/T.png", std::string(png.begin(), png.end()));
    testsupport::WriteText(dir.path() + "/T.atlas", kIndex);
    std::string error;
    auto atlas = e::SpriteAtlas::LoadFile(dir.path() + "/T.atlas", &error);
    ASSERT_TRUE(atlas) << error;
    // Comparing the pixels is needed since the texture was decoded from the file and is a
    // different object from the one encoded.
    EXPECT_EQ(atlas->texture()->GetPixels32(), tex->GetPixels32());
    EXPECT_EQ(atlas->GetSprite("a")->texture(), atlas->texture());

    // An index may not point out of its folder.
    std::string escaping = kIndex;
    // The search text is 7 characters long with its quotes, and the replacement keeps them, so the
    // JSON stays valid and just the texture name changes.
    escaping.replace(escaping.find("\"T.png\""), 7, "\"../T.png\"");
    testsupport::WriteText(dir.path() + "/E.atlas", escaping);
    EXPECT_FALSE(e::SpriteAtlas::LoadFile(dir.path() + "/E.atlas", &error));
    EXPECT_NE(error.find("must name a file beside the index"), std::string::npos) << error;

    // A texture that is not a PNG.
    testsupport::WriteText(dir.path() + "/T.png", "garbage");
    EXPECT_FALSE(e::SpriteAtlas::LoadFile(dir.path() + "/T.atlas", &error));
    EXPECT_NE(error.find("not a PNG"), std::string::npos) << error;
    EXPECT_FALSE(e::SpriteAtlas::LoadFile(dir.path() + "/missing.atlas", &error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}

// T.png and T.atlas share the path Atlas/T, and the asked type selects which one is loaded. The
// second Load, spelled differently, must return the same atlas object.
TEST_F(SpriteAtlas, ResourcesLoadsAnAtlasByPathOnce) {
    auto png = Checker(16, 8)->EncodeToPNG();
    Write("Atlas/T.png", std::string(png.begin(), png.end()));
    Write("Atlas/T.atlas", kIndex);
    auto atlas = e::Resources::Load<e::SpriteAtlas>("atlas/t");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->name(), "T");
    EXPECT_TRUE(atlas->GetSprite("b"));
    EXPECT_EQ(e::Resources::Load<e::SpriteAtlas>("Atlas/T"), atlas);
    EXPECT_FALSE(e::Resources::Load<e::SpriteAtlas>("Atlas/None"));
    // The PNG alone is still a texture of its own path.
    EXPECT_TRUE(e::Resources::Load<e::Texture2D>("Atlas/T"));
}

// The JSON library throws when a value is converted to the wrong type. These cases require such a
// mismatch to come back as a null atlas with a message, so the types have to be checked or the
// exceptions caught inside FromIndex.
TEST_F(SpriteAtlas, FieldsOfTheWrongTypeAreReportedNotThrown) {
    struct Case {
        const char* json;
        const char* fragment;
    } cases[] = {
        {R"({"format": 1, "version": 1, "width": 16, "height": 8, "sprites": []})", "field 'format'"},
        {R"({"format": ["ringbeat-atlas"], "version": 1, "width": 16, "height": 8, "sprites": []})", "field 'format'"},
        {R"({"format": "ringbeat-atlas", "version": "1", "width": 16, "height": 8, "sprites": []})", "field 'version'"},
        {R"({"format": "ringbeat-atlas", "version": 1, "atlas": 7, "width": 16, "height": 8, "sprites": []})",
         "field 'atlas'"},
    };
    auto tex = Checker(16, 8);
    for (auto& c : cases) {
        std::string error;
        // Declared outside the macro so that the result can still be examined after the no-throw
        // check.
        std::shared_ptr<e::SpriteAtlas> atlas;
        EXPECT_NO_THROW(atlas = e::SpriteAtlas::FromIndex(c.json, tex, "Atlas/Bad.atlas", &error)) << c.json;
        EXPECT_FALSE(atlas) << c.json;
        EXPECT_NE(error.find("Atlas/Bad.atlas: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

// The PNG is packed next to the index, yet the atlas load is still refused. The log must give the
// bundle as the reason and name the texture, and must not claim that a file could not be read.
TEST_F(SpriteAtlas, FromABundleTheIndexIsReadAndTheLoadRefusedWithTheReason) {
    auto png = Checker(16, 8)->EncodeToPNG();
    // It also lacks the size and the sprites, but the expected message is about the texture name,
    // so that check has to be reported despite the other gaps.
    std::string broken = R"({"format": "ringbeat-atlas", "version": 1, "texture": "../T.png"})";
    // Using strlen as the end leaves the terminating null out of the packed entry.
    std::vector<uint8_t> bytes, index(kIndex, kIndex + std::strlen(kIndex));
    std::string error;
    ASSERT_TRUE(e::AssetBundle::Pack({{"Atlas/T.atlas", index},
                                      {"Atlas/T.png", png},
                                      {"Atlas/B.atlas", std::vector<uint8_t>(broken.begin(), broken.end())}},
                                     bytes, &error))
        << error;
    auto bundle = e::AssetBundle::LoadFromMemory(bytes, "ui/atlas", &error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_FALSE(bundle->LoadAsset<e::SpriteAtlas>("Atlas/T"));
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "cannot be loaded from an asset bundle (its texture \"T.png\""));
    EXPECT_FALSE(mLog.Contains("cannot be read"));
    // The index itself is read from the entry: its faults are reported as such.
    EXPECT_FALSE(bundle->LoadAsset<e::SpriteAtlas>("Atlas/B"));
    // The faulty index gets its own message instead of the general refusal, which shows that its
    // content was parsed from the bundle.
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "must name a file beside the index"));
}
