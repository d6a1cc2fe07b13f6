// The drawn backend: one whole frame (the engine's frame, drawing, waiting for the GPU) in SDL's offscreen
// window at 540 x 960 on whatever GL the machine has (Mesa's llvmpipe in CI): 300 lit ring arcs of 81 vertex
// pairs in a tunnel, 2,000 additive particles and one canvas with a bar, a sliced panel and a text line.
// Target: at most 8 ms of the whole process's CPU a frame ("process_cpu_ms": every thread, the software
// rasteriser's too, divided by the frames). The second argument turns instanced drawing on (1) or off (0);
// the "draws" counter is the draw calls of a frame.
//
// RINGBEAT_BENCH_SHOT=/path/frame.png writes the last frame drawn, to see what was timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/audio/AudioSettings.h"
#include "engine/backend/GlRenderer.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/MeshFixtures.h"

namespace {

namespace e = engine;

void BuildScene(int parts) {
    auto* cam = e::GameObject::Create("camera")->AddComponent<e::Camera>();
    cam->gameObject()->SetTag(e::Camera::kMainCameraTag);
    cam->SetClearFlags(e::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor({0.05f, 0.05f, 0.12f, 1});
    auto* light = e::GameObject::Create("light")->AddComponent<e::Light>();
    light->transform()->SetEulerAngles({30, 20, 0});
    auto& rs = e::RenderSettings::current();
    rs.fog = true;
    rs.fogMode = e::FogMode::Linear;
    rs.fogColor = {0.05f, 0.05f, 0.12f, 1};
    rs.fogStartDistance = 10;
    rs.fogEndDistance = 80;

    if (parts == 0) return;
    for (int i = 0; i < 300; ++i) {
        auto* go = e::GameObject::Create("arc");
        go->transform()->SetPosition({0, 0, 4.0f + static_cast<float>(i) * 0.25f});
        go->transform()->SetEulerAngles({0, 0, static_cast<float>(i * 37 % 360)});
        go->AddComponent<e::MeshFilter>()->SetSharedMesh(testsupport::RingSegmentMesh(2.0f, 2.3f, 90, 81));
        auto* r = go->AddComponent<e::MeshRenderer>();
        auto m = std::make_shared<e::Material>("Custom/SimpleLit");
        const float hue = static_cast<float>(i % 12) / 12.0f;
        m->SetColor("_Color", {0.5f + 0.5f * std::cos(hue * 6.283f), 0.5f + 0.5f * std::cos(hue * 6.283f - 2.1f),
                               0.5f + 0.5f * std::cos(hue * 6.283f + 2.1f), 1});
        r->SetSharedMaterial(m);
    }

    if (parts == 1) return;
    auto* fx = e::GameObject::Create("particles");
    fx->transform()->SetPosition({0, -1, 8});
    auto* ps = fx->AddComponent<e::ParticleSystem>();
    ps->main.maxParticles = 2000;
    ps->main.startLifetime = 1000.0f;
    ps->main.startSpeed = 0.2f;
    ps->main.startSize = 0.08f;
    ps->main.startColor = {1, 0.8f, 0.3f, 1};
    ps->emission.rateOverTime = 0;
    ps->shape.shapeType = e::ParticleShapeType::Sphere;
    ps->shape.radius = 3;
    ps->Emit(2000);
    auto* pr = fx->AddComponent<e::ParticleSystemRenderer>();
    pr->SetSharedMaterial(std::make_shared<e::Material>("Particles/Additive"));

    if (parts == 2) return;
    auto* canvas = e::GameObject::CreateUI("canvas")->AddComponent<e::Canvas>();
    auto tex = e::Texture2D::Create(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            tex->SetPixel(x, y, (x < 3 || y < 3 || x > 12 || y > 12) ? e::Color::white() : e::Color(0.3f, 0.3f, 0.4f, 0.8f));
    auto sprite = e::Sprite::Create(tex, {0, 0, 16, 16}, {0.5f, 0.5f}, 100, 0, e::SpriteMeshType::FullRect, {4, 4, 4, 4});
    auto* panel = e::GameObject::CreateUI("panel", canvas->transform())->AddComponent<e::Image>();
    panel->SetSprite(sprite);
    panel->SetType(e::Image::Type::Sliced);
    panel->rectTransform()->SetAnchoredPosition({0, 380});
    panel->rectTransform()->SetSizeDelta({480, 120});
    auto* bar = e::GameObject::CreateUI("bar", canvas->transform())->AddComponent<e::Image>();
    bar->SetType(e::Image::Type::Filled);
    bar->SetFillMethod(e::Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.6f);
    bar->SetColor({0.2f, 0.9f, 0.4f, 1});
    bar->rectTransform()->SetAnchoredPosition({0, -420});
    bar->rectTransform()->SetSizeDelta({440, 24});
    auto* text = e::GameObject::CreateUI("score", canvas->transform())->AddComponent<e::Text>();
    text->SetText("Score 123456   Combo x42");
    text->SetFontSize(32);
    text->SetAlignment(e::TextAnchor::MiddleCenter);
    text->rectTransform()->SetAnchoredPosition({0, 380});
    text->rectTransform()->SetSizeDelta({460, 60});
}

// The CPU time of every thread of the process so far.
double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void DrawnFrame(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    e::Engine::Reset();
    e::Loop::UseFixedStep(1.0 / 60.0);
    e::SdlBackend backend;
    e::WindowSettings window;
    window.audio = false;
    std::string error;
    if (!backend.Open(window, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    backend.renderer().SetInstancing(state.range(1) != 0);
    backend.renderer().SetRestWhenUnchanged(false);  // every frame is drawn: drawing is what is timed
    BuildScene(static_cast<int>(state.range(0)));
    for (int i = 0; i < 3; ++i) backend.RunFrame();  // uploads and programs
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        backend.RunFrame();
        backend.renderer().Finish();
    }
    const double cpu = ProcessCpuSeconds() - cpuBefore;
    state.counters["process_cpu_ms"] = 1000.0 * cpu / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    if (const char* shot = std::getenv("RINGBEAT_BENCH_SHOT")) {
        if (!backend.WriteScreenshot(shot, error)) state.SkipWithError(error.c_str());
    }
    state.counters["draws"] = static_cast<double>(backend.renderer().drawCalls());
    const auto info = backend.renderer().info();
    state.SetLabel(info.renderer);
    backend.Close();
    e::Engine::Reset();
}
// 0: the camera alone (clearing, showing, waiting); 1: and the arcs; 2: and the particles; 3: the whole scene.
BENCHMARK(DrawnFrame)
    ->ArgsProduct({{0, 1, 2, 3}, {1}})
    ->Args({1, 0})
    ->Args({3, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
