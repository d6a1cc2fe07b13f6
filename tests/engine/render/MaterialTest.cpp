/*
 * Loads materials from files the tests write themselves, then checks the values, the fallbacks and
 * the logged errors. Paths given to Resources leave out the extension, and what fails to resolve
 * shows up in the captured log as well as in the result. Further tests cover materials made in
 * code: what a copy keeps, who sees a change to a shared material, and what the shader registry
 * knows. The registry test leans on the shipped Materials folder, so new content can make it fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/assets/Resources.h"
#include "support/TestSupport.h"

namespace e = engine;

class Material : public testsupport::AssetsFolderTest {};

TEST_F(Material, MaterialFilesLoadThroughResources) {
    // The material names this picture by path, so it has to be in the folder before the load; a
    // path that finds nothing leaves the slot empty and logs an error, as Bad.mat shows below.
    auto png = e::Texture2D::Create(2, 2)->EncodeToPNG();
    Write("Materials/skin.png", std::string(png.begin(), png.end()));
    Write("Materials/Grey.mat", R"({"shader": "UI/Desaturate", "colors": {"_Color": "#FF000080"}, "floats": {"_Amount": 0.75},
              "textures": {"_MainTex": "Materials/skin", "_Mask": null}})");
    Write("Materials/Bad.mat", R"({"shader": "X", "textures": {"_MainTex": "none"}})");

    auto m = e::Resources::Load<e::Material>("Materials/Grey");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name(), "Grey");
    EXPECT_EQ(m->shaderName(), "UI/Desaturate");
    EXPECT_FLOAT_EQ(m->color().r, 1.0f);
    // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502 rather than
    // exactly one half.
    EXPECT_NEAR(m->color().a, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(m->GetFloat("_Amount"), 0.75f);
    // Compares the objects and not their pixels: the material must hold the very texture a direct
    // load of that path gives.
    EXPECT_EQ(m->mainTexture(), e::Resources::Load<e::Texture2D>("Materials/skin"));
    // The file sets _Mask to null and the property is still reported, so HasProperty does not
    // promise that a texture is there.
    EXPECT_TRUE(m->HasProperty("_Mask"));

    // An unknown shader and a missing texture load, drawn with the error shader and an empty slot.
    auto bad = e::Resources::Load<e::Material>("Materials/Bad");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->shader(), &e::Shader::Error());
    EXPECT_TRUE(bad->HasProperty("_MainTex"));
    EXPECT_FALSE(bad->mainTexture());
    // Both faults of this one file are logged, so the load goes on past the unknown shader and
    // still reads the textures.
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "Materials/Bad: no shader named 'X'"));
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "Materials/Bad: field 'textures._MainTex': no texture at 'none'"));
}

TEST_F(Material, FilesCarryVectorsTextureOffsetsAndTheRenderQueue) {
    auto png = e::Texture2D::Create(2, 2)->EncodeToPNG();
    Write("Textures/ring.png", std::string(png.begin(), png.end()));
    Write("Materials/Wipe.mat", R"({"shader": "Unlit/TexturetWithModifyColor", "renderQueue": 3100,
              "colors": {"_Color0": [1, 0, 0, 1]}, "vectors": {"_Dir": [0, 1, 0, 0.5]},
              "textures": {"_MainTex": {"path": "Textures/ring", "offset": [0.25, 0.5], "scale": [2, 1]},
                           "_Mask": {"path": null}}})");
    auto m = e::Resources::Load<e::Material>("Materials/Wipe");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->shaderName(), "Unlit/TexturetWithModifyColor");
    EXPECT_EQ(m->renderQueue(), 3100);
    EXPECT_EQ(m->GetColor("_Color0"), e::Color::red());
    EXPECT_EQ(m->GetColor("_Color1"), e::Color::white());  // the shader's default
    EXPECT_FLOAT_EQ(m->GetFloat("_UVYValue"), 0.0f);
    EXPECT_EQ(m->GetVector("_Dir"), e::Vector4(0, 1, 0, 0.5f));
    EXPECT_EQ(m->mainTexture(), e::Resources::Load<e::Texture2D>("Textures/ring"));
    EXPECT_EQ(m->mainTextureOffset(), e::Vector2(0.25f, 0.5f));
    EXPECT_EQ(m->mainTextureScale(), e::Vector2(2, 1));
    // The object form of a texture may leave out offset and scale; the scale is then (1, 1), even
    // with a null path.
    EXPECT_EQ(m->GetTextureScale("_Mask"), e::Vector2(1, 1));
    EXPECT_TRUE(m->HasProperty("_Mask"));
    // A negative queue drops the 3100 read from the file, and the material reports the queue that
    // applies without an override, here kQueueGeometry.
    m->SetRenderQueue(-1);
    EXPECT_EQ(m->renderQueue(), e::Shader::kQueueGeometry);
    // This has to stand before the malformed files below, which log errors on purpose.
    EXPECT_TRUE(mLog.Lines(e::LogLevel::Error).empty());

    // Malformed fields still fail the load, naming the field.
    struct Case {
        const char* json;
        // A piece of the expected log line. The log is not cleared between rows, so it should be
        // text that no earlier row has already logged.
        const char* message;
    };
    // The rows break one thing apiece: text for a number, two components where a vector takes
    // four, a texture object without a path, text for a scale, and no shader. A null path is
    // legal, so the fourth row fails for its scale alone.
    const Case bad[] = {
        {R"({"shader": "Standard", "renderQueue": "late"})", "field 'renderQueue'"},
        {R"({"shader": "Standard", "vectors": {"_Dir": [1, 2]}})", "field 'vectors._Dir'"},
        {R"({"shader": "Standard", "textures": {"_MainTex": {"offset": [0, 0]}}})", "needs a 'path'"},
        {R"({"shader": "Standard", "textures": {"_MainTex": {"path": null, "scale": "big"}}})", "scale"},
        {R"({"colors": {}})", "field 'shader'"},
    };
    int n = 0;
    for (const Case& c : bad) {
        // The counter gives the rows separate files, Materials/Bad0 to Materials/Bad4, so no two
        // of them load the same path.
        std::string path = "Materials/Bad" + std::to_string(n++);
        Write(path + ".mat", c.json);
        EXPECT_FALSE(e::Resources::Load<e::Material>(path)) << c.json;
        EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, c.message)) << c.json;
    }
}

TEST_F(Material, CopiesAreIndependentAndSharedChangesReachEveryUser) {
    auto shared = std::make_shared<e::Material>("Particles/Additive");
    shared->SetName("Ring");
    shared->SetTextureOffset("_MainTex", {0.5f, 0});
    EXPECT_EQ(shared->GetColor("_TintColor"), e::Color(0.5f, 0.5f, 0.5f, 0.5f));  // the shader's default

    // The copy constructor takes over the shader and the values set so far. From here the two must
    // not share storage, or the red set on the copy would show up in the original.
    auto copy = std::make_shared<e::Material>(*shared);
    EXPECT_EQ(copy->shader(), shared->shader());
    EXPECT_EQ(copy->mainTextureOffset(), e::Vector2(0.5f, 0));
    copy->SetColor("_TintColor", e::Color::red());
    copy->SetMainTextureOffset({0, 0});
    EXPECT_EQ(shared->GetColor("_TintColor"), e::Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(shared->mainTextureOffset(), e::Vector2(0.5f, 0));

    // Renderers that share a material all see its change; one with its own copy does not.
    auto* a = e::GameObject::Create("a")->AddComponent<e::Renderer>();
    auto* b = e::GameObject::Create("b")->AddComponent<e::Renderer>();
    auto* own = e::GameObject::Create("own")->AddComponent<e::Renderer>();
    for (auto* r : {a, b, own}) r->SetSharedMaterial(shared);
    // This call gives the renderer its own copy with the values of this moment. It has to come
    // before the shared material turns blue, or the copy would be blue too and the last check
    // would fail.
    auto instance = own->material();
    shared->SetColor("_TintColor", e::Color::blue());
    EXPECT_EQ(a->ResolvedColor(0, "_TintColor"), e::Color::blue());
    EXPECT_EQ(b->ResolvedColor(0, "_TintColor"), e::Color::blue());
    EXPECT_EQ(own->ResolvedColor(0, "_TintColor"), e::Color(0.5f, 0.5f, 0.5f, 0.5f));

    // An unknown shader name in code gives the error shader too, keeping the values.
    copy->SetShader("No/Such");
    EXPECT_EQ(copy->shader(), &e::Shader::Error());
    EXPECT_EQ(copy->GetColor("_TintColor"), e::Color::red());
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "no shader named 'No/Such'"));
}

class Shader : public testsupport::EngineTest {};

TEST_F(Shader, RegistryDeclaresTheContentsPropertiesAndInternsNames) {
    struct Row {
        const char* shader;
        const char* property;
        e::ShaderPropertyType type;
    };
    // Pins property names and types that content and code ask for by string; renaming one in the
    // registry or changing its type fails the row that lists it.
    const Row rows[] = {
        {"Particles/Additive", "_TintColor", e::ShaderPropertyType::Color},
        {"Unlit/TexturetWithModifyColor", "_Color0", e::ShaderPropertyType::Color},
        {"Unlit/TexturetWithModifyColor", "_Color1", e::ShaderPropertyType::Color},
        {"Unlit/TexturetWithModifyColor", "_UVYValue", e::ShaderPropertyType::Float},
        {"Custom/HoldLine", "_Color", e::ShaderPropertyType::Color},
        {"Custom/HoldLine", "_Mul", e::ShaderPropertyType::Float},
        {"Unlit/Transparent", "_MainTex", e::ShaderPropertyType::Texture},
        {"UI/Desaturate", "_Saturation", e::ShaderPropertyType::Float},
    };
    for (const Row& r : rows) {
        const e::Shader* s = e::Shader::Find(r.shader);
        ASSERT_TRUE(s) << r.shader;
        const e::ShaderProperty* p = s->FindProperty(r.property);
        ASSERT_TRUE(p) << r.shader << " " << r.property;
        EXPECT_EQ(p->type, r.type) << r.shader << " " << r.property;
        // The declared property carries the same id that PropertyToID gives for its name, so a
        // value stored under the id is found by either way of asking.
        EXPECT_EQ(p->id, e::Shader::PropertyToID(r.property));
    }
    EXPECT_FALSE(e::Shader::Find("Unlit/TextureWithModifyColor"));  // the name is spelled as the content has it
    // The rows above have already asserted that this shader is registered, so the result of Find
    // is used without a check. A property that only other shaders declare gives null.
    EXPECT_FALSE(e::Shader::Find("Custom/HoldLine")->FindProperty("_TintColor"));
    // Every shipped material names a registered shader.
    auto shipped = e::Resources::LoadAll<e::Material>("Materials");
    // Without this check an empty folder would let the loop below pass with nothing tested.
    EXPECT_FALSE(shipped.empty());
    for (auto& m : shipped) EXPECT_NE(m->shader(), &e::Shader::Error()) << m->name();

    // A name that no shader declares still gets an id when first asked for, keeps it on later
    // calls, and can be turned back into the name.
    int id = e::Shader::PropertyToID("_SomethingNew");
    EXPECT_EQ(e::Shader::PropertyToID("_SomethingNew"), id);
    EXPECT_NE(e::Shader::PropertyToID("_SomethingElse"), id);
    EXPECT_EQ(e::Shader::IDToName(id), "_SomethingNew");
    EXPECT_EQ(e::Shader::IDToName(0), "");
}
