// An unchanged frame rests: the window draws it once and not again until something it shows changes. Each
// change below must bring one new picture (read from the frame buffer as it was drawn, without forcing a
// draw); no change must bring none.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "SdlBackendFixture.h"
#include "engine/backend/GlRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"

using namespace engine;
using sdlbackendtest::kHeight;
using sdlbackendtest::kWidth;
using sdlbackendtest::SdlBackendTest;

namespace {

// The scene every case changes: a camera, a textured quad, a fogged one, a canvas with an image and a text line.
struct Scene {
    // The pointers are not owned; they belong to the scene of the current launch, so each case
    // builds a new Scene after Relaunch.
    Camera* camera = nullptr;
    MeshRenderer* quad = nullptr;
    std::shared_ptr<Texture2D> texture;
    Image* image = nullptr;
    Text* text = nullptr;
};

struct ChangeCase {
    const char* name;
    std::function<void(Scene&)> change;
};

class RestingFrame : public SdlBackendTest {
protected:
    // Called after Open, in a freshly opened window. It keeps only the objects that the cases
    // change.
    Scene Build() {
        Scene s;
        s.camera = MakeCamera();
        s.quad = MakeQuad("Sprites/Default", {0, 0, 3}, 1.5f);
        s.texture = Texture2D::Create(2, 2);
        // White leaves the material's colour as it is, and one black pixel is enough to alter the
        // picture.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) s.texture->SetPixel(x, y, Color::white());
        s.quad->sharedMaterial()->SetMainTexture(s.texture);
        MakeQuad("Unlit/Texture", {0, -1.2f, 3}, 0.8f);  // fogged
        Canvas* canvas = MakeCanvas(0);
        s.image = MakeImage(canvas, {2, 2, 12, 12}, Color::green());
        auto* go = GameObject::CreateUI("label", canvas->transform());
        go->rectTransform()->SetAnchoredPosition({0, 20});
        go->rectTransform()->SetSizeDelta({kWidth, 20});
        s.text = go->AddComponent<Text>();
        s.text->SetText("ab");
        s.text->SetFontSize(14);
        return s;
    }
    // One frame; whether it drew.
    bool Frame() {
        // The counter rises only when a frame is really drawn, so comparing it around RunFrame
        // tells a drawn frame from a rested one.
        const auto before = backend.renderer().framesDrawn();
        backend.RunFrame();
        return backend.renderer().framesDrawn() > before;
    }
    std::vector<Color32> Picture() { return backend.renderer().ReadFrame()->GetPixels32(); }
};

TEST_F(RestingFrame, AnUnchangedSceneIsDrawnOnceAndEachChangeIsDrawnAgain) {
    // Each case runs on its own new scene, so their order does not matter and one change cannot
    // hide another.
    const std::vector<ChangeCase> cases{
        {"the quad moves", [](Scene& s) { s.quad->transform()->SetPosition({0.4f, 0, 3}); }},
        {"the quad's material colour", [](Scene& s) { s.quad->sharedMaterial()->SetColor(Color::red()); }},
        {"a property block's colour",
         [](Scene& s) {
             // The block overrides the colour for this renderer and leaves the shared material
             // untouched, so watching the material alone would miss it.
             MaterialPropertyBlock block;
             block.SetColor("_Color", Color::blue());
             s.quad->SetPropertyBlock(block);
         }},
        {"the texture's pixels", [](Scene& s) { s.texture->SetPixel(0, 0, Color::black()); }},
        {"the mesh's vertices",
         [](Scene& s) {
             auto mesh = s.quad->gameObject()->GetComponent<MeshFilter>()->sharedMesh();
             // This is a copy: the mesh changes only when SetVertices hands the halved points
             // back.
             auto v = mesh->vertices();
             for (auto& p : v) p = p * 0.5f;
             mesh->SetVertices(v);
         }},
        {"the quad is disabled", [](Scene& s) { s.quad->SetEnabled(false); }},
        {"the camera's background", [](Scene& s) { s.camera->SetBackgroundColor(Color::black()); }},
        {"the camera turns", [](Scene& s) { s.camera->transform()->SetEulerAngles({0, 10, 0}); }},
        {"the image's colour", [](Scene& s) { s.image->SetColor(Color::white()); }},
        {"the image moves", [](Scene& s) { s.image->rectTransform()->SetAnchoredPosition({20, 30}); }},
        {"the text", [](Scene& s) { s.text->SetText("ab!"); }},
        {"the fog", [](Scene&) {
             // Fog belongs to the current render settings and not to an object in the scene, so
             // this change reaches the picture without touching any component.
             auto& rs = RenderSettings::current();
             rs.fog = true;
             rs.fogMode = FogMode::Linear;
             rs.fogColor = Color::black();
             rs.fogStartDistance = 0;
             rs.fogEndDistance = 4;
         }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        Open();
        Scene scene = Build();
        EXPECT_TRUE(Frame()) << "the first frame draws";
        backend.RunFrame();  // layout settles
        // Several frames in a row, so that a redraw on every second or third frame is caught too.
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(Frame()) << "unchanged frame " << i << " drew";
        // Kept from before the change, so that the later comparison can tell new pixels from old
        // ones.
        const auto before = Picture();
        c.change(scene);
        EXPECT_TRUE(Frame()) << "the change was not drawn";
        // The draw count alone is not enough: a frame drawn with stale data, such as the old
        // texture, would raise it and still show the old picture.
        EXPECT_TRUE(Picture() != before) << "the picture did not change";
        // One further frame may draw while the change settles; the one after it has to rest.
        backend.RunFrame();
        EXPECT_FALSE(Frame()) << "the changed scene went on drawing";
        backend.Close();
    }
}

TEST_F(RestingFrame, WhatAnOpaqueImageOverTheWholeFrameHidesIsNeitherDrawnNorWatched) {
    Open();
    Scene scene = Build();
    // The cover sits on a second canvas above the one from Build and fills the frame with opaque
    // white.
    Image* cover = MakeImage(MakeCanvas(1), {0, 0, kWidth, kHeight}, Color::white());
    Frame();
    backend.RunFrame();
    EXPECT_FALSE(Frame());
    // One change in the 3D scene and one in the canvas below, as both are hidden by the cover.
    scene.quad->transform()->SetPosition({0.4f, 0, 3});
    scene.image->SetColor(Color::red());
    EXPECT_FALSE(Frame()) << "a change hidden behind the cover drew";
    for (const Color32& p : Picture()) ASSERT_EQ(p, Color32(255, 255, 255, 255));

    // A see-through cover shows what is behind it, and its changes.
    cover->SetColor(Color(1, 1, 1, 0.5f));
    // This draw has to pick up the changes made while the cover hid them as well as the cover's
    // new colour.
    EXPECT_TRUE(Frame());
    const auto seeThrough = Picture();
    // The hidden image was turned red and has no blue, so under half-transparent white its blue
    // comes to about half of 255, well below the limit.
    EXPECT_TRUE(std::any_of(seeThrough.begin(), seeThrough.end(), [](Color32 p) { return p.b < 250; }));
    scene.quad->transform()->SetPosition({0, 0, 3});
    EXPECT_TRUE(Frame());
    EXPECT_TRUE(Picture() != seeThrough);
}

TEST_F(RestingFrame, MovingParticlesKeepDrawingAndAScreenshotDrawsTheSceneAsItIs) {
    Open();
    MakeCamera(Color::black());
    auto* go = GameObject::Create("particles");
    go->transform()->SetPosition({0, 0, 3});
    auto* system = go->AddComponent<ParticleSystem>();
    system->main.playOnAwake = false;
    system->main.startSpeed = ParticleValue{0.5f};
    system->main.startLifetime = ParticleValue{100.0f};
    system->main.startSize = ParticleValue{0.5f};
    system->main.startColor = Color::red();
    // With emission and play-on-awake off, the five particles from Emit are the only ones, and
    // their lifetime of 100 outlasts the frames run here.
    system->emission.enabled = false;
    go->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(std::make_shared<Material>("Sprites/Default"));
    system->Emit(5);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Frame()) << "frame " << i << " of moving particles rested";

    // A screenshot of a rested frame is the picture a fresh draw makes.
    system->Clear();
    // This frame draws the scene without its particles; the next has nothing new to show.
    backend.RunFrame();
    EXPECT_FALSE(Frame());
    // Read while the scene rests, so the rise of exactly one below comes from the screenshot.
    const auto drawn = backend.renderer().framesDrawn();
    auto shot = backend.Screenshot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(backend.renderer().framesDrawn(), drawn + 1) << "the screenshot did not draw";
    EXPECT_TRUE(shot->GetPixels32() == Picture());
    // The particles were red on a black background, so a red value near zero everywhere means none
    // is left.
    for (const Color32& p : shot->GetPixels32()) ASSERT_LT(p.r, 10) << "a cleared particle is still shown";
}

}  // namespace
