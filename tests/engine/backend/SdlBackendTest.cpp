// The drawn backend on SDL's offscreen driver (EGL, Mesa's software renderer): shaders and screenshots checked
// on the pixels of the frame, and the window's events as input, app events and quitting (the small scenes:
// SdlBackendScenesTest). Without a GL context these fail: the backend is meant to work here.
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
#include "SdlBackendFixture.h"
#include "support/TestSupport.h"

using namespace engine;
using sdlbackendtest::At;
using sdlbackendtest::kBackground;
using sdlbackendtest::kHeight;
using sdlbackendtest::kWidth;
using sdlbackendtest::Near;
using sdlbackendtest::SdlBackendTest;

// Draws the same sphere twice with different lighting floats and counts the pixels that have the
// lit colour. The sphere reaches from y -1 to 1, so the second case's range spans it exactly, and
// the first case's range starts far below it.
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
        // A scale of 2 gives radius 1, so the primitive sphere has radius 0.5.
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
        // The tolerance of 0.05 keeps the tint out of the count: its red of 0.2 is far from the
        // lit red of 1.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) litPixels += Near(At(*shot, x, y), lit, 0.05f) ? 1 : 0;
        // Twelve pixels is about half a unit, so both samples lie well inside the disc of radius
        // 23, one in each half.
        const Color below = At(*shot, kWidth / 2, kHeight / 2 - 12);
        const Color above = At(*shot, kWidth / 2, kHeight / 2 + 12);
        EXPECT_FALSE(Near(above, lit, 0.05f));
        // A tight tolerance, as the unlit part may be dark; it must still differ from the black
        // background.
        EXPECT_FALSE(Near(above, Color::black(), 0.01f)) << "the dark part is drawn, tinted";
        EXPECT_GT(above.b, above.r) << "tinted by _Color";
        if (c.thore == 0.0f) {
            EXPECT_EQ(litPixels, 0);
            EXPECT_FALSE(Near(below, lit, 0.05f));
        } else {
            EXPECT_TRUE(Near(below, lit, 0.05f));
            // The lower half of a disc of radius 23 has about 830 pixels, so 300 demands a broad
            // lit area while leaving room for its edge.
            EXPECT_GT(litPixels, 300);
        }
        // Takes away the first camera and sphere before the second case adds its own; the window
        // stays open, so the screen size is set again.
        Engine::Reset();
        Screen::SetResolution(kWidth, kHeight);
    }
}

TEST_F(SdlBackendTest, ScreenshotsHaveTheDrawableSizeAndRepeatExactly) {
    Open();
    MakeCamera();
    MakeQuad("Standard", {0, 0, 3}, 2)->sharedMaterial()->SetColor({0.9f, 0.5f, 0.1f, 1});
    // Two full rounds of step and draw over a scene in which nothing moves, so a difference would
    // come from the drawing itself.
    const auto first = Shoot();
    const auto second = Shoot();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->width(), kWidth);
    EXPECT_EQ(first->height(), kHeight);
    // Compares the encoded bytes, which demands equal pixels without any tolerance.
    EXPECT_EQ(first->EncodeToPNG(), second->EncodeToPNG());

    testsupport::TempDir dir;
    const std::string path = dir.path() + "/shot.png";
    std::string error;
    // Needs a drawn frame, which the second Shoot has left.
    ASSERT_TRUE(backend.WriteScreenshot(path, error)) << error;
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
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
    // The replacement goes in before the first draw with this shader. The vertex stage is plain;
    // the undeclared name in the fragment stage is what stops it from compiling.
    backend.renderer().SetShaderSource("Unlit/Color", "void main() { gl_Position = vec4(0.0); }",
                                       "void main() { fragColor = undefinedThing; }");
    MakeCamera();
    MakeQuad("Unlit/Color", {0, 0, 3}, 8)->sharedMaterial()->SetColor(Color::green());
    // Set up before the frame is drawn, as the shader's errors are logged during the draw.
    testsupport::LogCapture log;
    auto shot = Shoot();
    ASSERT_TRUE(shot);
    // Magenta comes from the error shader; the material's green would mean that the broken source
    // was never used.
    EXPECT_TRUE(Near(At(*shot, kWidth / 2, kHeight / 2), {1, 0, 1, 1}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unlit/Color"));
    // The compiler's own message has to reach the log, not just the shader's name.
    EXPECT_TRUE(log.Contains("undefinedThing"));
    EXPECT_TRUE(Shoot());  // later frames draw as well
}

// Sends a press, a drag and a release, each in its own frame. PumpEvents takes the events from
// SDL's queue and the Loop::Step after it makes them the frame's input, so the checks come after
// both.
TEST_F(SdlBackendTest, MouseEventsArriveAsPointerAndTouchZero) {
    Open();
    auto push = [](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the position must go into the member that belongs to the
        // event's type.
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
    // SDL counts y from the top, so 20 becomes 80 - 20 = 60.
    EXPECT_EQ(Input::pointerPosition(), Vector2(10, kHeight - 20));  // origin bottom left
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    push(SDL_MOUSEMOTION, 30, 20);
    backend.PumpEvents();
    Loop::Step();
    EXPECT_TRUE(Input::pointerHeld());
    // From x 10 to x 30 at the same height.
    EXPECT_EQ(Input::pointerDelta(), Vector2(20, 0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);

    push(SDL_MOUSEBUTTONUP, 30, 20);
    backend.PumpEvents();
    Loop::Step();
    EXPECT_TRUE(Input::pointerUp());
    // The touch can still be read in the frame of the release, with its last phase.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

// Nothing here saves the preferences by hand: the frame that handles the quit event has to do it.
TEST_F(SdlBackendTest, ClosingTheWindowSavesThePreferencesAndQuits) {
    Open();
    PlayerPrefs::SetInt("closing", 7);
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    backend.RunFrame();
    EXPECT_TRUE(Loop::quitRequested());
    // The value must come back from storage after the relaunch; the default of 0 in the check
    // below would show that it was lost.
    Relaunch();
    EXPECT_EQ(PlayerPrefs::GetInt("closing", 0), 7);
}

TEST_F(SdlBackendTest, MinimisingPausesAndFocusIsNoPause) {
    Open();
    // Records the calls in one list, so that their order across the two kinds of event can be
    // compared.
    struct Probe : Behaviour {
        std::vector<std::string> calls;
        void OnApplicationPause(bool p) override { calls.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { calls.push_back(f ? "focus" : "blur"); }
    };
    auto* probe = GameObject::Create("probe")->AddComponent<Probe>();
    // One step before the events, so that the probe is already running when they arrive.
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
    // The calls are made during PumpEvents itself, with no step after it. Exact equality also
    // rules out a second pause call from the loss of focus.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST_F(SdlBackendTest, AnUnknownVideoDriverFailsWithSdlsMessage) {
    ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    // Calls the backend directly, as the fixture's Open asserts success.
    std::string error;
    EXPECT_FALSE(backend.Open({}, error));
    EXPECT_FALSE(backend.isOpen());
    // The driver's name in the text shows that SDL's own reason was passed on.
    EXPECT_NE(error.find("no-such-driver"), std::string::npos) << error;
}

TEST_F(SdlBackendTest, WithoutAnAudioDeviceAPlayingSourceStillAdvances) {
    ::setenv("SDL_AUDIODRIVER", "no-such-audio", 1);
    // Has to exist before Open, where the missing device is noticed and the warning logged.
    testsupport::LogCapture log;
    // A missing audio device must not make opening fail; the fixture's checks inside Open cover
    // that.
    Open(true);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "headless"));
    // 192000 samples at 48000 a second make four seconds, long enough for the source to be still
    // playing after thirty frames.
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

// Draws one scene twice, with and without instancing, and demands identical pixels from fewer draw
// calls. The scene mixes what may share a draw (equal meshes, per-instance colours and floats)
// with what must split one (another shader, another texture scale).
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
        // Depth grows with i, from 4 to 8.5, so the seventh segment lies between the others in
        // depth as well as in order of creation.
        go->transform()->SetPosition({0, 0, 4.0f + 0.5f * static_cast<float>(i)});
        go->transform()->SetEulerAngles({0, 0, static_cast<float>(i * 50)});
        go->AddComponent<MeshFilter>()->SetSharedMesh(testsupport::RingSegmentMesh(0.8f, 1.5f, 120, 17));
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(std::make_shared<Material>(i == 6 ? "Standard" : "Custom/SimpleLit"));
        // Runs from 0 to 1, so the colours go from (1, 0.3, 0) to (0, 0.8, 1). As no two are
        // alike, an instance drawn with another's data changes the picture.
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
    // The quads of equal scale come first, and the one at x 0 takes the other scale.
    for (float x : {-1.2f, 1.2f, 0.0f}) {
        auto* r = MakeQuad("Unlit/Texture", {x, 2.4f, 10}, 1.1f);
        r->sharedMaterial()->SetMainTexture(checker);
        r->sharedMaterial()->SetMainTextureScale(x == 0 ? Vector2{3, 3} : Vector2{2, 2});
    }
    // Transparent quads over the others, blended back to front.
    for (int i = 0; i < 3; ++i) {
        // Made from near to far at depths 3.0, 3.2 and 3.4 and overlapping, so a single instanced
        // draw must order its instances the other way round to blend correctly.
        auto* r = MakeQuad("Sprites/Default", {-0.3f + 0.3f * static_cast<float>(i), 0.4f, 3.0f + 0.2f * static_cast<float>(i)}, 0.9f);
        r->sharedMaterial()->SetColor({static_cast<float>(i == 0), static_cast<float>(i == 1), static_cast<float>(i == 2), 0.5f});
    }

    GlRenderer& renderer = backend.renderer();
    ASSERT_TRUE(renderer.instancing());
    const auto instanced = Shoot();
    // Read before the next shot, as the counter covers one frame: after the second it stands at
    // 19, not at 7 + 19.
    const std::uint64_t instancedDraws = renderer.drawCalls();
    renderer.SetInstancing(false);
    const auto oneByOne = Shoot();
    ASSERT_TRUE(instanced && oneByOne);
    // Ten segments and three groups of three quads.
    EXPECT_EQ(renderer.drawCalls(), 19u);  // one draw per renderer
    // Segments: the six before the other shader, it, the three after; the lit quads; the textured quads by
    // scale; the transparent ones.
    EXPECT_EQ(instancedDraws, 3u + 1u + 2u + 1u);
    const std::vector<Color32> a = instanced->GetPixels32(), b = oneByOne->GetPixels32();
    ASSERT_EQ(a.size(), b.size());
    int differing = 0, drawn = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        differing += a[i] == b[i] ? 0 : 1;
        // Counts pixels that are not black, as two empty frames would also be equal.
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
    // The left quad covers about columns 1 to 23 with its middle near 12. Column 16 is inside it
    // at full size but outside once it has shrunk to some 2 pixels around the middle.
    const int leftX = kWidth / 2 - 8, rightX = kWidth / 2 + 8, cy = kHeight / 2;
    auto shot = Shoot();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(At(*shot, leftX, cy), Color::red()));
    EXPECT_TRUE(Near(At(*shot, rightX, cy), Color::green()));
    EXPECT_EQ(backend.renderer().meshUploads(), 1u);

    // The left quad's own mesh shrinks to a tenth: its own upload, the right one unchanged.
    const MeshPtr mesh = left->GetComponent<MeshFilter>()->sharedMesh();
    // A copy, so the original positions are still there after SetVertices replaces the mesh's own.
    const std::vector<Vector3> full = mesh->vertices();
    std::vector<Vector3> small = full;
    for (Vector3& p : small) p = p * 0.1f;
    mesh->SetVertices(small);
    shot = Shoot();
    EXPECT_TRUE(Near(At(*shot, leftX, cy), kBackground));
    EXPECT_TRUE(Near(At(*shot, rightX, cy), Color::green()));
    // One for the content the quads shared and one for the shrunken left quad.
    EXPECT_EQ(backend.renderer().meshUploads(), 2u);

    // Back to the shared content: drawn whole again from the upload already there.
    mesh->SetVertices(full);
    shot = Shoot();
    EXPECT_TRUE(Near(At(*shot, leftX, cy), Color::red()));
    EXPECT_TRUE(Near(At(*shot, rightX, cy), Color::green()));
    EXPECT_EQ(backend.renderer().meshUploads(), 2u);
}

// Counts draws to see which quads the renderer leaves out. Instancing has to be off, as it could
// merge several quads into one draw and the count of 1 would then prove nothing.
TEST_P(GlRendererTest, MeshesWhollyOutsideTheViewAreNotDrawn) {
    Open(false, GetParam());
    MakeCamera();
    backend.renderer().SetInstancing(false);  // a draw per renderer drawn
    // Behind the camera, to the left, above, and far ahead. At depth 3 the view reaches only about
    // 1.04 units sideways and 1.73 up, so the 2-unit quads at x -10 and y 12 lie wholly outside.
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

// Runs each TEST_P of this class once per kind of context; the TEST_F tests above stay on the
// fixture's default, the desktop one.
INSTANTIATE_TEST_SUITE_P(Contexts, GlRendererTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& context) { return context.param ? "OpenGlEs30" : "OpenGl33Core"; });
