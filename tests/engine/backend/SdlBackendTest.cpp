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
using sdlbackendtest::kHeight;
using sdlbackendtest::kWidth;
using sdlbackendtest::Near;
using sdlbackendtest::SdlBackendTest;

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
