/*
 * Checks that scenery takes its colours from the gradient's keys by index, at once on the first
 * play and by a timed fade later. One action writes the colour into materials directly, the other
 * sends it through property blocks and leaves shared materials untouched. JustDoIt makes the first
 * blend step itself, and the frames that follow carry the fade on, so expected mixes count one
 * step more than the frames run.
 */
#include "track/SceneAction.h"

#include <gtest/gtest.h>

#include "core/Utils.h"
#include "core/UtilsColorSO.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestSupport.h"
#include "track/ModifyColor.h"

namespace e = engine;

namespace {

constexpr float kStep = 1.0f / 60.0f;

e::Color Key(int i) {
    return Utils::ColorTools()->GetGradient(GradientType::Gradient)->colorKeys()[static_cast<size_t>(i)].color;
}
// Alpha is left at 0 because ExpectRGB ignores it; tests compare alpha separately.
e::Color Mix(e::Color a, e::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 0};
}
void ExpectRGB(e::Color got, e::Color want, const char* what = "") {
    EXPECT_NEAR(got.r, want.r, 1e-4f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-4f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-4f) << what;
}

class SceneColorMulMatActionTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = e::GameObject::Create("sky_band");
        action = go->AddComponent<SceneColorMulMatAction>();
        mat = std::make_shared<e::Material>("Particles/Additive");
        mat->SetColor("_TintColor", {0.1f, 0.2f, 0.3f, 0.4f});
        action->materials = {mat};
        action->rendererColoPropertyName = {"_TintColor"};
        action->duration = 0.5f;
        Frames(1);  // plays between frames step by the last frame's time
    }
    e::Color Shown() const { return mat->GetColor("_TintColor"); }
    // Runs frames until the fade has ended (it ends one frame after its last blend).
    void FinishFade() {
        // The limit of 100 frames keeps a fade that never ends from hanging the test; 0.5 seconds
        // need about 30.
        for (int i = 0; i < 100 && action->IsFading(); ++i) Frames(1);
        ASSERT_FALSE(action->IsFading());
    }
    e::GameObject* go = nullptr;
    SceneColorMulMatAction* action = nullptr;
    e::MaterialPtr mat;
};

// A colorIndex of -1 means nothing has been played, so the colour is set at once whatever isInit
// says. The later play blends within the call by 1/60 / 0.5 = 1/30 of the way; 14 more frames make
// 15 steps, which is exactly half.
TEST_F(SceneColorMulMatActionTest, FirstPlaySetsAtOnceAndLaterPlaysFadeOverTheDuration) {
    for (bool isInit : {true, false}) {
        action->colorIndex = -1;
        action->JustDoIt(isInit, 1);
        EXPECT_FALSE(action->IsFading());
        ExpectRGB(Shown(), Key(1));
        EXPECT_FLOAT_EQ(Shown().a, 0.4f);  // the material's alpha is kept
    }
    action->JustDoIt(false, 3);
    EXPECT_EQ(action->colorIndex, 3);
    EXPECT_TRUE(action->IsFading());
    ExpectRGB(Shown(), Mix(Key(1), Key(3), kStep / 0.5f), "first step blends at once");
    Frames(14);
    ExpectRGB(Shown(), Mix(Key(1), Key(3), 15 * kStep / 0.5f), "half way");
    FinishFade();
    ExpectRGB(Shown(), Key(3));
}

// With the same index the colour stays put and alpha rises and falls once. It starts at 6, and the
// peak of 28 half way puts the face alpha f at 50: 6 + 0.5 * (50 - 6) = 28. Step 15 of 30 lands
// exactly on t = 0.5, so the frames do sample the peak.
TEST_F(SceneColorMulMatActionTest, ARepeatedIndexOnlyBumpsTheInitialAlpha) {
    action->useInitAlpha = true;
    action->JustDoIt(true, 2);
    EXPECT_FLOAT_EQ(Shown().a, 6 / 255.0f);
    action->JustDoIt(false, 2);
    float peak = 0;
    while (action->IsFading()) {
        ExpectRGB(Shown(), Key(2));
        peak = std::max(peak, Shown().a);
        Frames(1);
    }
    // a0 + 2t(1 - t)(f - a0) peaks half way to the face alpha at t = 0.5.
    EXPECT_NEAR(peak, 28 / 255.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Shown().a, 6 / 255.0f);
}

// The second fade starts from key 2, although the first had covered only 6 of its 30 steps; the
// colour jumps there instead of going on from the shown mix.
TEST_F(SceneColorMulMatActionTest, APlayDuringAFadeStartsFromThePreviousTarget) {
    action->JustDoIt(true, 0);
    action->JustDoIt(false, 2);
    Frames(5);
    action->JustDoIt(false, 4);
    ExpectRGB(Shown(), Mix(Key(2), Key(4), kStep / 0.5f));
    FinishFade();
    ExpectRGB(Shown(), Key(4));
}

TEST_F(SceneColorMulMatActionTest, ZeroDurationChangesOnlyTheIndex) {
    action->duration = 0;
    action->JustDoIt(true, 1);
    action->JustDoIt(false, 3);
    Frames(2);
    EXPECT_EQ(action->colorIndex, 3);
    ExpectRGB(Shown(), Key(1));
}

// The custom alpha depends on the index, 101 for 1 and 91 for 3. It is not blended: 4 steps into
// the fade it already has its final value.
TEST_F(SceneColorMulMatActionTest, CustomAlphaWinsOverTheInitialAlpha) {
    action->useInitAlpha = true;
    action->customAlpha = true;
    action->JustDoIt(true, 1);
    EXPECT_FLOAT_EQ(Shown().a, 101 / 255.0f);
    action->JustDoIt(false, 3);
    Frames(3);
    EXPECT_FLOAT_EQ(Shown().a, 91 / 255.0f);
}

TEST_F(SceneColorMulMatActionTest, ABrightnessFactorDarkensAndAnIndexBeyondTheKeysChangesNothing) {
    go->AddComponent<SceneColorMul>();  // mul -1: halves
    action->JustDoIt(true, 6);
    EXPECT_EQ(action->colorIndex, 6);
    ExpectRGB(Shown(), {0.1f, 0.2f, 0.3f, 0});
    // Back to -1, so that the next play counts as a first one and sets its colour at once.
    action->colorIndex = -1;
    action->JustDoIt(true, 2);
    const e::Color k = Key(2);
    ExpectRGB(Shown(), {k.r * 0.5f, k.g * 0.5f, k.b * 0.5f, 0});
    action->JustDoIt(false, 6);
    FinishFade();
    EXPECT_EQ(action->colorIndex, 6);
    ExpectRGB(Shown(), {k.r * 0.5f, k.g * 0.5f, k.b * 0.5f, 0});
}

TEST_F(SceneColorMulMatActionTest, AReusedSceneryFadesFromItsLastColour) {
    action->JustDoIt(true, 1);
    action->JustDoIt(false, 2);
    Frames(3);
    go->SetActive(false);  // back to the pool mid-fade: the fade stops
    Frames(2);
    EXPECT_FALSE(action->IsFading());
    go->SetActive(true);
    // Reuse does not reset colorIndex, so this is not a first play and isInit does not make it
    // one.
    action->JustDoIt(true, 4);  // an initial play after reuse still fades, from the last target
    EXPECT_TRUE(action->IsFading());
    ExpectRGB(Shown(), Mix(Key(2), Key(4), kStep / 0.5f));
}

TEST_F(SceneColorMulMatActionTest, AHiddenActionTakesTheNewColourAtOnce) {
    action->JustDoIt(true, 1);
    go->SetActive(false);  // inside a tunnel, say
    action->JustDoIt(false, 3);
    EXPECT_EQ(action->colorIndex, 3);
    ExpectRGB(Shown(), Key(3));
    EXPECT_TRUE(mLog.Lines(e::LogLevel::Error).empty());
}

class SceneRenderMatActionTest : public testsupport::EngineTest {
protected:
    e::MeshRenderer* MakeRenderer(const char* name) {
        auto* r = e::GameObject::Create(name)->AddComponent<e::MeshRenderer>();
        auto m = std::make_shared<e::Material>("Particles/Additive");
        m->SetColor("_TintColor", {0.5f, 0.5f, 0.5f, 0.3f});
        r->SetSharedMaterials({m, m});
        return r;
    }
};

TEST_F(SceneRenderMatActionTest, ColoursGoOnlyThroughPropertyBlocks) {
    auto* a = MakeRenderer("a");
    auto* b = MakeRenderer("b");
    auto* c = MakeRenderer("c");
    auto* action = e::GameObject::Create("actions")->AddComponent<SceneRenderMatAction>();
    action->duration = 0.25f;
    action->renderers = {a, b, c};
    // The list is shorter than the renderers on purpose: only a names its slot.
    action->renderersMatIndex = {1};  // b and c fall back to slot 0
    action->rendererColoPropertyName = {"_TintColor", "_TintColor"};  // c has no name: left alone
    const int liveMaterials = e::Material::liveCount();

    // A first play again sets at once, even with isInit false.
    action->JustDoIt(false, 2);
    ASSERT_NE(SceneRenderMatAction::SharedBlock(), nullptr);
    EXPECT_EQ(a->ResolvedSource(1, "_TintColor"), e::Renderer::PropertySource::SlotBlock);
    EXPECT_EQ(b->ResolvedSource(0, "_TintColor"), e::Renderer::PropertySource::SlotBlock);
    EXPECT_FALSE(c->HasPropertyBlock());
    ExpectRGB(a->ResolvedColor(1, "_TintColor"), Key(2));
    EXPECT_FLOAT_EQ(a->ResolvedColor(1, "_TintColor").a, 0.3f);

    action->JustDoIt(false, 0);
    for (int i = 0; i < 30; ++i) Frames(1);
    ExpectRGB(a->ResolvedColor(1, "_TintColor"), Key(0));
    ExpectRGB(b->ResolvedColor(0, "_TintColor"), Key(0));
    EXPECT_FLOAT_EQ(b->ResolvedColor(0, "_TintColor").a, 0.3f);
    // Both slots of a renderer share one material, which must keep its grey and its alpha. The
    // unchanged live count shows that no copy of a material was made either.
    for (auto* r : {a, b, c}) {
        EXPECT_EQ(r->sharedMaterials()[0]->GetColor("_TintColor").a, 0.3f);
        ExpectRGB(r->sharedMaterials()[0]->GetColor("_TintColor"), {0.5f, 0.5f, 0.5f, 0});
    }
    EXPECT_EQ(e::Material::liveCount(), liveMaterials);
}

}  // namespace
