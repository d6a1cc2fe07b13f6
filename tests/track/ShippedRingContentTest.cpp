// The shipped ring content loads and fits what the rings do with it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TrackFixture.h"
#include "core/Tools.h"
#include "core/UtilsColorSO.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "track/ColorIndex.h"
#include "track/ColorScheme.h"
#include "track/ModifyColor.h"
#include "track/TrackColorComponents.h"

namespace e = engine;

namespace {

class ShippedRingContentTest : public trackfakes::TrackTest {
protected:
    void SetUp() override {
        TrackTest::SetUp();
        // Registered before a test makes copies of the templates, on which the tests then look for
        // the colour components.
        TrackColorComponents::Register();
    }
};

// Compares the texture with the gradient the game colours by, so a change to either one alone is
// noticed. Index 0 is sampled at v = 0.9 and index 4 at v = 0.1, the middle of each row.
TEST_F(ShippedRingContentTest, RingTextureRowsAreThePlayColoursWithFadedEnds) {
    auto texture = e::Resources::Load<e::Texture2D>("Textures/ring_arc");
    ASSERT_NE(texture, nullptr);
    const auto& keys = Utils::ColorTools()->gradient.colorKeys();
    // Both the key lookup and the row formula below depend on there being exactly five colours.
    ASSERT_EQ(keys.size(), 5u);
    const int w = texture->width();
    const int h = texture->height();
    for (int index = 0; index < 5; ++index) {
        // The arcs sample v = 0.1 + (4 - index) x 0.2 for colour index `index`; v runs from the bottom row.
        const int y = static_cast<int>((0.1f + static_cast<float>(4 - index) * 0.2f) * static_cast<float>(h));
        // The middle column is the body of the arc. The first and last columns belong to the end
        // caps, where alpha has to be close to zero.
        const e::Color body = texture->GetPixel(w / 2, y);
        const e::Color key = keys[static_cast<std::size_t>(index)].color;
        EXPECT_NEAR(body.r, key.r, 0.01f) << index;
        EXPECT_NEAR(body.g, key.g, 0.01f) << index;
        EXPECT_NEAR(body.b, key.b, 0.01f) << index;
        EXPECT_NEAR(body.a, 1.0f, 0.01f) << index;
        EXPECT_LT(texture->GetPixel(0, y).a, 0.1f) << "the end caps fade out";
        EXPECT_LT(texture->GetPixel(w - 1, y).a, 0.1f);
    }
}

TEST_F(ShippedRingContentTest, MarkersEffectsAndMaterialsLoad) {
    ItemManager* m = items();
    for (const auto* t : {&m->PerfectPoint, &m->PerfectPoint_03, &m->PerfectPoint_07, &m->TutorialArrow}) {
        ASSERT_NE(*t, nullptr);
        e::GameObject* copy = e::Object::Instantiate(*t);
        // GetComponent looks on the copy's root, so the scheme has to sit there and not on a
        // child.
        EXPECT_NE(copy->GetComponent<MonoColorScheme>(), nullptr) << copy->name();
    }
    for (const auto* t : {&m->Check1, &m->Check2, &m->Check3}) {
        ASSERT_NE(*t, nullptr);
        e::GameObject* copy = e::Object::Instantiate(*t);
        EXPECT_NE(copy->GetComponent<e::ParticleSystem>(), nullptr);
        // Passing true counts inactive children as well, so a modifier on a part that starts
        // switched off is included in the two.
        EXPECT_EQ(copy->GetComponentsInChildren<ModifyColorrrrr2>(true).size(), 2u) << copy->name();
    }
    // The name comes from the manager, so the check follows whichever template it would use for a
    // colour ring.
    const std::string colourRing = m->TemplateName(ItemType::ColorRing);
    EXPECT_NE(e::Resources::Load<e::GameObjectTemplate>("SceneObj/" + colourRing), nullptr) << colourRing;
    for (const char* name : {"texture1", "texture2", "texture3", "texture4", "texture5", "line_di", "line_bian",
                             "line_jiantou", "line_jiantou2"}) {
        auto material = e::Resources::Load<e::Material>(std::string("Materials/") + name);
        ASSERT_NE(material, nullptr) << name;
        EXPECT_NE(material->GetTexture("_MainTex"), nullptr) << name;
    }
    // Read after the loads above, which would have logged the warnings. The opening quote ties
    // each text to the start of a quoted path, so "Effect/SE_" matches any path that begins that
    // way.
    for (const char* path : {"Lines/PerfectPoint", "Lines/Perfect_Classic", "SceneObj/TutorialArrow2", "Effect/SE_"})
        EXPECT_FALSE(mLog.Contains(e::LogLevel::Warning, std::string("\"") + path)) << path;
    EXPECT_FALSE(mLog.Contains(e::LogLevel::Error, "Materials/"));
}

TEST_F(ShippedRingContentTest, ColourRingIsAHoopAcrossTheRunnersPathInTheRingsColour) {
    auto tpl = e::Resources::Load<e::GameObjectTemplate>("SceneObj/ColorRing_Classic");
    ASSERT_NE(tpl, nullptr);
    e::GameObject* ring = e::Object::Instantiate(tpl);
    e::Transform* hoop = ring->transform()->Find("Ring");
    ASSERT_NE(hoop, nullptr);
    const auto* filter = hoop->gameObject()->GetComponent<e::MeshFilter>();
    ASSERT_TRUE(filter && filter->sharedMesh() && filter->sharedMesh()->vertexCount() > 0);
    // The runner runs at radius 1.375: it passes through the band, and the open middle shows the track ahead.
    float inner = 1e9f, outer = 0;
    // Distances are taken in the mesh's own x and y, from the hoop's axis. The large starting
    // value of inner makes the first vertex replace it.
    for (const e::Vector3& v : filter->sharedMesh()->vertices()) {
        inner = std::min(inner, std::hypot(v.x, v.y));
        outer = std::max(outer, std::hypot(v.x, v.y));
    }
    EXPECT_GT(inner, 0.8f);
    EXPECT_LT(inner, 1.375f);
    EXPECT_GT(outer, 1.375f);
    EXPECT_LT(filter->sharedMesh()->bounds().size().z, 0.05f) << "a flat hoop across the track";

    // Follows a colour from the scheme to the renderer: index 2 is set on the scheme, then the
    // renderer's resolved "_Color" must equal key 2 of the shared gradient exactly.
    auto* scheme = ring->GetComponentInChildren<MonoColorScheme>(true);
    ASSERT_NE(scheme, nullptr);
    scheme->SetColor(2);
    const auto want = ColorIndex::KeyColor(ColorIndex::SharedGradient(GradientType::Gradient), 2);
    // KeyColor returns an optional, so it is checked before it is dereferenced below.
    ASSERT_TRUE(want.has_value());
    EXPECT_EQ(hoop->gameObject()->GetComponent<e::MeshRenderer>()->ResolvedColor(0, "_Color"), *want)
        << "the scheme colours the hoop's own renderer";
}

// The hold line reaches into its effect by name and position: a "Rotate" child with a particle
// system, and a first child under that. Renaming or reordering those parts in the template breaks
// the line, even though the template still loads.
TEST_F(ShippedRingContentTest, HoldLineEffectsFitWhatTheLinesDoWithThem) {
    ASSERT_NE(items()->LineEffect, nullptr);
    e::GameObject* effect = e::Object::Instantiate(items()->LineEffect);
    EXPECT_NE(effect->GetComponent<MonoColorScheme>(), nullptr);
    e::Transform* rotate = effect->transform()->Find("Rotate");
    ASSERT_NE(rotate, nullptr);
    EXPECT_NE(rotate->gameObject()->GetComponent<e::ParticleSystem>(), nullptr) << "the line sets its start size";
    EXPECT_GE(rotate->childCount(), 1) << "the first child is switched off while held";
    const auto& keys = Utils::ColorTools()->gradient.colorKeys();
    const auto modifiers = effect->GetComponentsInChildren<ModifyColorrrrr2>(true);
    ASSERT_FALSE(modifiers.empty());
    for (const ModifyColorrrrr2* modifier : modifiers) {
        // Each modifier keeps its own colour list, so it has to match the gradient in length and
        // order. The length is asserted first because the loop indexes both lists by the
        // gradient's size.
        ASSERT_EQ(modifier->colorLst.size(), keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(modifier->colorLst[i], keys[i].color);
    }

    e::GameObject* speedLine = Tools::InstantiateRes("Effect/Eff_speedline");
    ASSERT_NE(speedLine, nullptr);
    auto* modifier = speedLine->GetComponent<ModifyColorrrrr>();
    ASSERT_NE(modifier, nullptr);
    // The modifier has to read the same gradient as keys, otherwise index 3 below would pick a
    // colour from another one.
    EXPECT_EQ(modifier->gradientType, GradientType::Gradient);
    auto* particles = speedLine->GetComponent<e::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    // The particles' start colour is read after the call, which shows that the modifier writes to
    // the particle system on its own object.
    modifier->SetColor(3);
    EXPECT_NEAR(particles->main.startColor.b, keys[3].color.b, 0.01f) << "recoloured to the play colour";
    for (const char* path : {"Lines/LineEffect", "Effect/Eff_speedline", "Materials/Lines/"})
        EXPECT_FALSE(mLog.Contains(e::LogLevel::Warning, path)) << path;
    EXPECT_FALSE(mLog.Contains(e::LogLevel::Error, "Materials/Lines/"));
}

}  // namespace
