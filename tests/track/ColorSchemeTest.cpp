/*
 * Checks how a colour index becomes colours, textures and particle start colours. ColorIndex picks
 * the gradient and its key, and MonoColorScheme::SetColor applies an index to the scheme's lists
 * of entries through the colour module. Expected colours are read from the shared gradient asset
 * with Key, so the tests follow its content instead of fixed values. Renderers are asked for their
 * resolved values, which include overrides that the shared materials do not show. The last tests
 * build schemes from template text, where the starting index and the references to child objects
 * are settled on creation.
 */
#include "track/ColorScheme.h"

#include <gtest/gtest.h>

#include "core/Utils.h"
#include "core/UtilsColorSO.h"
#include "data/DataManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestSupport.h"
#include "track/ColorIndex.h"
#include "track/TrackColorComponents.h"

namespace e = engine;

namespace {

const e::Gradient& Shipped(GradientType t) {
    // The asset is fetched on the first call and kept for later ones, so the returned references
    // outlast a single test. The gradient is dereferenced unchecked, so callers pass only types
    // the asset holds.
    static auto asset = Utils::ColorTools();
    return *asset->GetGradient(t);
}

// The index is not checked either; it must lie within the gradient's keys, 0 to 4 in the calls
// here.
e::Color Key(GradientType t, int i) { return Shipped(t).colorKeys()[static_cast<size_t>(i)].color; }

// Exact on purpose: the colours are expected to be copied from the keys, not calculated, so no
// tolerance is needed.
bool Same(e::Color a, e::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

class ColorIndexTest : public testsupport::EngineTest {};

TEST_F(ColorIndexTest, IndexesSelectKeysByPositionAndOutOfRangeGivesNone) {
    e::Gradient g;
    // Keys sit at uneven times: the position, not the time, selects them.
    g.SetKeys({{e::Color::red(), 0.9f}, {e::Color::green(), 0.1f}, {e::Color::blue(), 0.5f}}, {});
    // Expected colours are read back from the gradient, so the test holds whatever order SetKeys
    // stores the keys in.
    const auto& keys = g.colorKeys();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Same(*ColorIndex::KeyColor(g, i), keys[static_cast<size_t>(i)].color));
    // One below the first key, one past the last, and one far past it.
    for (int i : {-1, 3, 7}) EXPECT_FALSE(ColorIndex::KeyColor(g, i)) << i;
    EXPECT_FALSE(ColorIndex::KeyColor(nullptr, 0));
}

TEST_F(ColorIndexTest, CustomKeepsTheAuthoredGradientAndOtherValuesOutsideTheAssetGiveNone) {
    e::Gradient own;
    own.SetKeys({{e::Color::yellow(), 0}}, {});
    // The address is compared as well: for Custom the caller's own gradient comes back, and the
    // next line shows that its key was left as it was.
    EXPECT_EQ(ColorIndex::Refresh(GradientType::Custom, own), &own);
    EXPECT_TRUE(Same(own.colorKeys()[0].color, e::Color::yellow()));
    // The casts make values that name no gradient in the asset; null is the answer for them, not a
    // fallback gradient.
    for (int v : {-1, 6, 42}) EXPECT_EQ(ColorIndex::Refresh(static_cast<GradientType>(v), own), nullptr) << v;
    // 1 to 5 copy the asset's gradient in.
    ASSERT_NE(ColorIndex::Refresh(GradientType::Scene, own), nullptr);
    // The caller's gradient is overwritten in place, so the yellow key from above is gone.
    EXPECT_EQ(own.colorKeys(), Shipped(GradientType::Scene).colorKeys());
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(ColorIndex::KeyColor(Shipped(GradientType::NewWeaponFare), i));
}

class MonoColorSchemeTest : public testsupport::EngineTest {
protected:
    // The slots hold two separate materials of the same shader, so a change to one slot can be
    // told from a change to the other.
    e::MeshRenderer* TwoSlotRenderer() {
        auto* r = e::GameObject::Create("ring")->AddComponent<e::MeshRenderer>();
        r->SetSharedMaterials({std::make_shared<e::Material>("Particles/Additive"),
                               std::make_shared<e::Material>("Particles/Additive")});
        return r;
    }
    MonoColorScheme* Scheme() { return e::GameObject::Create("scheme")->AddComponent<MonoColorScheme>(); }
};

TEST_F(MonoColorSchemeTest, MaterialColourEntryChangesOnlyItsSlotAndMakesNoMaterial) {
    auto* r = TwoSlotRenderer();
    auto* scheme = Scheme();
    MaterialColorSchemeData entry;
    entry.CRenderer = r;
    // Slot 1 is recoloured, which leaves slot 0 as the control for the checks at the end.
    entry.matIndex = 1;
    entry.MGradientType = GradientType::Gradient;
    scheme->MaterialColorSchemeDatas.push_back(entry);

    // Taken after the renderer's own materials exist, so only the 100 SetColor calls below can
    // change the count.
    const int materials = e::Material::liveCount();
    for (int round = 0; round < 20; ++round)
        for (int i = 0; i < 5; ++i) {
            scheme->SetColor(i);
            EXPECT_TRUE(Same(r->ResolvedColor(1, "_TintColor"), Key(GradientType::Gradient, i)));
        }
    EXPECT_EQ(e::Material::liveCount(), materials);
    // Slot 0 still takes its colour from the material itself, so the override was set for slot 1
    // alone.
    EXPECT_EQ(r->ResolvedSource(0, "_TintColor"), e::Renderer::PropertySource::Material);
    // The shared material still has the tint of a newly made one, so the new colour lives on the
    // renderer and other users of the material are not affected. The comparison makes a material
    // of its own, which is why it comes after the count.
    EXPECT_EQ(r->sharedMaterials()[1]->GetColor("_TintColor"), e::Material("Particles/Additive").GetColor("_TintColor"));
}

TEST_F(MonoColorSchemeTest, OutOfRangeIndexesChangeNothingButAreStored) {
    auto* r = TwoSlotRenderer();
    auto* scheme = Scheme();
    MaterialColorSchemeData colour;
    colour.CRenderer = r;
    colour.MGradientType = GradientType::Highlight;
    TextureSchemeData texture;
    texture.CRenderer = r;
    texture.textures = {std::make_shared<e::Texture2D>(2, 2), std::make_shared<e::Texture2D>(2, 2)};
    scheme->MaterialColorSchemeDatas.push_back(colour);
    scheme->TextureSchemeDatas.push_back(texture);
    // Index 1 is valid for both entries, the gradient's five keys and the two textures, and gives
    // the state that the later calls must leave alone.
    scheme->SetColor(1);
    const e::Color shown = r->ResolvedColor(0, "_TintColor");
    const auto tex = r->ResolvedTexture(0, "_MainTex");
    EXPECT_EQ(tex, texture.textures[1]);
    // All three lie outside both lists, 0 to 4 for the colours and 0 and 1 for the textures.
    for (int i : {-1, 5, 7}) {
        scheme->SetColor(i);
        EXPECT_EQ(scheme->curIndex(), i);
        EXPECT_TRUE(Same(r->ResolvedColor(0, "_TintColor"), shown)) << i;
        EXPECT_EQ(r->ResolvedTexture(0, "_MainTex"), tex) << i;
    }
    // An entry whose gradient type names no gradient changes nothing either.
    scheme->MaterialColorSchemeDatas[0].MGradientType = GradientType::Custom;
    // 3 is a valid key index, so only the Custom type can keep the colour from changing. The type
    // was changed on the scheme's entry because push_back had copied the local one. The texture
    // entry has no index 3 and stays out of it.
    scheme->SetColor(3);
    EXPECT_TRUE(Same(r->ResolvedColor(0, "_TintColor"), shown));
}

TEST_F(MonoColorSchemeTest, ParticleEntryClearsLiveParticlesAndKeepsTheStartAlpha) {
    auto* ps = e::GameObject::Create("fx")->AddComponent<e::ParticleSystem>();
    // An alpha other than 1 makes it visible whether the old value is kept.
    ps->main.startColor = {1, 1, 1, 0.25f};
    ps->Emit(5);
    // Without live particles here, the count of 0 after SetColor would prove nothing.
    ASSERT_GT(ps->particleCount(), 0);
    auto* scheme = Scheme();
    ParticleColorSchemeData entry;
    entry.MGradientType = GradientType::Gradient;
    entry.particleSystem = ps;
    scheme->ParticleColorSchemeDatas.push_back(entry);
    scheme->ParticleColorSchemeDatas.push_back(ParticleColorSchemeData{});  // no system: skipped
    scheme->SetColor(2);
    EXPECT_EQ(ps->particleCount(), 0);
    // Red, green and blue come from the key, while the alpha stays the 0.25 set at the start.
    const e::Color k = Key(GradientType::Gradient, 2);
    EXPECT_TRUE(Same(ps->main.startColor, {k.r, k.g, k.b, 0.25f}));
}

// Entries are applied in the order of the four lists, each through the module; a material-count entry and an
// entry of a kind without a process change nothing.
TEST_F(MonoColorSchemeTest, ListsApplyInOrderAndUnservedKindsAreIgnored) {
    auto* r = TwoSlotRenderer();
    auto* scheme = Scheme();
    MaterialColorSchemeData colour;
    colour.CRenderer = r;
    colour.MGradientType = GradientType::Gradient;
    colour.propertyName = "_MainTex";  // the texture entry below writes the same name afterwards
    TextureSchemeData texture;
    texture.CRenderer = r;
    texture.textures = {std::make_shared<e::Texture2D>(1, 1)};
    scheme->MaterialColorSchemeDatas.push_back(colour);
    scheme->TextureSchemeDatas.push_back(texture);
    MaterialCountSchemeData count;
    count.CRenderer = r;
    count.mats = {std::make_shared<e::Material>("Particles/Additive")};
    scheme->MaterialCountSchemeDatas.push_back(count);
    scheme->SetColor(0);
    // Both entries wrote the same property, so finding the texture shows that the colour list was
    // applied first and the texture list after it.
    EXPECT_EQ(r->ResolvedTexture(0, "_MainTex"), texture.textures[0]);

    // A new renderer is needed, because the first one has been written to by SetColor and could no
    // longer show that nothing was set.
    auto* fresh = TwoSlotRenderer();
    // An empty derived struct is still a type of its own. Its fields would be enough for a
    // recolouring, so nothing but its type can keep Motify from applying it.
    struct Unserved : MaterialColorSchemeData {} unserved;
    unserved.CRenderer = fresh;
    unserved.MGradientType = GradientType::Gradient;
    MaterialCountSchemeData countOnly;
    countOnly.CRenderer = fresh;
    ColorModule::Instance()->Motify(unserved, 0);
    ColorModule::Instance()->Motify(countOnly, 0);
    EXPECT_FALSE(fresh->HasPropertyBlock());
    EXPECT_EQ(fresh->sharedMaterials().size(), 2u);
}

TEST_F(MonoColorSchemeTest, CreationTakesTheLastPlayerColourOnlyWithAnIndexAndAKind) {
    TrackColorComponents::Register();
    // 4 differs from all the authored indexes below, so it can only have come from the stored
    // player colour. Index -1 keeps its value even with a kind, and kind None keeps its index,
    // while 0 counts as a real index and is replaced.
    DataManager::SetLastPlayerColor(4);
    struct Case {
        int colorIndex;
        const char* kind;
        int expected;
    } cases[] = {{-1, "Skate", -1}, {2, "None", 2}, {2, "Weapon", 4}, {0, "Skate", 4}};
    for (const auto& c : cases) {
        std::string error;
        auto t = e::GameObjectTemplate::FromText(
            std::string(R"({"name": "Board", "components": [{"component": "MonoColorScheme", "colorIndex": )") +
                std::to_string(c.colorIndex) + R"(, "ColorType": ")" + c.kind + R"("}]})",
            "Board.prefab", error);
        ASSERT_TRUE(t) << error;
        e::GameObject* board = e::Object::Instantiate(t);
        // Read straight after Instantiate, without running a frame, so the index must be settled
        // during creation.
        EXPECT_EQ(board->GetComponent<MonoColorScheme>()->curIndex(), c.expected) << c.colorIndex << c.kind;
    }
    // The texture variant takes its base's fields and behaves alike.
    std::string error;
    auto t = e::GameObjectTemplate::FromText(R"({"name": "Weapon", "components": [{"component": "TextureColorScheme",
        "colorIndex": 1, "ColorType": "Weapon", "matIndex": [0]}]})", "Weapon.prefab", error);
    ASSERT_TRUE(t) << error;
    // The authored index is 1 with the kind Weapon, so by the same rule the player's 4 takes its
    // place.
    EXPECT_EQ(e::Object::Instantiate(t)->GetComponent<TextureColorScheme>()->curIndex(), 4);
}

}  // namespace

namespace {

// Scheme entries authored on a template point at each copy's own renderer and particle system.
TEST_F(MonoColorSchemeTest, TemplateEntriesPointAtTheCopysObjects) {
    TrackColorComponents::Register();
    std::string error;
    // A reference names a child of the template, and a gradient type can be written as a name or
    // as a number; the two entries use one form each.
    auto t = e::GameObjectTemplate::FromText(R"({"name": "Ring", "components": [
        {"component": "MonoColorScheme",
         "MaterialColorSchemeDatas": [{"CRenderer": {"ref": "Arc"}, "matIndex": 0, "MGradientType": "Highlight"}],
         "ParticleColorSchemeDatas": [{"particleSystem": {"ref": "Fx"}, "MGradientType": 1}]}],
        "children": [{"name": "Arc", "components": [{"component": "MeshRenderer"}]},
                     {"name": "Fx", "components": [{"component": "ParticleSystem"}]}]})",
                                             "Ring.prefab", error);
    ASSERT_TRUE(t) << error;
    e::GameObject* a = e::Object::Instantiate(t);
    e::GameObject* b = e::Object::Instantiate(t);
    auto* sa = a->GetComponent<MonoColorScheme>();
    ASSERT_EQ(sa->MaterialColorSchemeDatas.size(), 1u);
    // A reference into the scheme's list, used again after SetColor below, so nothing may be added
    // to that list in between.
    const auto& entry = sa->MaterialColorSchemeDatas[0];
    EXPECT_EQ(entry.MGradientType, GradientType::Highlight);
    EXPECT_EQ(entry.propertyName, "_TintColor");  // a record's own default
    EXPECT_EQ(entry.CRenderer.get(), a->transform()->Find("Arc")->gameObject()->GetComponent<e::Renderer>());
    EXPECT_EQ(sa->ParticleColorSchemeDatas[0].particleSystem.get(),
              a->transform()->Find("Fx")->gameObject()->GetComponent<e::ParticleSystem>());
    // The second copy must point into its own children; a pointer shared with the template or with
    // the first copy would fail here.
    EXPECT_EQ(b->GetComponent<MonoColorScheme>()->MaterialColorSchemeDatas[0].CRenderer.get(),
              b->transform()->Find("Arc")->gameObject()->GetComponent<e::Renderer>());

    // A copy of a live object maps the references to the copy's children too.
    e::GameObject* c = e::Object::Instantiate(a);
    EXPECT_EQ(c->GetComponent<MonoColorScheme>()->MaterialColorSchemeDatas[0].CRenderer.get(),
              c->transform()->Find("Arc")->gameObject()->GetComponent<e::Renderer>());

    // Recolouring one copy leaves the other alone.
    for (e::GameObject* go : {a, b})
        go->transform()->Find("Arc")->gameObject()->GetComponent<e::Renderer>()->SetSharedMaterial(
            std::make_shared<e::Material>("Particles/Additive"));
    // Each copy was given a material of its own just before. The missing property block on the
    // second copy then shows that it was not written to at all.
    sa->SetColor(2);
    EXPECT_TRUE(Same(entry.CRenderer->ResolvedColor(0, "_TintColor"), Key(GradientType::Highlight, 2)));
    EXPECT_FALSE(b->transform()->Find("Arc")->gameObject()->GetComponent<e::Renderer>()->HasPropertyBlock());

    // The field name is misspelt on purpose. An unknown field makes the whole template fail, and
    // the error names it, so a typing mistake in a prefab does not pass as a default value.
    auto bad = e::GameObjectTemplate::FromText(R"({"name": "Ring", "components": [{"component": "MonoColorScheme",
        "MaterialColorSchemeDatas": [{"matIdx": 1}]}]})", "Bad.prefab", error);
    EXPECT_FALSE(bad);
    EXPECT_NE(error.find("matIdx"), std::string::npos) << error;
}

}  // namespace
