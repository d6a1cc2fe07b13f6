/*
 * Covers materials from three sides: the property table of a single material, the private
 * instances a renderer makes from a shared one, and loading from a .mat file through Resources.
 * The loading test writes its own files to a temporary folder and points the application's data
 * path there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "support/TestSupport.h"

namespace e = engine;

// The fixture has the same name as the class under test, so the engine's class has to be written
// e::Material here.
class Material : public testsupport::EngineTest {};

TEST_F(Material, PropertiesAreKeyedByNameAndKind) {
    e::Material m("Avatar");
    auto tex = e::Texture2D::Create(2, 2);
    EXPECT_FALSE(m.HasProperty("_MainTex"));
    EXPECT_FALSE(m.GetTexture("_MainTex"));
    // A missing colour reads as transparent black, whereas color() falls back to white.
    EXPECT_EQ(m.GetColor("_Tint"), e::Color(0, 0, 0, 0));
    EXPECT_EQ(m.color(), e::Color::white());  // no "_Color" yet

    m.SetTexture("_Albedo", tex);
    m.SetColor("_Tint", e::Color(0.5f, 0.25f, 1, 1));
    m.SetFloat("_Glow", 2.5f);
    EXPECT_TRUE(m.HasProperty("_Albedo"));
    EXPECT_EQ(m.GetTexture("_Albedo"), tex);
    EXPECT_FALSE(m.GetTexture("_MainTex"));  // another slot
    EXPECT_EQ(m.GetColor("_Tint"), e::Color(0.5f, 0.25f, 1, 1));
    EXPECT_FLOAT_EQ(m.GetFloat("_Glow"), 2.5f);
    // Asking a name as another kind finds nothing.
    EXPECT_FALSE(m.GetTexture("_Glow"));
    // The name exists, but as a texture, so the float read gives the default 0.
    EXPECT_FLOAT_EQ(m.GetFloat("_Albedo"), 0.0f);
    EXPECT_EQ(m.GetTexturePropertyNames(), std::vector<std::string>{"_Albedo"});

    // Clearing a texture keeps the slot.
    m.SetTexture("_Albedo", nullptr);
    // HasProperty tells whether the slot exists, not whether it holds a texture.
    EXPECT_TRUE(m.HasProperty("_Albedo"));
    EXPECT_FALSE(m.GetTexture("_Albedo"));
}

TEST_F(Material, RendererInstancesLeaveTheSharedMaterialAlone) {
    auto shared = e::Material::Create("Sprite");
    shared->SetName("Body");
    auto texA = e::Texture2D::Create(1, 1);
    auto texB = e::Texture2D::Create(1, 1);
    shared->SetMainTexture(texA);

    auto* go1 = e::GameObject::Create("one");
    auto* go2 = e::GameObject::Create("two");
    auto* r1 = go1->AddComponent<e::SpriteRenderer>();
    auto* r2 = go2->AddComponent<e::SpriteRenderer>();
    r1->SetSharedMaterials({shared, nullptr});
    r2->SetSharedMaterial(shared);

    // Instances are made once, per slot; empty slots stay empty.
    auto& mats = r1->materials();
    ASSERT_EQ(mats.size(), 2u);
    EXPECT_NE(mats[0], shared);
    EXPECT_EQ(mats[0]->name(), "Body (Instance)");
    EXPECT_FALSE(mats[1]);
    EXPECT_EQ(r1->material(), mats[0]);
    // Once materials() has made the instance, the renderer holds it in place of the shared
    // material, so sharedMaterial() returns it too.
    EXPECT_EQ(r1->sharedMaterial(), mats[0]);

    r1->material()->SetMainTexture(texB);
    EXPECT_EQ(r1->material()->mainTexture(), texB);
    EXPECT_EQ(shared->mainTexture(), texA);
    // r2 never asked for an instance and still sees the shared texture.
    EXPECT_EQ(r2->sharedMaterial()->mainTexture(), texA);

    // Changing the shared material reaches every renderer still using it.
    shared->SetColor(e::Color::red());
    EXPECT_EQ(r2->sharedMaterial()->color(), e::Color::red());
    // The instance was made before the shared material turned red, so it keeps the white fallback.
    EXPECT_EQ(r1->material()->color(), e::Color::white());

    // Assigning shared materials again drops the instance.
    r1->SetSharedMaterial(shared);
    EXPECT_EQ(r1->sharedMaterial(), shared);
}

TEST_F(Material, MaterialFilesLoadThroughResources) {
    testsupport::TempDir assets;
    std::filesystem::create_directories(assets.path() + "/Resources/Materials");
    auto png = e::Texture2D::Create(2, 2)->EncodeToPNG();
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything loads it.
    std::ofstream(assets.path() + "/Resources/Materials/skin.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::ofstream(assets.path() + "/Resources/Materials/Grey.mat")
        << R"({"shader": "UI/Grey", "colors": {"_Color": "#FF000080"}, "floats": {"_Amount": 0.75},
              "textures": {"_MainTex": "Materials/skin", "_Mask": null}})";
    std::ofstream(assets.path() + "/Resources/Materials/Bad.mat") << R"({"shader": "X", "textures": {"_MainTex": "none"}})";
    e::Application::SetDataPath(assets.path());

    auto m = e::Resources::Load<e::Material>("Materials/Grey");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name(), "Grey");
    EXPECT_EQ(m->shader(), "UI/Grey");
    EXPECT_FLOAT_EQ(m->color().r, 1.0f);
    // The last two hex digits are alpha: 80 is 128 of 255.
    EXPECT_NEAR(m->color().a, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(m->GetFloat("_Amount"), 0.75f);
    // The material refers to the same texture object that a direct load returns.
    EXPECT_EQ(m->mainTexture(), e::Resources::Load<e::Texture2D>("Materials/skin"));
    // A null in the file makes an empty slot, just as SetTexture with nullptr does.
    EXPECT_TRUE(m->HasProperty("_Mask"));

    // One texture that can't be found fails the whole material, and the error names the field and
    // the path.
    EXPECT_FALSE(e::Resources::Load<e::Material>("Materials/Bad"));
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "field 'textures._MainTex': no texture at 'none'"));
    // The data path is shared by the whole program, so it must not keep pointing at this test's
    // folder.
    e::Application::SetDataPath("");
}
