// The drawn backend on SDL's offscreen driver (EGL, Mesa's software renderer): small scenes checked on the
// pixels of the frame, and the window's events as input, app events and quitting. Without a GL context these
// fail: the backend is meant to work here.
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
#include "engine/render/Light.h"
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
#include "support/MeshFixtures.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

constexpr int kWidth = 48;
constexpr int kHeight = 80;

const Color kBackground{0.2f, 0.4f, 0.6f, 1.0f};

class SdlBackendTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        backend.Close();
        AudioSettings::UseHeadless();
        EngineTest::TearDown();
    }

    void Open(bool audio = false, bool gles = false) {
        WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.audio = audio;
        settings.gles = gles;
        std::string error;
        ASSERT_TRUE(backend.Open(settings, error)) << error;
        ASSERT_EQ(backend.drawableWidth(), kWidth);
        ASSERT_EQ(Screen::width(), kWidth);
        ASSERT_EQ(Screen::height(), kHeight);
    }

    // One frame of the engine, drawn; the frame read back.
    std::shared_ptr<Texture2D> Shoot() {
        Loop::Step();
        backend.DrawFrame();
        return backend.Screenshot();
    }

    static Camera* MakeCamera(Color background = kBackground) {
        auto* go = GameObject::Create("camera");
        go->SetTag(Camera::kMainCameraTag);
        auto* cam = go->AddComponent<Camera>();
        cam->SetClearFlags(CameraClearFlags::SolidColor);
        cam->SetBackgroundColor(background);
        return cam;
    }

    // A unit quad facing the camera at the origin, drawn with `shader`; scaled to `size`.
    static MeshRenderer* MakeQuad(const std::string& shader, Vector3 at, float size = 1.0f) {
        auto* go = GameObject::Create("quad");
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale({size, size, 1});
        go->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Create(PrimitiveType::Quad));
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(std::make_shared<Material>(shader));
        return r;
    }

    static Canvas* MakeCanvas(int order) {
        auto* go = GameObject::CreateUI("canvas " + std::to_string(order));
        auto* canvas = go->AddComponent<Canvas>();
        canvas->SetSortingOrder(order);
        return canvas;
    }

    // An interface image in `canvas` covering the rect (pixels from the bottom left).
    static Image* MakeImage(Canvas* canvas, Rect pixels, Color color) {
        auto* go = GameObject::CreateUI("image", canvas->transform());
        auto* rt = go->rectTransform();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({pixels.x, pixels.y});
        rt->SetSizeDelta({pixels.width, pixels.height});
        auto* image = go->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }

    SdlBackend backend;
};

Color At(const Texture2D& t, int x, int y) { return t.GetPixel(x, y); }

::testing::AssertionResult Near(Color got, Color want, float tolerance = 0.03f) {
    if (std::fabs(got.r - want.r) <= tolerance && std::fabs(got.g - want.g) <= tolerance &&
        std::fabs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want ("
                                         << want.r << ", " << want.g << ", " << want.b << ")";
}

float DistanceTo(Color a, Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

}  // namespace

// Each scene is built on an open window with a main camera at the origin looking down +z; the check reads the
// frame.
struct SceneCase {
    const char* name;
    std::function<void()> build;
    std::function<void(const Texture2D&)> check;
};

// Each small scene drawn on a context of one kind, its pixels checked.
class SdlBackendScenes : public SdlBackendTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SdlBackendScenes, DrawsSmallScenesAsExpected) {
    const int cx = kWidth / 2, cy = kHeight / 2;
    const std::vector<SceneCase> cases = {
        {"background colour alone", [] { MakeCamera(); },
         [&](const Texture2D& t) {
             EXPECT_TRUE(Near(At(t, 0, 0), kBackground));
             EXPECT_TRUE(Near(At(t, cx, cy), kBackground));
         }},
        {"uv selects one row of a five-row texture",
         [] {
             MakeCamera();
             auto tex = Texture2D::Create(1, 5);
             const Color rows[5] = {Color::red(), Color::green(), Color::blue(), {1, 1, 0, 1}, Color::white()};
             for (int y = 0; y < 5; ++y) tex->SetPixel(0, y, rows[y]);
             auto* r = MakeQuad("Unlit/Texture", {0, 0, 3}, 4);
             r->sharedMaterial()->SetMainTexture(tex);
             r->sharedMaterial()->SetMainTextureScale({1, 0.2f});
             r->sharedMaterial()->SetMainTextureOffset({0, 0.6f});  // row 3: yellow
         },
         [&](const Texture2D& t) { EXPECT_TRUE(Near(At(t, cx, cy), {1, 1, 0, 1}, 0.06f)); }},
        {"an object on layer 10 is hidden from a camera with mask -1025",
         [] {
             MakeCamera()->SetCullingMask(-1025);
             auto* r = MakeQuad("Unlit/Color", {0, 0, 3}, 4);
             r->sharedMaterial()->SetColor(Color::red());
             r->gameObject()->SetLayer(10);
             MakeQuad("Unlit/Color", {0, 0, 3}, 4)->sharedMaterial()->SetColor(Color::green());  // layer 0
         },
         [&](const Texture2D& t) { EXPECT_TRUE(Near(At(t, cx, cy), Color::green())); }},
        {"a property block overrides the material's colour",
         [] {
             MakeCamera();
             auto* r = MakeQuad("Unlit/Color", {0, 0, 3}, 4);
             r->sharedMaterial()->SetColor(Color::red());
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
             rs.fog = true;
             rs.fogMode = FogMode::Linear;
             rs.fogStartDistance = 0;
             rs.fogEndDistance = 60;
             rs.fogColor = Color::black();
             // Near on the left, far on the right, each filling its half of the view.
             MakeQuad("Unlit/Color", {-1.2f, 0, 4}, 2.4f)->sharedMaterial()->SetColor(Color::white());
             MakeQuad("Unlit/Color", {-15, 0, 50}, 30)->sharedMaterial()->SetColor(Color::white());
             MakeQuad("Unlit/Color", {15, 0, 50}, 30)->sharedMaterial()->SetColor(Color::white());
         },
         [&](const Texture2D& t) {
             const Color nearPixel = At(t, kWidth / 4, cy);
             const Color farPixel = At(t, kWidth * 7 / 8, cy);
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
             EXPECT_TRUE(Near(At(t, cx, cy), {0.25f, 0, 0.5f, 1}, 0.04f));  // blue over (red over black)
         }},
        {"an interface image draws over the 3D scene",
         [] {
             MakeCamera();
             MakeQuad("Unlit/Color", {0, 0, 3}, 8)->sharedMaterial()->SetColor(Color::red());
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
             go->transform()->SetLocalScale({static_cast<float>(kWidth), kHeight / 2.0f, 1});
             go->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Create(PrimitiveType::Quad));
             auto* r = go->AddComponent<MeshRenderer>();
             r->SetSharedMaterial(std::make_shared<Material>("Unlit/Color"));
             r->sharedMaterial()->SetColor(Color::green());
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
             second->SetCullingMask(0);
             second->SetTargetTexture(rt);
             auto* raw = GameObject::CreateUI("raw", MakeCanvas(0)->transform())->AddComponent<RawImage>();
             raw->SetTexture(rt->texture());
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
             line->SetPositions({{-3, 0, 5}, {3, 0, 5}});
             line->SetStartWidth(0.5f);
             line->SetEndWidth(0.5f);
             line->SetSharedMaterial(std::make_shared<Material>("Unlit/Color"));
             line->sharedMaterial()->SetColor(Color::green());
         },
         [&](const Texture2D& t) {
             EXPECT_TRUE(Near(At(t, cx, cy), Color::green()));
             EXPECT_TRUE(Near(At(t, cx, cy + 10), kBackground));
         }},
        {"the gradient sky runs from its bottom colour through the horizon to its top colour",
         [] {
             Camera* cam = MakeCamera();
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
             system->emission.enabled = false;
             system->shape.enabled = false;
             auto* r = go->AddComponent<ParticleSystemRenderer>();
             r->SetSharedMaterial(std::make_shared<Material>("Sprites/Default"));
             system->Emit(1);
         },
         [&](const Texture2D& t) {
             EXPECT_TRUE(Near(At(t, cx, cy), Color::red(), 0.05f));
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
                     if (At(t, x, y).r < 0.5f) continue;
                     ++lit;
                     if (y < 5 || y >= kHeight - 5) ++litAtEdges;
                 }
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
             ramp.SetKeys({{Color::red(), 0.0f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
             fx->SetGradient(ramp);
             fx->SetDirection(UIGradient::Direction::Vertical);
         },
         [&](const Texture2D& t) {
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
    Open(false, GetParam());
    ASSERT_EQ(backend.usesGles(), GetParam());
    for (const SceneCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.build();
        auto shot = Shoot();
        ASSERT_TRUE(shot);
        c.check(*shot);
        Engine::Reset();
        RenderSettings::Reset();
        Screen::SetResolution(kWidth, kHeight);
    }
}

INSTANTIATE_TEST_SUITE_P(Contexts, SdlBackendScenes, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& context) { return context.param ? "OpenGlEs30" : "OpenGl33Core"; });

TEST_F(SdlBackendTest, ThePlanetLightShaderLightsASphereFromTheBottomUpToItsBand) {
    Open();
    const Color lit{1.0f, 0.86f, 0.45f, 1.0f};
    const Color tint{0.2f, 0.6f, 1.0f, 1.0f};
    struct Case {
        const char* what;
        float thore, minY;
    } cases[] = {{"nothing lit", 0.0f, -100.0f}, {"the lower half lit", 0.5f, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeCamera(Color::black());
        // A sphere of radius 1 three units ahead: about 23 pixels of radius on the 48 x 80 frame.
        auto* go = GameObject::Create("planet");
        go->transform()->SetPosition({0, 0, 3});
        go->transform()->SetLocalScale({2, 2, 2});
        go->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Create(PrimitiveType::Sphere));
        auto material = std::make_shared<Material>("Custom/PlanetLight");
        material->SetColor("_Color", tint);
        material->SetColor("_LitColor", lit);
        material->SetFloat("_Thore", c.thore);
        material->SetFloat("_BaseY", 0.0f);
        material->SetFloat("_MinY", c.minY);
        material->SetFloat("_MaxY", 1.0f);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        auto shot = Shoot();
        ASSERT_TRUE(shot);
        int litPixels = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) litPixels += Near(At(*shot, x, y), lit, 0.05f) ? 1 : 0;
        const Color below = At(*shot, kWidth / 2, kHeight / 2 - 12);
        const Color above = At(*shot, kWidth / 2, kHeight / 2 + 12);
        EXPECT_FALSE(Near(above, lit, 0.05f));
        EXPECT_FALSE(Near(above, Color::black(), 0.01f)) << "the dark part is drawn, tinted";
        EXPECT_GT(above.b, above.r) << "tinted by _Color";
        if (c.thore == 0.0f) {
            EXPECT_EQ(litPixels, 0);
            EXPECT_FALSE(Near(below, lit, 0.05f));
        } else {
            EXPECT_TRUE(Near(below, lit, 0.05f));
            EXPECT_GT(litPixels, 300);
        }
        Engine::Reset();
        Screen::SetResolution(kWidth, kHeight);
    }
}

TEST_F(SdlBackendTest, ScreenshotsHaveTheDrawableSizeAndRepeatExactly) {
    Open();
    MakeCamera();
    MakeQuad("Standard", {0, 0, 3}, 2)->sharedMaterial()->SetColor({0.9f, 0.5f, 0.1f, 1});
    const auto first = Shoot();
    const auto second = Shoot();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->width(), kWidth);
    EXPECT_EQ(first->height(), kHeight);
    EXPECT_EQ(first->EncodeToPNG(), second->EncodeToPNG());

    testsupport::TempDir dir;
    const std::string path = dir.path() + "/shot.png";
    std::string error;
    ASSERT_TRUE(backend.WriteScreenshot(path, error)) << error;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int w = 0, h = 0;
    ASSERT_TRUE(Texture2D::ReadPNGSize(bytes.data(), bytes.size(), w, h));
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    // An unchanged mesh is sent to the GPU once.
    EXPECT_EQ(backend.renderer().meshUploads(), 1u);
}

TEST_F(SdlBackendTest, ABrokenShaderDrawsWithTheErrorShaderAndTheRunGoesOn) {
    Open();
    backend.renderer().SetShaderSource("Unlit/Color", "void main() { gl_Position = vec4(0.0); }",
                                       "void main() { fragColor = undefinedThing; }");
    MakeCamera();
    MakeQuad("Unlit/Color", {0, 0, 3}, 8)->sharedMaterial()->SetColor(Color::green());
    testsupport::LogCapture log;
    auto shot = Shoot();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(At(*shot, kWidth / 2, kHeight / 2), {1, 0, 1, 1}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unlit/Color"));
    EXPECT_TRUE(log.Contains("undefinedThing"));
    EXPECT_TRUE(Shoot());  // later frames draw as well
}

TEST_F(SdlBackendTest, MouseEventsArriveAsPointerAndTouchZero) {
    Open();
    auto push = [](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    };
    push(SDL_MOUSEMOTION, 10, 20);
    push(SDL_MOUSEBUTTONDOWN, 10, 20);
    backend.PumpEvents();
    Loop::Step();
    EXPECT_TRUE(Input::pointerDown());
    EXPECT_EQ(Input::pointerPosition(), Vector2(10, kHeight - 20));  // origin bottom left
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    push(SDL_MOUSEMOTION, 30, 20);
    backend.PumpEvents();
    Loop::Step();
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_EQ(Input::pointerDelta(), Vector2(20, 0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);

    push(SDL_MOUSEBUTTONUP, 30, 20);
    backend.PumpEvents();
    Loop::Step();
    EXPECT_TRUE(Input::pointerUp());
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlBackendTest, ClosingTheWindowSavesThePreferencesAndQuits) {
    Open();
    PlayerPrefs::SetInt("closing", 7);
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    backend.RunFrame();
    EXPECT_TRUE(Loop::quitRequested());
    Relaunch();
    EXPECT_EQ(PlayerPrefs::GetInt("closing", 0), 7);
}

TEST_F(SdlBackendTest, MinimisingPausesAndFocusIsNoPause) {
    Open();
    struct Probe : Behaviour {
        std::vector<std::string> calls;
        void OnApplicationPause(bool p) override { calls.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { calls.push_back(f ? "focus" : "blur"); }
    };
    auto* probe = GameObject::Create("probe")->AddComponent<Probe>();
    Loop::Step();
    auto window = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    };
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    backend.PumpEvents();
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST_F(SdlBackendTest, AnUnknownVideoDriverFailsWithSdlsMessage) {
    ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    std::string error;
    EXPECT_FALSE(backend.Open({}, error));
    EXPECT_FALSE(backend.isOpen());
    EXPECT_NE(error.find("no-such-driver"), std::string::npos) << error;
}

TEST_F(SdlBackendTest, WithoutAnAudioDeviceAPlayingSourceStillAdvances) {
    ::setenv("SDL_AUDIODRIVER", "no-such-audio", 1);
    testsupport::LogCapture log;
    Open(true);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "headless"));
    auto clip = AudioClip::Create("tone", 48000 * 4, 1, 48000);
    auto* source = GameObject::Create("source")->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->Play();
    for (int i = 0; i < 30; ++i) backend.RunFrame();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GT(source->time(), 0.2f);
}

// The GL renderer's instanced drawing, on both kinds of context.
class GlRendererTest : public SdlBackendTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GlRendererTest, InstancedDrawsGiveThePictureOfDrawsOneByOne) {
    Open(false, GetParam());
    MakeCamera(Color::black());
    GameObject::Create("sun")->AddComponent<Light>()->transform()->SetEulerAngles({30, 20, 0});
    auto& rs = RenderSettings::current();
    rs.fog = true;
    rs.fogMode = FogMode::Linear;
    rs.fogColor = {0.1f, 0.1f, 0.3f, 1};
    rs.fogStartDistance = 2;
    rs.fogEndDistance = 14;
    // Ten lit segments of one content, each its own mesh and material, overlapping one another in depth;
    // one with a property block's colour, one (the seventh) with another shader, which splits the run.
    for (int i = 0; i < 10; ++i) {
        auto* go = GameObject::Create("segment");
        go->transform()->SetPosition({0, 0, 4.0f + 0.5f * static_cast<float>(i)});
        go->transform()->SetEulerAngles({0, 0, static_cast<float>(i * 50)});
        go->AddComponent<MeshFilter>()->SetSharedMesh(testsupport::RingSegmentMesh(0.8f, 1.5f, 120, 17));
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(std::make_shared<Material>(i == 6 ? "Standard" : "Custom/SimpleLit"));
        const float k = static_cast<float>(i) / 9.0f;
        r->sharedMaterial()->SetColor({1 - k, 0.3f + 0.5f * k, k, 1});
        if (i == 3) {
            MaterialPropertyBlock block;
            block.SetColor("_Color", {1, 1, 0, 1});
            r->SetPropertyBlock(block);
        }
    }
    // Three quads at one distance lit up to different heights: float values per instance.
    for (int i = 0; i < 3; ++i) {
        auto* r = MakeQuad("Custom/PlanetLight", {-1.2f + 1.2f * static_cast<float>(i), -2.2f, 9.5f}, 1.1f);
        r->sharedMaterial()->SetFloat("_Thore", 0.2f + 0.3f * static_cast<float>(i));
        r->sharedMaterial()->SetFloat("_BaseY", -2.2f);
        r->sharedMaterial()->SetFloat("_MinY", -0.55f);
        r->sharedMaterial()->SetFloat("_MaxY", 0.55f);
    }
    // Textured quads: the two with one texture scale draw together, the other one on its own.
    auto checker = Texture2D::Create(2, 2);
    checker->SetPixels32({Color32(255, 255, 255, 255), Color32(40, 40, 40, 255), Color32(40, 40, 40, 255),
                          Color32(255, 255, 255, 255)});
    for (float x : {-1.2f, 1.2f, 0.0f}) {
        auto* r = MakeQuad("Unlit/Texture", {x, 2.4f, 10}, 1.1f);
        r->sharedMaterial()->SetMainTexture(checker);
        r->sharedMaterial()->SetMainTextureScale(x == 0 ? Vector2{3, 3} : Vector2{2, 2});
    }
    // Transparent quads over the others, blended back to front.
    for (int i = 0; i < 3; ++i) {
        auto* r = MakeQuad("Sprites/Default", {-0.3f + 0.3f * static_cast<float>(i), 0.4f, 3.0f + 0.2f * static_cast<float>(i)}, 0.9f);
        r->sharedMaterial()->SetColor({static_cast<float>(i == 0), static_cast<float>(i == 1), static_cast<float>(i == 2), 0.5f});
    }

    GlRenderer& renderer = backend.renderer();
    ASSERT_TRUE(renderer.instancing());
    const auto instanced = Shoot();
    const std::uint64_t instancedDraws = renderer.drawCalls();
    renderer.SetInstancing(false);
    const auto oneByOne = Shoot();
    ASSERT_TRUE(instanced && oneByOne);
    EXPECT_EQ(renderer.drawCalls(), 19u);  // one draw per renderer
    // Segments: the six before the other shader, it, the three after; the lit quads; the textured quads by
    // scale; the transparent ones.
    EXPECT_EQ(instancedDraws, 3u + 1u + 2u + 1u);
    const std::vector<Color32> a = instanced->GetPixels32(), b = oneByOne->GetPixels32();
    ASSERT_EQ(a.size(), b.size());
    int differing = 0, drawn = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        differing += a[i] == b[i] ? 0 : 1;
        drawn += (a[i].r | a[i].g | a[i].b) != 0 ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
    // The segments share one upload, the quads another.
    EXPECT_EQ(renderer.meshUploads(), 2u);
    EXPECT_GT(drawn, kWidth * kHeight / 4) << "the scene covers the frame";
}

TEST_P(GlRendererTest, AMeshThatLeavesSharedContentDrawsItsOwnAndCanComeBack) {
    Open(false, GetParam());
    MakeCamera();
    auto* left = MakeQuad("Unlit/Color", {-0.5f, 0, 3}, 1);
    auto* right = MakeQuad("Unlit/Color", {0.5f, 0, 3}, 1);
    left->sharedMaterial()->SetColor(Color::red());
    right->sharedMaterial()->SetColor(Color::green());
    const int leftX = kWidth / 2 - 8, rightX = kWidth / 2 + 8, cy = kHeight / 2;
    auto shot = Shoot();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(At(*shot, leftX, cy), Color::red()));
    EXPECT_TRUE(Near(At(*shot, rightX, cy), Color::green()));
    EXPECT_EQ(backend.renderer().meshUploads(), 1u);

    // The left quad's own mesh shrinks to a tenth: its own upload, the right one unchanged.
    const MeshPtr mesh = left->GetComponent<MeshFilter>()->sharedMesh();
    const std::vector<Vector3> full = mesh->vertices();
    std::vector<Vector3> small = full;
    for (Vector3& p : small) p = p * 0.1f;
    mesh->SetVertices(small);
    shot = Shoot();
    EXPECT_TRUE(Near(At(*shot, leftX, cy), kBackground));
    EXPECT_TRUE(Near(At(*shot, rightX, cy), Color::green()));
    EXPECT_EQ(backend.renderer().meshUploads(), 2u);

    // Back to the shared content: drawn whole again from the upload already there.
    mesh->SetVertices(full);
    shot = Shoot();
    EXPECT_TRUE(Near(At(*shot, leftX, cy), Color::red()));
    EXPECT_TRUE(Near(At(*shot, rightX, cy), Color::green()));
    EXPECT_EQ(backend.renderer().meshUploads(), 2u);
}

TEST_P(GlRendererTest, MeshesWhollyOutsideTheViewAreNotDrawn) {
    Open(false, GetParam());
    MakeCamera();
    backend.renderer().SetInstancing(false);  // a draw per renderer drawn
    for (Vector3 at : {Vector3{0, 0, -3}, Vector3{-10, 0, 3}, Vector3{0, 12, 3}, Vector3{0, 0, 2000}})
        MakeQuad("Unlit/Color", at, 2)->sharedMaterial()->SetColor(Color::red());
    // Its centre is outside the view, its left edge inside.
    MakeQuad("Unlit/Color", {1.6f, 0, 3}, 2)->sharedMaterial()->SetColor(Color::green());
    auto shot = Shoot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(backend.renderer().drawCalls(), 1u);
    EXPECT_TRUE(Near(At(*shot, kWidth - 2, kHeight / 2), Color::green()));
    EXPECT_TRUE(Near(At(*shot, 2, kHeight / 2), kBackground));
}

INSTANTIATE_TEST_SUITE_P(Contexts, GlRendererTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& context) { return context.param ? "OpenGlEs30" : "OpenGl33Core"; });
