// The drawn backend on SDL's offscreen driver (EGL, Mesa's software renderer): small scenes checked on the
// pixels of the frame, on a desktop and on an embedded GL context. Without a GL context these fail: the
// backend is meant to work here.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/GlRenderer.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "engine/text/TextMesh.h"
#include "SdlBackendFixture.h"
#include "support/TestSupport.h"

using namespace engine;
using sdlbackendtest::At;
using sdlbackendtest::DistanceTo;
using sdlbackendtest::kBackground;
using sdlbackendtest::kHeight;
using sdlbackendtest::kWidth;
using sdlbackendtest::Near;
using sdlbackendtest::SdlBackendTest;

// Each scene is built on an open window with a main camera at the origin looking down +z; the check reads the
// frame.
struct SceneCase {
    // Goes into SCOPED_TRACE, so a failed check in the shared loop tells which scene it came from.
    const char* name;
    // Must leave its objects in the engine's scene, as it returns nothing; it runs just before the
    // step and draw of its own case.
    std::function<void()> build;
    std::function<void(const Texture2D&)> check;
};

// Each small scene drawn on a context of one kind, its pixels checked.
class SdlBackendScenes : public SdlBackendTest, public ::testing::WithParamInterface<bool> {};

// Runs the cases one after another on a single open window. A case is a pair of closures, so
// listing them builds nothing; the scene comes into being in the loop at the end, after Open. The
// builders capture nothing and call the fixture's static helpers, while the checks borrow cx and
// cy by reference and so must not outlive this test body.
TEST_P(SdlBackendScenes, DrawsSmallScenesAsExpected) {
    const int cx = kWidth / 2, cy = kHeight / 2;
    const std::vector<SceneCase> cases = {
        {"background colour alone", [] { MakeCamera(); },
         [&](const Texture2D& t) {
             // A corner and the centre together show that the clear reaches beyond the middle of
             // the frame.
             EXPECT_TRUE(Near(At(t, 0, 0), kBackground));
             EXPECT_TRUE(Near(At(t, cx, cy), kBackground));
         }},
        {"uv selects one row of a five-row texture",
         [] {
             MakeCamera();
             auto tex = Texture2D::Create(1, 5);
             // Five different colours, so a wrong row or a flipped v gives a wrong colour rather
             // than a near miss.
             const Color rows[5] = {Color::red(), Color::green(), Color::blue(), {1, 1, 0, 1}, Color::white()};
             for (int y = 0; y < 5; ++y) tex->SetPixel(0, y, rows[y]);
             auto* r = MakeQuad("Unlit/Texture", {0, 0, 3}, 4);
             r->sharedMaterial()->SetMainTexture(tex);
             // The quad's v of 0 to 1 becomes 0.6 to 0.8. The centre pixel has v close to 0.5,
             // which maps to 0.5 * 0.2 + 0.6 = 0.7, and 0.7 * 5 = 3.5 is the middle of row 3, well
             // away from the rows beside it.
             r->sharedMaterial()->SetMainTextureScale({1, 0.2f});
             r->sharedMaterial()->SetMainTextureOffset({0, 0.6f});  // row 3: yellow
         },
         [&](const Texture2D& t) { EXPECT_TRUE(Near(At(t, cx, cy), {1, 1, 0, 1}, 0.06f)); }},
        {"an object on layer 10 is hidden from a camera with mask -1025",
         [] {
             // -1025 is ~(1 << 10): every bit set but bit 10, so layer 0 stays visible and layer
             // 10 does not.
             MakeCamera()->SetCullingMask(-1025);
             auto* r = MakeQuad("Unlit/Color", {0, 0, 3}, 4);
             r->sharedMaterial()->SetColor(Color::red());
             r->gameObject()->SetLayer(10);
             // Same place and size as the red quad, so the centre pixel tells which of the two the
             // camera drew.
             MakeQuad("Unlit/Color", {0, 0, 3}, 4)->sharedMaterial()->SetColor(Color::green());  // layer 0
         },
         [&](const Texture2D& t) { EXPECT_TRUE(Near(At(t, cx, cy), Color::green())); }},
        {"a property block overrides the material's colour",
         [] {
             MakeCamera();
             auto* r = MakeQuad("Unlit/Color", {0, 0, 3}, 4);
             r->sharedMaterial()->SetColor(Color::red());
             // The block belongs to the renderer, not the material: the material stays red, and
             // green at the centre can only come from the block.
             MaterialPropertyBlock block;
             block.SetColor("_Color", Color::green());
             r->SetPropertyBlock(block);
         },
         [&](const Texture2D& t) { EXPECT_TRUE(Near(At(t, cx, cy), Color::green())); }},
        {"a skinned quad is drawn where its bone has moved it",
         [] {
             MakeCamera();
             auto* bone = GameObject::Create("bone")->transform();
             bone->SetPosition({0, 0, 3});
             auto mesh = std::make_shared<Mesh>(*Primitives::Create(PrimitiveType::Quad));
             // One weight record per vertex, each giving its full weight to bone 0, so the quad
             // moves rigidly with the bone instead of bending.
             mesh->SetBoneWeights(std::vector<BoneWeight>(static_cast<size_t>(mesh->vertexCount()), {0, 0, 0, 0, 1}));
             auto* go = GameObject::Create("skin");
             go->transform()->SetPosition({0, 0, 3});
             // Bound where it stands: from the mesh's space (the renderer's) into the bone's.
             mesh->SetBindposes({bone->worldToLocalMatrix() * go->transform()->localToWorldMatrix()});
             auto* skin = go->AddComponent<SkinnedMeshRenderer>();
             skin->SetSharedMesh(mesh);
             skin->SetBones({bone});
             skin->SetSharedMaterial(std::make_shared<Material>("Unlit/Color"));
             skin->sharedMaterial()->SetColor(Color::red());
             // Moved after the bind pose was taken, which is what makes the skin move: bone matrix
             // times bind pose is now a shift of 0.6 along x. The skin object itself stays at x 0.
             // The quad spans x 0.1 to 1.1, from about column 26 on, so the centre column 24 shows
             // the background and column 36 the quad. Without skinning the centre would be red.
             bone->SetPosition({0.6f, 0, 3});  // the quad (1 wide) now covers only the right of the view
         },
         [&](const Texture2D& t) {
             EXPECT_TRUE(Near(At(t, cx, cy), kBackground));
             EXPECT_TRUE(Near(At(t, kWidth * 3 / 4, cy), Color::red()));
         }},
        {"fog takes a far object nearer the fog colour than a near one",
         [] {
             MakeCamera();
             auto& rs = RenderSettings::current();
             // These settings are global, not part of the scene's objects, so the loop's
             // RenderSettings::Reset has to undo them before the next case.
             rs.fog = true;
             rs.fogMode = FogMode::Linear;
             rs.fogStartDistance = 0;
             rs.fogEndDistance = 60;
             rs.fogColor = Color::black();
             // Near on the left, far on the right, each filling its half of the view.
             MakeQuad("Unlit/Color", {-1.2f, 0, 4}, 2.4f)->sharedMaterial()->SetColor(Color::white());
             // Two far quads of 30 units meet at x 0. The near quad, which spans x -2.4 to 0,
             // hides the left one, so the far colour is read on the right.
             MakeQuad("Unlit/Color", {-15, 0, 50}, 30)->sharedMaterial()->SetColor(Color::white());
             MakeQuad("Unlit/Color", {15, 0, 50}, 30)->sharedMaterial()->SetColor(Color::white());
         },
         [&](const Texture2D& t) {
             const Color nearPixel = At(t, kWidth / 4, cy);
             const Color farPixel = At(t, kWidth * 7 / 8, cy);
             // With linear fog from 0 to 60, white at depth 4 keeps 56/60, about 0.93, and at
             // depth 50 keeps 10/60, about 0.17. The distances to black are thus near 0.5 for the
             // far quad and 2.8 for the near one.
             EXPECT_LT(DistanceTo(farPixel, Color::black()), DistanceTo(nearPixel, Color::black()));
             EXPECT_GT(nearPixel.r, 0.8f);  // 4 of 60 units into the fog
         }},
        {"two transparent quads blend back to front",
         [] {
             MakeCamera(Color::black());
             // The near one is made first, so only sorting puts it last.
             auto* nearQuad = MakeQuad("Sprites/Default", {0, 0, 3}, 4);
             nearQuad->sharedMaterial()->SetColor({0, 0, 1, 0.5f});
             auto* farQuad = MakeQuad("Sprites/Default", {0, 0, 5}, 8);
             farQuad->sharedMaterial()->SetColor({1, 0, 0, 0.5f});
         },
         [&](const Texture2D& t) {
             // Red at half alpha over black gives (0.5, 0, 0); blue at half alpha over that gives
             // (0.25, 0, 0.5). Drawn the other way round the result would be (0.5, 0, 0.25), which
             // the tolerance of 0.04 tells apart.
             EXPECT_TRUE(Near(At(t, cx, cy), {0.25f, 0, 0.5f, 1}, 0.04f));  // blue over (red over black)
         }},
        {"an interface image draws over the 3D scene",
         [] {
             MakeCamera();
             MakeQuad("Unlit/Color", {0, 0, 3}, 8)->sharedMaterial()->SetColor(Color::red());
             // Covers the left half alone, so one frame shows both the image on top and the scene
             // untouched beside it.
             MakeImage(MakeCanvas(0), {0, 0, kWidth / 2.0f, static_cast<float>(kHeight)}, Color::green());
         },
         [&](const Texture2D& t) {
             EXPECT_TRUE(Near(At(t, kWidth / 4, cy), Color::green()));
             EXPECT_TRUE(Near(At(t, kWidth * 3 / 4, cy), Color::red()));
         }},
        {"a mesh under a canvas of order 20 draws over its image and under a canvas of order 22",
         [] {
             MakeCamera();
             Canvas* low = MakeCanvas(20);
             MakeImage(low, {0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)}, Color::red());
             // The overlay canvas's world units are pixels: a quad over the middle of the screen.
             auto* go = GameObject::CreateUI("mesh", low->transform());
             go->SetLayer(LayerMask::kUI);
             go->transform()->SetPosition({kWidth / 2.0f, kHeight / 2.0f, 0});
             // The unit quad becomes 48 by 40 pixels, centred, so it covers rows 20 to 59 across
             // the whole width and leaves the rows below and above to the red image.
             go->transform()->SetLocalScale({static_cast<float>(kWidth), kHeight / 2.0f, 1});
             go->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Create(PrimitiveType::Quad));
             auto* r = go->AddComponent<MeshRenderer>();
             r->SetSharedMaterial(std::make_shared<Material>("Unlit/Color"));
             r->sharedMaterial()->SetColor(Color::green());
             // The upper canvas covers the left half alone. Sampling at row 40 on both sides then
             // shows the mesh between the two canvases: over 20 on the right, under 22 on the
             // left.
             MakeImage(MakeCanvas(22), {0, 0, kWidth / 2.0f, static_cast<float>(kHeight)}, Color::blue());
         },
         [&](const Texture2D& t) {
             EXPECT_TRUE(Near(At(t, kWidth * 3 / 4, cy), Color::green()));   // mesh over canvas 20
             EXPECT_TRUE(Near(At(t, kWidth / 4, cy), Color::blue()));         // canvas 22 over the mesh
             EXPECT_TRUE(Near(At(t, kWidth * 3 / 4, 2), Color::red()));       // canvas 20 where no mesh is
         }},
        {"a raw image shows a camera's render texture",
         [] {
             MakeCamera();
             auto rt = std::make_shared<RenderTexture>(16, 16);
             auto* second = GameObject::Create("rt camera")->AddComponent<Camera>();
             second->SetClearFlags(CameraClearFlags::SolidColor);
             second->SetBackgroundColor({1, 1, 0, 1});
             // A mask of 0 draws no layer, so the texture holds nothing but this camera's yellow
             // clear colour.
             second->SetCullingMask(0);
             // With a target texture the camera draws there and not in the window, which keeps the
             // blue background of the main camera around the image.
             second->SetTargetTexture(rt);
             auto* raw = GameObject::CreateUI("raw", MakeCanvas(0)->transform())->AddComponent<RawImage>();
             raw->SetTexture(rt->texture());
             // 20 by 20 pixels in the middle of the frame: the centre pixel is inside, the corner
             // pixel well outside.
             raw->rectTransform()->SetSizeDelta({20, 20});
         },
         [&](const Texture2D& t) {
             EXPECT_TRUE(Near(At(t, cx, cy), {1, 1, 0, 1}));
             EXPECT_TRUE(Near(At(t, 1, 1), kBackground));
         }},
        {"a line renderer draws a camera-facing strip of its width",
         [] {
             MakeCamera();
             auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
             // The ends at x -3 and 3 lie outside the view at depth 5, so the strip crosses the
             // whole frame.
             line->SetPositions({{-3, 0, 5}, {3, 0, 5}});
             line->SetStartWidth(0.5f);
             line->SetEndWidth(0.5f);
             line->SetSharedMaterial(std::make_shared<Material>("Unlit/Color"));
             line->sharedMaterial()->SetColor(Color::green());
         },
         [&](const Texture2D& t) {
             EXPECT_TRUE(Near(At(t, cx, cy), Color::green()));
             // At depth 5 a unit is about 14 pixels, so a width of 0.5 gives some 7 rows, or 3 to
             // 4 on each side of the middle. Ten rows up is clear of the strip.
             EXPECT_TRUE(Near(At(t, cx, cy + 10), kBackground));
         }},
        {"the gradient sky runs from its bottom colour through the horizon to its top colour",
         [] {
             Camera* cam = MakeCamera();
             // Replaces the solid colour that MakeCamera set; with that flag the sky material
             // would not be drawn.
             cam->SetClearFlags(CameraClearFlags::Skybox);
             auto sky = std::make_shared<Material>("Skybox/Gradient");
             sky->SetColor("_TopColor", Color::red());
             sky->SetColor("_HorizonColor", Color::green());
             sky->SetColor("_BottomColor", Color::blue());
             RenderSettings::current().skybox = sky;
         },
         [&](const Texture2D& t) {
             const Color top = At(t, cx, kHeight - 1), middle = At(t, cx, cy), bottom = At(t, cx, 0);
             EXPECT_GT(middle.g, 0.8f);  // the camera looks along the horizon
             // The frame's edges need not reach the pure top and bottom colours, so the checks ask
             // for a clear lean towards each. Red must be missing from the lower half and blue
             // from the upper, as the blend passes through green in between.
             EXPECT_GT(top.r, middle.r + 0.2f);
             EXPECT_GT(bottom.b, middle.b + 0.2f);
             EXPECT_LT(top.b, 0.05f);
             EXPECT_LT(bottom.r, 0.05f);
         }},
        {"particles draw as camera-facing quads in their colour",
         [] {
             MakeCamera(Color::black());
             auto* go = GameObject::Create("particles");
             go->transform()->SetPosition({0, 0, 3});
             auto* system = go->AddComponent<ParticleSystem>();
             system->main.playOnAwake = false;
             system->main.startSpeed = ParticleValue{0.0f};
             system->main.startSize = ParticleValue{1.0f};
             system->main.startColor = Color::red();
             // With emission, shape and start speed out of play, the one particle from Emit below
             // is born at the object's position and stays there, so its place on the frame is
             // known.
             system->emission.enabled = false;
             system->shape.enabled = false;
             auto* r = go->AddComponent<ParticleSystemRenderer>();
             r->SetSharedMaterial(std::make_shared<Material>("Sprites/Default"));
             system->Emit(1);
         },
         [&](const Texture2D& t) {
             EXPECT_TRUE(Near(At(t, cx, cy), Color::red(), 0.05f));
             // A particle one unit wide at depth 3 covers about 23 pixels, which leaves the corner
             // black.
             EXPECT_TRUE(Near(At(t, 1, 1), Color::black()));
         }},
        {"a particle smaller than the renderer's smallest share of the view is drawn at that share",
         [] {
             MakeCamera(Color::black());
             auto* go = GameObject::Create("speck");
             go->transform()->SetPosition({0, 0, 3});
             auto* system = go->AddComponent<ParticleSystem>();
             system->main.playOnAwake = false;
             system->main.startSpeed = ParticleValue{0.0f};
             // About a fiftieth of a pixel at this distance, so without the minimum size the
             // particle would not fill the pixels checked.
             system->main.startSize = ParticleValue{0.001f};
             system->main.startColor = Color::red();
             system->emission.enabled = false;
             system->shape.enabled = false;
             auto* r = go->AddComponent<ParticleSystemRenderer>();
             r->SetSharedMaterial(std::make_shared<Material>("Sprites/Default"));
             r->SetMinParticleSize(0.2f);
             system->Emit(1);
         },
         [&](const Texture2D& t) {
             // A fifth of the view's height, centred.
             const int half = kHeight / 10;
             // 0.2 of 80 rows is 16, so the square reaches 8 rows above the centre. The samples at
             // 6 and 10 rows above lie on either side of that edge with 2 rows to spare.
             EXPECT_TRUE(Near(At(t, cx, cy), Color::red(), 0.05f));
             EXPECT_TRUE(Near(At(t, cx, cy + half - 2), Color::red(), 0.05f));
             EXPECT_TRUE(Near(At(t, cx, cy + half + 2), Color::black()));
         }},
        {"a text mesh draws its glyphs in the scene",
         [] {
             MakeCamera(Color::black());
             auto* go = GameObject::Create("label");
             go->transform()->SetPosition({0, 0, 3});
             auto* text = go->AddComponent<TextMesh>();
             text->SetText("HH");
             text->SetFontSize(32);
             text->SetCharacterSize(0.05f);
             text->SetColor(Color::white());
         },
         [&](const Texture2D& t) {
             int lit = 0, litAtEdges = 0;
             for (int y = 0; y < kHeight; ++y)
                 for (int x = 0; x < kWidth; ++x) {
                     // Half brightness as the limit leaves out the faint pixels at the glyphs'
                     // smoothed edges.
                     if (At(t, x, y).r < 0.5f) continue;
                     ++lit;
                     if (y < 5 || y >= kHeight - 5) ++litAtEdges;
                 }
             // Counts rather than positions, as the exact pixels depend on the font. Some pixels
             // must be lit, and none in the five lowest or highest rows, which bounds the height
             // of the text.
             EXPECT_GT(lit, 10);
             EXPECT_EQ(litAtEdges, 0);
         }},
        {"a sprite renderer draws its own rectangle of the texture, tinted",
         [] {
             MakeCamera(Color::black());
             auto tex = Texture2D::Create(2, 1);
             tex->SetPixel(0, 0, Color::red());
             tex->SetPixel(1, 0, Color::white());
             auto* go = GameObject::Create("sprite");
             go->transform()->SetPosition({0, 0, 3});
             auto* r = go->AddComponent<SpriteRenderer>();
             // The rectangle is in texture pixels: x 1, one wide. At one pixel per unit the sprite
             // is one unit wide, about 23 screen pixels, with its pivot at the middle. Had the red
             // pixel been drawn instead, red times the green tint would give black.
             r->SetSprite(Sprite::Create(tex, {1, 0, 1, 1}, {0.5f, 0.5f}, 1.0f));  // the white pixel, one unit
             r->SetColor(Color::green());
         },
         [&](const Texture2D& t) {
             EXPECT_TRUE(Near(At(t, cx, cy), Color::green(), 0.05f));
             EXPECT_TRUE(Near(At(t, 1, 1), Color::black()));  // the sprite ends inside the frame
         }},
        {"a vertical gradient effect blends its colours from the bottom to the top of an image",
         [] {
             MakeCamera(Color::black());
             Image* image = MakeImage(MakeCanvas(0), {0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)},
                                      Color::white());
             auto* fx = image->gameObject()->AddComponent<UIGradient>();
             Gradient ramp;
             // The second list holds the alpha keys: opaque at both ends, so the blend changes the
             // colour alone.
             ramp.SetKeys({{Color::red(), 0.0f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
             fx->SetGradient(ramp);
             fx->SetDirection(UIGradient::Direction::Vertical);
         },
         [&](const Texture2D& t) {
             // Pixel centres lie half a pixel inside the rect, so row 0 is at 0.5 / 80, about
             // 0.006 of the way, and not exactly red. The same holds for blue at row 79, and the
             // tolerance covers both.
             EXPECT_TRUE(Near(At(t, cx, 0), Color::red(), 0.05f));
             EXPECT_TRUE(Near(At(t, cx, kHeight - 1), Color::blue(), 0.05f));
             EXPECT_TRUE(Near(At(t, cx, cy), Color{0.5f, 0, 0.5f, 1}, 0.05f));
             EXPECT_TRUE(Near(At(t, 0, cy), At(t, kWidth - 1, cy), 0.01f));  // no change across
         }},
        {"a right-aligned text line sits at the right of its rect",
         [] {
             MakeCamera(Color::black());
             auto* go = GameObject::CreateUI("text", MakeCanvas(0)->transform());
             auto* rt = go->rectTransform();
             // The rect is as wide as the frame, so its right side is the frame's right side, and
             // a height of 30 gives the rows scanned in the check.
             rt->SetSizeDelta({static_cast<float>(kWidth), 30});
             auto* text = go->AddComponent<Text>();
             text->SetText("ii");
             text->SetFontSize(20);
             text->SetAlignment(TextAnchor::MiddleRight);
             text->SetColor(Color::white());
         },
         [&](const Texture2D& t) {
             int left = 0, right = 0;
             for (int y = cy - 15; y < cy + 15; ++y)
                 for (int x = 0; x < kWidth; ++x)
                     if (At(t, x, y).r > 0.5f) (x < kWidth / 2 ? left : right)++;
             EXPECT_GT(right, 8);
             EXPECT_EQ(left, 0);
         }},
    };
    // The window is opened once for the whole list; the context is what the parameter chooses,
    // true for the embedded one.
    Open(false, GetParam());
    // Stops here if the context is of the other kind, as the pictures would then pass under the
    // wrong name.
    ASSERT_EQ(backend.usesGles(), GetParam());
    for (const SceneCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.build();
        auto shot = Shoot();
        ASSERT_TRUE(shot);
        // Reads the frame before the resets below, while the case's scene still stands.
        c.check(*shot);
        // Removes this case's camera and objects; a second main camera or a leftover quad would
        // otherwise show in the next case's frame.
        Engine::Reset();
        // Undoes what a case set globally, such as the fog or the sky material.
        RenderSettings::Reset();
        // The window stays open and Open does not run again, so the screen is given the window's
        // size afresh after the reset, before the next case lays out its canvases.
        Screen::SetResolution(kWidth, kHeight);
    }
}

// The generator turns the parameter into the last part of the test's name, where GoogleTest
// accepts letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Contexts, SdlBackendScenes, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& context) { return context.param ? "OpenGlEs30" : "OpenGl33Core"; });

