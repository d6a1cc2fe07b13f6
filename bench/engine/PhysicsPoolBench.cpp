// Physics and pool benchmarks:
//  - one physics step with N colliders spread along a track, every tenth a moving kinematic body (the sweep
//    and the pair bookkeeping included);
//  - a ray into the same scene;
//  - spawning and recycling a pooled copy, against instantiating and destroying the same template.
#include <benchmark/benchmark.h>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/pool/ObjectPool.h"

namespace e = engine;

namespace {

std::vector<e::GameObject*> Track(int n) {
    e::Engine::Reset();
    std::vector<e::GameObject*> movers;
    for (int i = 0; i < n; ++i) {
        e::GameObject* go = e::GameObject::Create("c");
        go->transform()->SetPosition({static_cast<float>(i % 7) - 3.0f, 0, static_cast<float>(i) * 1.5f});
        if (i % 10 == 0) {
            go->AddComponent<e::SphereCollider>()->SetRadius(0.5f);
            go->AddComponent<e::Rigidbody>()->SetIsKinematic(true);
            movers.push_back(go);
        } else {
            auto* box = go->AddComponent<e::BoxCollider>();
            box->SetIsTrigger(i % 2 == 0);
        }
    }
    return movers;
}

void BM_PhysicsStep(benchmark::State& state) {
    auto movers = Track(static_cast<int>(state.range(0)));
    float z = 0;
    for (auto _ : state) {
        z += 0.6f;  // 30 units/s at a 0.02 s step
        for (e::GameObject* m : movers) {
            e::Vector3 p = m->transform()->position();
            p.z = std::fmod(p.z + 0.6f, 1.5f * static_cast<float>(state.range(0)));
            m->transform()->SetPosition(p);
        }
        e::Physics::Simulate();
    }
    benchmark::DoNotOptimize(z);
    e::Engine::Reset();
}
BENCHMARK(BM_PhysicsStep)->Arg(64)->Arg(256)->Arg(1024);

void BM_Raycast(benchmark::State& state) {
    Track(static_cast<int>(state.range(0)));
    e::RaycastHit hit;
    for (auto _ : state) {
        bool found = e::Physics::Raycast(e::Ray({0.2f, 0, -5}, {0, 0, 1}), hit);
        benchmark::DoNotOptimize(found);
    }
    e::Engine::Reset();
}
BENCHMARK(BM_Raycast)->Arg(64)->Arg(1024);

// Copies handed out and given back per iteration (one frame each, which frees what was destroyed).
constexpr int kBatch = 100;

std::shared_ptr<e::GameObjectTemplate> Marker() {
    std::string error;
    return e::GameObjectTemplate::FromText(
        R"({"name": "Marker", "components": [{"component": "BoxCollider", "isTrigger": true}],
            "children": [{"name": "Glow"}, {"name": "Arrow"}]})",
        "Marker.prefab", error);
}

void BM_PoolSpawnRecycle(benchmark::State& state) {
    e::Engine::Reset();
    auto marker = Marker();
    e::GameObject* parent = e::GameObject::Create("ItemMgr");
    e::ObjectPool::CreatePool(marker, 10);
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            e::GameObject* go = e::ObjectPool::Spawn(marker, parent->transform(), {0, 0, 5}, e::Quaternion::identity());
            e::ObjectPool::Recycle(go);
        }
        e::Loop::Step();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    e::Engine::Reset();
}
BENCHMARK(BM_PoolSpawnRecycle);

void BM_InstantiateDestroy(benchmark::State& state) {
    e::Engine::Reset();
    auto marker = Marker();
    e::GameObject* parent = e::GameObject::Create("ItemMgr");
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            e::GameObject* go = marker->Instantiate({0, 0, 5}, e::Quaternion::identity(), parent->transform());
            e::Object::DestroyImmediate(go);
        }
        e::Loop::Step();  // frees what was destroyed
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    e::Engine::Reset();
}
BENCHMARK(BM_InstantiateDestroy);

}  // namespace
