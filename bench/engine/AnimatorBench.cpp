// Animator pass: 10 animators (the runner, the mirrored runner, a preview and menu tabs), each a model of 20
// transforms cross-fading back and forth between two looping clips, with two state behaviours and one clip event
// per loop. One iteration is one frame of the pass over all 10 (divide by 10 for one animator); reports the heap allocations per frame after the first frames.
#include <benchmark/benchmark.h>

#include <any>
#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/animation/Animator.h"
#include "engine/core/Loop.h"
#include "engine/core/SendMessage.h"

#include "../CountAllocations.h"

namespace {
using benchsupport::gAllocations;
}  // namespace

namespace {

namespace e = engine;

constexpr int kAnimators = 10;
constexpr int kBones = 20;

class Counting : public e::StateMachineBehaviour {
public:
    int updates = 0;
    void OnStateUpdate(e::Animator&, const e::AnimatorStateInfo& info, int) override {
        if (info.normalizedTime >= 0) ++updates;
    }
};

class StepSink : public e::Behaviour {
public:
    int steps = 0;
    void OnStep(const std::any& data) { steps += std::any_cast<int>(data); }
};

std::shared_ptr<e::AnimationClip> Clip(const char* name, float phase) {
    auto clip = std::make_shared<e::AnimationClip>(name);
    clip->SetLength(1.0f);
    clip->SetLooping(true);
    for (int b = 0; b < kBones; ++b) {
        const std::string path = "Bone" + std::to_string(b);
        for (auto prop : {e::ClipProperty::LocalPosition, e::ClipProperty::LocalRotation, e::ClipProperty::LocalScale}) {
            e::ClipCurve c;
            c.path = path;
            c.property = prop;
            for (int a = 0; a < 3; ++a) {
                c.axes[a] = e::AnimationCurve({{0, phase, 0, 0}, {0.5f, phase + 1 + a, 0, 0}, {1, phase, 0, 0}});
                c.hasAxis[a] = true;
            }
            clip->AddCurve(std::move(c));
        }
    }
    clip->AddEvent({0.25f, "OnStep", 1});
    return clip;
}

std::shared_ptr<e::AnimatorController> CrossFading() {
    e::StateMachineBehaviours::Add<Counting>("BenchCounting");
    auto c = std::make_shared<e::AnimatorController>("Bench");
    c->AddLayer("Base Layer");
    for (auto [name, phase] : {std::pair{"A", 0.0f}, std::pair{"B", 2.0f}}) {
        int s = c->AddState(0, name, Clip(name, phase));
        for (int i = 0; i < 2; ++i) {
            e::StateBehaviourEntry entry;
            entry.type = e::StateMachineBehaviours::Find("BenchCounting");
            c->layer(0).states[static_cast<size_t>(s)].behaviours.push_back(std::move(entry));
        }
    }
    // Each state hands over at half its loop with a 0.4 s cross-fade: most frames blend two clips.
    for (auto [from, to] : {std::pair{0, 1}, std::pair{1, 0}}) {
        auto& t = c->AddTransition(0, from, to);
        t.hasExitTime = true;
        t.exitTime = 0.5f;
        t.duration = 0.4f;
    }
    return c;
}

void BM_AnimatorPass(benchmark::State& state) {
    e::Engine::Reset();
    e::ComponentMessages::Register<StepSink>("OnStep", &StepSink::OnStep);
    auto controller = CrossFading();
    std::vector<e::Animator*> animators;
    for (int i = 0; i < kAnimators; ++i) {
        e::GameObject* model = e::GameObject::Create("Model" + std::to_string(i));
        for (int b = 0; b < kBones; ++b) e::GameObject::Create("Bone" + std::to_string(b), model->transform());
        model->AddComponent<StepSink>();
        auto* a = model->AddComponent<e::Animator>();
        a->SetRuntimeAnimatorController(controller);
        animators.push_back(a);
    }
    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < 120; ++i) e::detail::StepAnimators(dt);  // past the first frames and transitions
    long long frames = 0;
    const long long before = gAllocations.load();
    for (auto _ : state) {
        e::detail::StepAnimators(dt);
        ++frames;
    }
    const long long allocations = gAllocations.load() - before;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0.0;
    state.counters["in_transition"] = animators[0]->IsInTransition(0) ? 1 : 0;
    e::Engine::Reset();
}
BENCHMARK(BM_AnimatorPass)->Unit(benchmark::kMicrosecond);

}  // namespace
