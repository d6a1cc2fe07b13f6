#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/render/Material.h"
#include "engine/assets/Resources.h"
#include "support/TestSupport.h"

namespace e = engine;

class Material : public testsupport::AssetsFolderTest {};

TEST_F(Material, MaterialFilesLoadThroughResources) {
    auto png = e::Texture2D::Create(2, 2)->EncodeToPNG();
    Write("Materials/skin.png", std::string(png.begin(), png.end()));
    Write("Materials/Grey.mat", R"({"shader": "UI/Grey", "colors": {"_Color": "#FF000080"}, "floats": {"_Amount": 0.75},
              "textures": {"_MainTex": "Materials/skin", "_Mask": null}})");
    Write("Materials/Bad.mat", R"({"shader": "X", "textures": {"_MainTex": "none"}})");

    auto m = e::Resources::Load<e::Material>("Materials/Grey");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name(), "Grey");
    EXPECT_EQ(m->shader(), "UI/Grey");
    EXPECT_FLOAT_EQ(m->color().r, 1.0f);
    EXPECT_NEAR(m->color().a, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(m->GetFloat("_Amount"), 0.75f);
    EXPECT_EQ(m->mainTexture(), e::Resources::Load<e::Texture2D>("Materials/skin"));
    EXPECT_TRUE(m->HasProperty("_Mask"));

    EXPECT_FALSE(e::Resources::Load<e::Material>("Materials/Bad"));
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "field 'textures._MainTex': no texture at 'none'"));
}
