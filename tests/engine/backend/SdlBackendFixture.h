/*
 * Opens a drawing backend on an offscreen window, steps and draws one frame at a time, and hands
 * the frame back as a texture for colour checks. A test calls Open first, builds its scene with
 * the static helpers, then calls Shoot and samples the result with At and Near. The helpers put
 * their objects in the engine's global scene, so a test that draws several scenes resets the
 * engine between them.
 */
#pragma once
// What the drawn backend's tests share: a small offscreen window, a main camera, quads, canvases and images
// to draw, and colour checks on the frame read back.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/audio/AudioSettings.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Loop.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/TestSupport.h"

namespace sdlbackendtest {

using namespace engine;

// Fixed pixel offsets in the tests rest on this size: at depth 3 one world unit spans about 23
// pixels, so the view there is about 2.1 units wide and 3.5 high.
inline constexpr int kWidth = 48;
inline constexpr int kHeight = 80;

inline const Color kBackground{0.2f, 0.4f, 0.6f, 1.0f};

class SdlBackendTest : public testsupport::EngineTest {
protected:
    // A test may name other drivers after this and before Open, since SDL reads the variables when
    // it starts; the 1 overwrites such a leftover for the next test.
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
        // The step comes first so that the drawn frame shows the scene after its components have
        // updated.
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
        // A material of its own, so a colour set through sharedMaterial() reaches this quad alone.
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
        // With anchors and pivot at the bottom left, the anchored position is the lower left
        // corner and the size delta the full size: {0, 0, 24, 80} covers columns 0 to 23.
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

inline Color At(const Texture2D& t, int x, int y) { return t.GetPixel(x, y); }

// Holds each colour channel to the tolerance and ignores alpha; the default of 0.03 allows 7 steps
// of 255.
inline ::testing::AssertionResult Near(Color got, Color want, float tolerance = 0.03f) {
    if (std::fabs(got.r - want.r) <= tolerance && std::fabs(got.g - want.g) <= tolerance &&
        std::fabs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want ("
                                         << want.r << ", " << want.g << ", " << want.b << ")";
}

// Sums the three channel differences, so it runs from 0 to 3 for channels within 0 to 1; alpha is
// left out.
inline float DistanceTo(Color a, Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

}  // namespace sdlbackendtest
