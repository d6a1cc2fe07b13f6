/*
 * Drives the colour modifiers by index and reads back what reaches materials, trails, particle
 * systems and renderers. Expected colours come from the same shared gradients the components use,
 * through Key(), so the tests hold no colour table of their own. The first fixture builds a
 * gradient modifier whose target lists a test fills before it calls SetColor(). The second builds
 * a wipe on a material the fixture keeps, because a wipe moves on with the frames and has to be
 * read between them.
 */
#include "track/ModifyColor.h"

#include <gtest/gtest.h>

#include "core/Utils.h"
#include "core/UtilsColorSO.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestSupport.h"

namespace e = engine;

namespace {

// The index is not checked: a negative one would turn into a huge size_t, so callers pass only
// indexes the gradient has.
e::Color Key(GradientType t, int i) {
    return Utils::ColorTools()->GetGradient(t)->colorKeys()[static_cast<size_t>(i)].color;
}
// Compares exactly and leaves alpha out, since a modifier may take alpha from somewhere other than
// the colour key.
bool SameRGB(e::Color a, e::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

class ModifyColorrrrrTest : public testsupport::EngineTest {
protected:
    ModifyColorrrrr* Make() {
        // The object's name matters: the test of missing particle systems looks for "speedline" in
        // the log.
        auto* m = e::GameObject::Create("speedline")->AddComponent<ModifyColorrrrr>();
        m->gradientType = GradientType::Gradient;
        return m;
    }
};

TEST_F(ModifyColorrrrrTest, AlphaComesFromTheKeyTheCustomAlphaOrTheFirstAlphaKey) {
    auto* m = Make();
    auto mat = std::make_shared<e::Material>("Particles/Additive");
    m->materials = {mat};
    m->rendererColoPropertyName = {"_TintColor"};
    const float firstAlpha = Utils::ColorTools()->gradient.alphaKeys().front().alpha;
    // ModifyAlpha wins over useCustomAlpha: with both set the gradient's first alpha key is used.
    // The test sets no custom value, so 6/255 (about 0.024) is what the component starts with.
    struct Case {
        bool custom, modifyAlpha;
        float expected;
    } cases[] = {{false, false, Key(GradientType::Gradient, 1).a}, {true, false, 6 / 255.0f},
                 {true, true, firstAlpha}, {false, true, firstAlpha}};
    // The cases share one component and one material, so a call has to replace the alpha that the
    // case before it left.
    for (const auto& c : cases) {
        m->useCustomAlpha = c.custom;
        m->ModifyAlpha = c.modifyAlpha;
        m->SetColor(1);
        const e::Color got = mat->GetColor("_TintColor");
        EXPECT_TRUE(SameRGB(got, Key(GradientType::Gradient, 1)));
        EXPECT_FLOAT_EQ(got.a, c.expected) << c.custom << c.modifyAlpha;
    }
}

TEST_F(ModifyColorrrrrTest, TexturesFallBackToMainTexAndColourMaterialsNeedAnEntry) {
    auto* m = Make();
    auto a = std::make_shared<e::Material>("Particles/Additive");
    auto b = std::make_shared<e::Material>("Particles/Additive");
    m->materials = {a, b};
    m->rendererColoPropertyName = {"_TintColor", "_TintColor"};
    m->rendererTexturePropertyName = {"_Mask"};  // shorter than the materials
    // Three textures against two colour materials: index 2 picks a texture but lies past the end
    // of colorMaterials, while index 1 is valid in both lists.
    m->textures = {std::make_shared<e::Texture2D>(1, 1), std::make_shared<e::Texture2D>(1, 1),
                   std::make_shared<e::Texture2D>(1, 1)};
    auto* target = e::GameObject::Create("body")->AddComponent<e::MeshRenderer>();
    auto original = std::make_shared<e::Material>("Standard");
    target->SetSharedMaterial(original);
    m->colorRender = target;
    m->colorMaterials = {std::make_shared<e::Material>("Standard"), std::make_shared<e::Material>("Standard")};

    m->SetColor(2);
    // Material 0 has the name "_Mask"; material 1 is past the end of the one-name list and so gets
    // its texture under "_MainTex".
    EXPECT_EQ(a->GetTexture("_Mask"), m->textures[2]);
    EXPECT_EQ(b->GetTexture("_MainTex"), m->textures[2]);
    EXPECT_EQ(target->sharedMaterial(), original);  // two colour materials, index 2
    m->SetColor(1);
    EXPECT_EQ(target->sharedMaterial(), m->colorMaterials[1]);
}

TEST_F(ModifyColorrrrrTest, TrailsFadeOutAndMissingParticleSystemsAreLoggedByName) {
    auto* m = Make();
    auto* trail = e::GameObject::Create("trail")->AddComponent<e::TrailRenderer>();
    auto* ps = e::GameObject::Create("fx")->AddComponent<e::ParticleSystem>();
    m->trailRenderers = {trail};
    // A null entry must be logged and not followed; the live one before it still gets its colour.
    m->particleSystems = {ps, nullptr};
    m->SetColor(3);
    const e::Color k = Key(GradientType::Gradient, 3);
    EXPECT_TRUE(SameRGB(trail->startColor(), k));
    EXPECT_TRUE(SameRGB(trail->endColor(), k));
    // The tail keeps the key's RGB and loses only its alpha, so the trail fades without changing
    // hue.
    EXPECT_EQ(trail->endColor().a, 0);
    EXPECT_TRUE(SameRGB(ps->main.startColor, k));
    EXPECT_TRUE(mLog.Contains("Modifycolor Is Null Parent Name is speedline"));
}

TEST_F(ModifyColorrrrrTest, NonSharedRenderersGetTheirOwnInstanceOnce) {
    auto* m = Make();
    auto shared = std::make_shared<e::Material>("Particles/Additive");
    auto* r1 = e::GameObject::Create("a")->AddComponent<e::MeshRenderer>();
    auto* r2 = e::GameObject::Create("b")->AddComponent<e::MeshRenderer>();
    r1->SetSharedMaterial(shared);
    r2->SetSharedMaterial(shared);
    m->notShareMaterials = {r1};
    m->notShareMaterialsPropertyName = {"_TintColor"};
    m->SetColor(0);
    // Counted after the first SetColor(), which is the call that gives r1 its own material. The
    // five calls that follow must reuse that instance; one made per call would raise the count by
    // five.
    const int live = e::Material::liveCount();
    for (int i = 0; i < 5; ++i) m->SetColor(i);
    EXPECT_EQ(e::Material::liveCount(), live);
    EXPECT_TRUE(SameRGB(r1->sharedMaterial()->GetColor("_TintColor"), Key(GradientType::Gradient, 4)));
    // r2 still holds the very same shared material, and the check below shows that r1's last
    // colour did not leak into it.
    EXPECT_EQ(r2->sharedMaterial(), shared);
    EXPECT_FALSE(SameRGB(shared->GetColor("_TintColor"), Key(GradientType::Gradient, 4)));
}

// Every modifier leaves an index outside its colours alone (the gradient modifier still stores it).
TEST_F(ModifyColorrrrrTest, OutOfRangeIndexesChangeNothing) {
    auto* m = Make();
    auto* m2 = e::GameObject::Create("check_effect")->AddComponent<ModifyColorrrrr2>();
    auto mat = std::make_shared<e::Material>("Particles/Additive");
    auto mat2 = std::make_shared<e::Material>("Particles/Additive");
    m->materials = {mat};
    m->rendererColoPropertyName = {"_TintColor"};
    m2->materials = {mat2};
    m2->rendererColoPropertyName = {"_TintColor"};
    // Five colours make 0 to 4 valid, so the loop tries one index below the range, the first one
    // past it and one further out.
    m2->colorLst = {e::Color::red(), e::Color::green(), e::Color::blue(), e::Color::white(), e::Color::gray()};
    // Both start from index 0, so there is a known colour that the ignored calls must leave in
    // place.
    m->SetColor(0);
    m2->SetColor(0);
    for (int i : {-1, 5, 7}) {
        m->SetColor(i);
        m2->SetColor(i);
        EXPECT_EQ(m->curIndex, i);
        EXPECT_TRUE(SameRGB(mat->GetColor("_TintColor"), Key(GradientType::Gradient, 0))) << i;
        EXPECT_TRUE(SameRGB(mat2->GetColor("_TintColor"), e::Color::red())) << i;
    }
    // A valid index still works after the ignored ones.
    m2->SetColor(2);
    EXPECT_TRUE(SameRGB(mat2->GetColor("_TintColor"), e::Color::blue()));
}

class ModifyUVColorTest : public testsupport::EngineTest {
protected:
    // Replaces mat, so Shown(), Incoming() and Wipe() read the material of the latest Make(). They
    // read it through the pointer given to the renderer, which means the component has to write to
    // that material and not to a copy. With a range of 0 to 1, Wipe() is the finished fraction of
    // a wipe.
    ModifyUVColor* Make(const char* shader = ModifyUVColor::kShader) {
        auto* go = e::GameObject::Create("ModifyUVColor");
        auto* r = go->AddComponent<e::MeshRenderer>();
        mat = std::make_shared<e::Material>(shader);
        r->SetSharedMaterial(mat);
        auto* m = go->AddComponent<ModifyUVColor>();
        m->gradientType = GradientType::Scene;
        m->startValue = 0;
        m->endValue = 1;
        return m;
    }
    e::Color Shown() const { return mat->GetColor("_Color0"); }
    e::Color Incoming() const { return mat->GetColor("_Color1"); }
    float Wipe() const { return mat->GetFloat("_UVYValue"); }
    e::MaterialPtr mat;
};

TEST_F(ModifyUVColorTest, ImmediateChangeSetsBothColoursAndTheEnd) {
    auto* m = Make();
    // A negative second argument skips the wipe: both colours take the key and the wipe value
    // jumps to endValue.
    m->ModifyColor(2, -1);
    EXPECT_TRUE(SameRGB(Shown(), Key(GradientType::Scene, 2)));
    EXPECT_TRUE(SameRGB(Incoming(), Key(GradientType::Scene, 2)));
    EXPECT_EQ(Wipe(), 1);
    for (int i : {-1, 5, 7}) {
        m->ModifyColor(i, -1);
        EXPECT_TRUE(SameRGB(Shown(), Key(GradientType::Scene, 2))) << i;
    }
}

TEST_F(ModifyUVColorTest, WipesStepOncePerFrameAndCommitOnTheFrameAfter) {
    auto* m = Make();
    m->ModifyColor(0, -1);
    m->ModifyColor(1, 1);  // one step: moved now, committed next frame
    EXPECT_TRUE(SameRGB(Incoming(), Key(GradientType::Scene, 1)));
    EXPECT_TRUE(SameRGB(Shown(), Key(GradientType::Scene, 0)));
    EXPECT_FLOAT_EQ(Wipe(), 1);
    Frames(1);
    EXPECT_TRUE(SameRGB(Shown(), Key(GradientType::Scene, 1)));

    m->times = 0;
    m->ModifyColor(3, 0);  // no steps: committed at once
    EXPECT_TRUE(SameRGB(Shown(), Key(GradientType::Scene, 3)));

    // Two wipes in a row both run; the later one commits last and decides the shown colour.
    m->ModifyColor(4, 4);
    Frames(1);
    m->ModifyColor(2, 2);
    // The first step is taken inside the call, so a two-step wipe already stands at 1/2 before a
    // frame has run.
    EXPECT_FLOAT_EQ(Wipe(), 0.5f);
    // Counted from the four-step call, this reaches frame 3, where the two-step wipe has committed
    // key 2. By frame 5 the longer wipe has put key 4 over it.
    Frames(2);
    EXPECT_TRUE(SameRGB(Shown(), Key(GradientType::Scene, 2)));
    Frames(2);
    EXPECT_TRUE(SameRGB(Shown(), Key(GradientType::Scene, 4)));
}

TEST_F(ModifyUVColorTest, OtherShadersAreLeftAloneAndSceneColorMulDarkens) {
    auto* other = Make("Particles/Additive");
    const e::Color before = mat->GetColor("_Color0");
    other->ModifyColor(1, -1);
    EXPECT_TRUE(SameRGB(mat->GetColor("_Color0"), before));

    // Replaces mat, so the check on the other shader has to come before this.
    auto* m = Make();
    auto* mul = m->gameObject()->AddComponent<SceneColorMul>();
    m->ModifyColor(1, -1);
    const e::Color k = Key(GradientType::Scene, 1);
    // The test has not set mul yet, so 0.5 is its starting value. It scales RGB only: the next
    // check passes alpha 0.3 and gets 0.3 back.
    EXPECT_TRUE(SameRGB(Shown(), {k.r * 0.5f, k.g * 0.5f, k.b * 0.5f}));
    EXPECT_EQ(mul->GetMulColor({0.8f, 0.4f, 0.2f, 0.3f}).a, 0.3f);
    mul->mul = 2;
    EXPECT_TRUE(SameRGB(mul->GetMulColor({0.25f, 0.5f, 0.125f}), {0.5f, 1, 0.25f}));
}

#if RINGBEAT_EDITOR
TEST_F(ModifyUVColorTest, DeveloperKeySetsARandomColourAtOnce) {
    auto* m = Make();
    // Starts on key 4 because the random pick is checked against keys 0 to 3, so an unchanged
    // colour does not count as a pick.
    m->ModifyColor(4, -1);
    // Static, so that the lambda can read it without a capture.
    static bool pressed = false;
    ModifyUVColor::debugKeyPressed = [] { return pressed; };
    Frames(2);
    EXPECT_TRUE(SameRGB(Shown(), Key(GradientType::Scene, 4)));
    pressed = true;
    Frames(1);
    pressed = false;
    // The hook belongs to the class and not to one component, so a replacement left here would
    // carry over into later tests.
    ModifyUVColor::debugKeyPressed = &ModifyUVColor::KeyboardS;
    bool inRange = false;
    for (int i = 0; i < 4; ++i) inRange = inRange || SameRGB(Shown(), Key(GradientType::Scene, i));
    EXPECT_TRUE(inRange);
    // The game's hook reads S on the keyboard.
    m->ModifyColor(4, -1);
    Frames(2);
    EXPECT_TRUE(SameRGB(Shown(), Key(GradientType::Scene, 4)));
    engine::Input::FeedKey(engine::KeyCode::S, true);
    Frames(1);
    // Released after one frame, so the key does not stay down for whatever runs next.
    engine::Input::FeedKey(engine::KeyCode::S, false);
    inRange = false;
    for (int i = 0; i < 4; ++i) inRange = inRange || SameRGB(Shown(), Key(GradientType::Scene, i));
    EXPECT_TRUE(inRange);
}
#endif

}  // namespace
