#include <gtest/gtest.h>

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestSupport.h"

namespace e = engine;
using engine::Color;
using engine::GameObject;
using Source = engine::Renderer::PropertySource;

namespace {

e::MaterialPtr Tinted(Color c) {
    auto m = std::make_shared<e::Material>("Particles/Additive");
    m->SetColor("_TintColor", c);
    return m;
}

}  // namespace

class MaterialPropertyBlock : public testsupport::EngineTest {};

TEST_F(MaterialPropertyBlock, SlotBlockThenRendererBlockThenMaterial) {
    const Color material = Color::red(), renderer = Color::green(), slot = Color::blue();
    struct Case {
        bool rendererBlock;
        bool slotBlock;
        Color want;
        Source from;
    };
    const Case cases[] = {
        {false, false, material, Source::Material},
        {true, false, renderer, Source::RendererBlock},
        {false, true, slot, Source::SlotBlock},
        {true, true, slot, Source::SlotBlock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "renderer block " << c.rendererBlock << ", slot block " << c.slotBlock);
        auto* r = GameObject::Create("ring")->AddComponent<e::MeshRenderer>();
        r->SetSharedMaterials({Tinted(material), Tinted(material)});
        e::MaterialPropertyBlock b;
        if (c.rendererBlock) {
            b.SetColor("_TintColor", renderer);
            r->SetPropertyBlock(b);
        }
        if (c.slotBlock) {
            b.Clear();
            b.SetColor("_TintColor", slot);
            r->SetPropertyBlock(b, 1);
        }
        EXPECT_EQ(r->ResolvedColor(1, "_TintColor"), c.want);
        EXPECT_EQ(r->ResolvedSource(1, "_TintColor"), c.from);
        // Slot 0 never sees slot 1's block.
        EXPECT_EQ(r->ResolvedColor(0, "_TintColor"), c.rendererBlock ? renderer : material);
        // A property the blocks do not hold comes from the material (here its shader's default).
        EXPECT_FLOAT_EQ(r->ResolvedFloat(1, "_InvFade"), 1.0f);
        EXPECT_EQ(r->sharedMaterials()[1]->GetColor("_TintColor"), material);
    }

    // A slot block of another kind under the same name leaves the renderer block's colour in force.
    auto* r = GameObject::Create("mixed")->AddComponent<e::MeshRenderer>();
    r->SetSharedMaterial(Tinted(material));
    e::MaterialPropertyBlock b;
    b.SetColor("_TintColor", renderer);
    r->SetPropertyBlock(b);
    b.Clear();
    b.SetFloat("_TintColor", 3);
    r->SetPropertyBlock(b, 0);
    EXPECT_EQ(r->ResolvedColor(0, "_TintColor"), renderer);
}

TEST_F(MaterialPropertyBlock, RecolouringThroughOneSharedBlockMakesNoMaterial) {
    auto shared = Tinted(Color(1, 1, 1, 0.25f));
    std::vector<e::MeshRenderer*> rings;
    for (int i = 0; i < 20; ++i) {
        auto* r = GameObject::Create("ring")->AddComponent<e::MeshRenderer>();
        r->SetSharedMaterials({shared, shared});
        rings.push_back(r);
    }
    // Each ring keeps its own renderer-wide value, which the shared block must not carry from ring to ring.
    e::MaterialPropertyBlock setup;
    for (size_t i = 0; i < rings.size(); ++i) {
        setup.Clear();
        setup.SetFloat("_InvFade", static_cast<float>(i));
        rings[i]->SetPropertyBlock(setup);
    }
    const int before = e::Material::liveCount();
    static e::MaterialPropertyBlock block;  // shared by every caller, as the colour processes do
    for (int frame = 0; frame < 10; ++frame) {
        for (size_t i = 0; i < rings.size(); ++i) {
            rings[i]->GetPropertyBlock(block);
            Color keep = block.GetColor("_TintColor");
            block.SetColor("_TintColor", Color(0, static_cast<float>(frame) / 10.0f, 1, keep.a));
            rings[i]->SetPropertyBlock(block, 1);
        }
    }
    EXPECT_EQ(e::Material::liveCount(), before);
    for (size_t i = 0; i < rings.size(); ++i) {
        EXPECT_EQ(rings[i]->ResolvedColor(1, "_TintColor"), Color(0, 0.9f, 1, 0)) << i;
        EXPECT_FLOAT_EQ(rings[i]->ResolvedFloat(1, "_InvFade"), static_cast<float>(i));  // its own, not a neighbour's
        EXPECT_EQ(rings[i]->ResolvedColor(0, "_TintColor"), Color(1, 1, 1, 0.25f));
    }
    EXPECT_EQ(shared->GetColor("_TintColor"), Color(1, 1, 1, 0.25f));
    // Asking for own materials does make them.
    rings[0]->materials();
    EXPECT_EQ(e::Material::liveCount(), before + 2);
}

TEST_F(MaterialPropertyBlock, ABlockForASlotPastTheMaterialsChangesNothing) {
    auto* r = GameObject::Create("two")->AddComponent<e::MeshRenderer>();
    r->SetSharedMaterials({Tinted(Color::red()), Tinted(Color::green())});
    e::MaterialPropertyBlock b;
    b.SetColor("_TintColor", Color::blue());
    r->SetPropertyBlock(b, 3);
    r->SetPropertyBlock(b, -1);
    EXPECT_FALSE(r->HasPropertyBlock());
    EXPECT_EQ(r->ResolvedColor(0, "_TintColor"), Color::red());
    EXPECT_EQ(r->ResolvedColor(1, "_TintColor"), Color::green());
    EXPECT_EQ(r->ResolvedColor(3, "_TintColor"), Color::white());  // no material there: the plain default
    EXPECT_EQ(mLog.Count("property block for material slot 3 ignored; it has 2 materials"), 1);

    // Reading a slot's block gives only what was set for that slot; an empty block removes it.
    r->SetPropertyBlock(b, 1);
    e::MaterialPropertyBlock out;
    out.SetFloat("_Stale", 1);
    r->GetPropertyBlock(out, 0);
    EXPECT_TRUE(out.isEmpty());
    r->GetPropertyBlock(out, 1);
    EXPECT_EQ(out.GetColor("_TintColor"), Color::blue());
    r->SetPropertyBlock(e::MaterialPropertyBlock{}, 1);
    EXPECT_FALSE(r->HasPropertyBlock());
    EXPECT_EQ(r->ResolvedColor(1, "_TintColor"), Color::green());
}
