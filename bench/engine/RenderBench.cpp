// Render data benchmarks:
//  - one ring arc rebuilt in place, in the order the ring generators use (81 and 361 vertex pairs);
//  - recolouring 200 two-material renderers through one shared property block (no material is made);
//  - Camera::main with 8 enabled cameras, the main one enabled last.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace {

namespace e = engine;

void ArcRebuild(benchmark::State& state) {
    const int pairs = static_cast<int>(state.range(0));
    e::Mesh mesh("arc");
    std::vector<e::Vector3> v(size_t(2 * pairs)), n(size_t(2 * pairs), e::Vector3::back());
    std::vector<e::Vector2> uv(size_t(2 * pairs));
    std::vector<int> t;
    // Pairs sit one degree apart, even indices on the inner radius and odd ones on the outer. 81
    // pairs therefore span 80 degrees, while 361 close the circle, with pair 360 lying on pair 0
    // as a separate seam pair whose u is 360/361 instead of 0.
    for (int k = 0; k < pairs; ++k) {
        float a = static_cast<float>(k) * e::Mathf::Deg2Rad;
        v[size_t(2 * k)] = {std::cos(a) * 2.0f, std::sin(a) * 2.0f, 0};
        v[size_t(2 * k + 1)] = {std::cos(a) * 2.2f, std::sin(a) * 2.2f, 0};
        uv[size_t(2 * k)] = {float(k) / float(pairs), 0.1f};
        uv[size_t(2 * k + 1)] = {float(k) / float(pairs), 0.3f};
    }
    // Each gap between neighbouring pairs becomes two triangles of the same winding: k = 0 gives
    // (0, 3, 1) and (0, 2, 3). Stopping at k + 1 < pairs keeps 2k + 3 inside the vertex list, so
    // 81 pairs yield 80 quads and 480 indices.
    for (int k = 0; k + 1 < pairs; ++k) t.insert(t.end(), {2 * k, 2 * k + 3, 2 * k + 1, 2 * k, 2 * k + 2, 2 * k + 3});
    for (auto _ : state) {
        // Emptying the triangles first means no old index refers to a vertex list that is being
        // replaced; normals and uvs follow the vertices because they hold one entry per vertex.
        mesh.SetTriangles({});
        mesh.SetVertices(v);
        mesh.SetTriangles(t);
        mesh.SetNormals(n);
        mesh.SetUV(uv);
        benchmark::DoNotOptimize(mesh.version());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ArcRebuild)->Arg(81)->Arg(361);

void RecolourThroughSharedBlock(benchmark::State& state) {
    e::Engine::Reset();
    auto shared = std::make_shared<e::Material>("Particles/Additive");
    std::vector<e::MeshRenderer*> rings;
    for (int i = 0; i < 200; ++i) {
        auto* r = e::GameObject::Create("ring")->AddComponent<e::MeshRenderer>();
        r->SetSharedMaterials({shared, shared});
        rings.push_back(r);
    }
    static e::MaterialPropertyBlock block;
    // Counted after the setup, so the one shared material is already included and only materials
    // made by the loop can shift the number.
    const int before = e::Material::liveCount();
    float g = 0;
    for (auto _ : state) {
        // Green climbs by 0.01 a pass and restarts at 0 once above 1, so successive passes write a
        // different colour.
        g = g > 1 ? 0 : g + 0.01f;
        for (auto* r : rings) {
            r->GetPropertyBlock(block);
            block.SetColor("_TintColor", e::Color(0, g, 1, 1));
            // The block goes to material index 1 alone; both slots hold the same material, so
            // tinting the material itself would recolour all 200 renderers.
            r->SetPropertyBlock(block, 1);
        }
    }
    if (e::Material::liveCount() != before) state.SkipWithError("recolouring made materials");
    state.SetItemsProcessed(state.iterations() * 200);
    e::Engine::Reset();
}
BENCHMARK(RecolourThroughSharedBlock);

void CameraMain(benchmark::State& state) {
    e::Engine::Reset();
    for (int i = 0; i < 7; ++i) e::GameObject::Create("ui")->AddComponent<e::Camera>();
    auto* main = e::GameObject::Create("main");
    main->SetTag("MainCamera");
    main->AddComponent<e::Camera>();
    for (auto _ : state) benchmark::DoNotOptimize(e::Camera::main());
    e::Engine::Reset();
}
BENCHMARK(CameraMain);

}  // namespace
