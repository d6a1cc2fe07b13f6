/*
 * Loads avatar skin sets from JSON written into a temporary Resources folder and checks the
 * resulting model or the logged reason for a refusal. Textures named in the JSON are resolved
 * through the same Resources folder, so a test writes the PNG files before it loads the set. Wrong
 * values make the whole load return null with an error, while an unknown key only draws a warning.
 */
#include <gtest/gtest.h>

#include "resources/ResourcesTestSupport.h"
#include "resources/SkinAvatarModel.h"

namespace e = engine;
using restest::Png;

namespace suite {

// The fixture hides the class under test inside this namespace, hence the leading :: wherever the
// model type is meant.
class SkinAvatarModel : public restest::ResourcesFolderTest {};

TEST_F(SkinAvatarModel, ReadsEveryEntryInOrderWithItsDefaults) {
    Write("AvatarData/Textures/cloth.png", Png(4, 4));
    Write("AvatarData/Textures/hair.png", Png(2, 2));
    Write("AvatarData/skin_1.json", R"({"PlayerSkinDatas": [
        {"matIndex": 1, "propName": "_BaseMap", "modelTexture2D": "AvatarData/Textures/cloth", "avatarPos": "Cloth"},
        {"modelTexture2D": "AvatarData/Textures/hair", "avatarPos": 2},
        {"matIndex": 0, "modelTexture2D": null}]})");
    auto model = e::Resources::Load<::SkinAvatarModel>("AvatarData/skin_1");
    ASSERT_TRUE(model);
    ASSERT_EQ(model->PlayerSkinDatas.size(), 3u);
    const auto& d = model->PlayerSkinDatas;
    EXPECT_EQ(d[0].matIndex, 1);
    EXPECT_EQ(d[0].propName, "_BaseMap");
    EXPECT_EQ(d[0].avatarPos, AvatarPos::Cloth);
    // Compares pointers: the entry must share the texture that Resources hands out for that path.
    EXPECT_EQ(d[0].modelTexture2D, e::Resources::Load<e::Texture2D>("AvatarData/Textures/cloth"));
    EXPECT_EQ(d[1].matIndex, 0);
    EXPECT_EQ(d[1].propName, "_MainTex");
    // The position may be given by name, as Cloth above, or by number: 2 reads as Hair.
    EXPECT_EQ(d[1].avatarPos, AvatarPos::Hair);
    // An explicit null is accepted and means no texture, unlike a path that leads nowhere.
    EXPECT_FALSE(d[2].modelTexture2D);
    EXPECT_EQ(d[2].avatarPos, AvatarPos::None);
    EXPECT_FALSE(mLog.Contains("not read"));
}

TEST_F(SkinAvatarModel, MalformedSetsFailWithTheEntryAndField) {
    struct Case {
        const char* json;
        const char* fragment;
    } cases[] = {
        {R"({"PlayerSkinDatas": {}})", "field 'PlayerSkinDatas': expected an array"},
        {R"({"PlayerSkinDatas": [{"matIndex": "one"}]})", "PlayerSkinDatas[0]"},
        {R"({"PlayerSkinDatas": [{}, {"avatarPos": "Shoes"}]})", "PlayerSkinDatas[1]"},
        {R"({"PlayerSkinDatas": [{"matIndex": -1}]})", "'matIndex' must be at least 0"},
        {R"({"PlayerSkinDatas": [{"modelTexture2D": "Nowhere/t"}]})", "no texture at the resource path 'Nowhere/t'"},
    };
    int n = 0;
    for (auto& c : cases) {
        std::string path = "AvatarData/bad" + std::to_string(n++);
        Write(path + ".json", c.json);
        // Without clearing, an error logged by an earlier case could satisfy the check for this
        // one.
        mLog.Clear();
        EXPECT_FALSE(e::Resources::Load<::SkinAvatarModel>(path)) << c.json;
        EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, c.fragment)) << c.json;
    }
    Write("AvatarData/extra.json", R"({"PlayerSkinDatas": [], "colour": 1})");
    EXPECT_TRUE(e::Resources::Load<::SkinAvatarModel>("AvatarData/extra"));
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Warning, "not read: colour"));
}

}  // namespace suite
