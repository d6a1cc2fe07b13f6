#include "engine/core/Loop.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Guard.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Hooks run in the order of (group, order, token): group 0 holds free hooks of negative priority, 1 the engine
// slots (order = the slot's row in kEngineSlots), 2 the other free hooks (order = priority).
struct Hook {
    int token;
    FramePhase phase;
    int group;
    int order;
    std::string name;
    std::function<void()> fn;
    bool Before(const Hook& o) const {
        if (group != o.group) return group < o.group;
        if (order != o.order) return order < o.order;
        return token < o.token;
    }
};
// Reset and shutdown passes: `order` places engine slots and free hooks (see Reset and Shutdown).
struct Pass {
    int token;
    int order;
    std::function<void()> fn;
};
struct LoopState {
    std::vector<Hook> hooks;
    int runningHooks = 0;  // depth of RunHooks calls under way
    int nextToken = 1;
    bool fixed = true;
    double step = 1.0 / 60.0;
    double lastReal = -1.0;
    double fixedAccumulator = 0.0;
    double realtime = 0.0;  // the loop's real-time clock (advances by the step when fixed)
    bool inFrame = false;
    bool quit = false;
    std::vector<Pass> resetPasses;
    std::vector<Pass> shutdownPasses;
};
LoopState& L() {
    static LoopState s;
    return s;
}
const auto kProcessStart = std::chrono::steady_clock::now();

int AddHookEntry(FramePhase phase, int group, int order, std::string name, std::function<void()> fn) {
    int token = L().nextToken++;
    L().hooks.push_back({token, phase, group, order, std::move(name), std::move(fn)});
    return token;
}

// Each step picks the next hook after the one that just ran, so hooks added meanwhile run in the same pass
// when their place is still ahead, and removed ones (marked with token 0, swept afterwards) never run.
void RunHooks(FramePhase phase) {
    auto& s = L();
    auto& hooks = s.hooks;
    ++s.runningHooks;
    ScopeExit done([&s] {
        if (--s.runningHooks == 0) std::erase_if(s.hooks, [](const Hook& h) { return h.token == 0; });
    });
    bool started = false;
    Hook last{};  // the key of the hook that ran last
    for (;;) {
        const Hook* next = nullptr;
        for (const Hook& h : hooks) {
            if (h.token == 0 || h.phase != phase) continue;
            if (started && !last.Before(h)) continue;
            if (!next || h.Before(*next)) next = &h;
        }
        if (!next) break;
        started = true;
        last = {next->token, next->phase, next->group, next->order, {}, nullptr};
        auto fn = next->fn;  // the call may add hooks (and move the vector)
        std::string name = next->name;
        Guarded([&] { return "Frame hook '" + name + "'"; }, fn);
    }
}

int AddPass(std::vector<Pass>& passes, int order, std::function<void()> fn) {
    int token = L().nextToken++;
    auto at = std::upper_bound(passes.begin(), passes.end(), order,
                               [](int o, const Pass& p) { return o < p.order; });
    passes.insert(at, {token, order, std::move(fn)});
    return token;
}

void RunPasses(const std::vector<Pass>& passes, const char* what) {
    auto copy = passes;  // a pass may register more
    for (auto& p : copy) Guarded(what, p.fn);
}

// Free reset hooks come after every engine slot; free shutdown hooks before them.
constexpr int kFreeResetOrder = static_cast<int>(ResetSlot::Count);
constexpr int kFreeShutdownOrder = -1;
}  // namespace

float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
double Time::realtimeSinceStartupAsDouble() {
    if (L().fixed) return L().realtime;
    return Loop::RealNow();
}

double Loop::RealNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProcessStart).count();
}

void Loop::UseFixedStep(double seconds) {
    L().fixed = true;
    L().step = seconds > 0 ? seconds : 1.0 / 60.0;
}

void Loop::UseRealClock() {
    L().fixed = false;
    L().lastReal = -1.0;
}

bool Loop::usesFixedStep() { return L().fixed; }
double Loop::fixedStep() { return L().step; }

void Loop::Step() {
    auto& s = L();
    double dt;
    if (s.fixed) {
        dt = s.step;
    } else {
        double now = RealNow();
        dt = s.lastReal < 0 ? 0.0 : now - s.lastReal;
        s.lastReal = now;
    }
    StepWithDelta(dt);
}

void Loop::StepWithDelta(double unscaledDelta) {
    auto& s = L();
    if (s.inFrame) return;
    s.inFrame = true;
    // Whatever escapes, the next frame starts from a clean state.
    ScopeExit restore([&s] {
        s.inFrame = false;
        Time::sInFixed = false;
    });
    if (unscaledDelta < 0) unscaledDelta = 0;

    Time::sFrameCount++;
    Time::sUnscaledDeltaTime = static_cast<float>(unscaledDelta);
    Time::sUnscaledTime += unscaledDelta;
    if (s.fixed) s.realtime += unscaledDelta;
    double clamped = std::min(unscaledDelta, static_cast<double>(Time::sMaximumDeltaTime));
    double scaled = clamped * Time::sTimeScale;
    Time::sDeltaTime = static_cast<float>(scaled);
    Time::sTime += scaled;

    RunHooks(FramePhase::Input);
    World::RunStarts();

    // Fixed updates catch up with scaled time, a bounded number of steps per frame.
    s.fixedAccumulator += scaled;
    int steps = 0;
    const double fdt = Time::sFixedDeltaTime;
    while (s.fixedAccumulator + 1e-9 >= fdt && steps < 8) {
        float saved = Time::sDeltaTime;
        Time::sInFixed = true;
        Time::sDeltaTime = Time::sFixedDeltaTime;
        Time::sFixedTime += fdt;
        World::RunFixedUpdate();
        RunHooks(FramePhase::FixedUpdate);
        Time::sInFixed = false;
        Time::sDeltaTime = saved;
        s.fixedAccumulator -= fdt;
        ++steps;
    }
    if (steps == 8) s.fixedAccumulator = 0;

    RunHooks(FramePhase::PreUpdate);
    World::RunUpdate();
    RunHooks(FramePhase::PostUpdate);
    Routines::Tick(false);
    RunHooks(FramePhase::PreLateUpdate);
    World::RunLateUpdate();
    RunHooks(FramePhase::PostLateUpdate);
    Routines::Tick(true);
    World::ProcessDestroys();
    s.inFrame = false;
    Guarded("Loading the next scene", [] { SceneManager::ProcessPendingLoad(); });
    World::Compact();
    RunHooks(FramePhase::PostFrame);
}

void Loop::Run(long long frames) {
    for (long long i = 0; i < frames && !L().quit; ++i) Step();
}

bool Loop::IsInFrame() { return L().inFrame; }
void Loop::Quit() { L().quit = true; }
bool Loop::quitRequested() { return L().quit; }

int Loop::AddHook(FramePhase phase, int priority, std::string name, std::function<void()> hook) {
    return AddHookEntry(phase, priority < 0 ? 0 : 2, priority, std::move(name), std::move(hook));
}

int Loop::AddToSlot(EngineSlot slot, std::function<void()> hook) {
    const auto& info = kEngineSlots[static_cast<size_t>(slot)];
    return AddHookEntry(info.phase, 1, static_cast<int>(slot), info.name, std::move(hook));
}

void Loop::RemoveHook(int token) {
    auto& s = L();
    if (token == 0) return;
    if (s.runningHooks == 0) {
        std::erase_if(s.hooks, [token](const Hook& h) { return h.token == token; });
        return;
    }
    for (Hook& h : s.hooks)
        if (h.token == token) {
            h.token = 0;
            h.fn = nullptr;
        }
}

int Engine::AddToResetSlot(ResetSlot slot, std::function<void()> hook) {
    return AddPass(L().resetPasses, static_cast<int>(slot), std::move(hook));
}

int Engine::AddResetHook(std::function<void()> hook) {
    return AddPass(L().resetPasses, kFreeResetOrder, std::move(hook));
}

int Engine::AddShutdownHook(std::function<void()> hook) {
    return AddPass(L().shutdownPasses, kFreeShutdownOrder, std::move(hook));
}

int Engine::AddToShutdownSlot(ShutdownSlot slot, std::function<void()> hook) {
    return AddPass(L().shutdownPasses, static_cast<int>(slot), std::move(hook));
}

void Engine::Reset() {
    auto& s = L();
    Routines::StopAll();
    World::DestroyScene(true);
    World::Compact();
    Routines::StopAll();
    SceneManager::ResetForTests();
    World::activeScene = 0;
    Time::sDeltaTime = Time::sUnscaledDeltaTime = 0;
    Time::sTime = Time::sUnscaledTime = Time::sFixedTime = 0;
    Time::sTimeScale = 1;
    Time::sFrameCount = 0;
    Time::sFixedDeltaTime = 0.02f;
    Time::sMaximumDeltaTime = 0.3333333f;
    s.fixedAccumulator = 0;
    s.realtime = 0;
    s.lastReal = -1;
    s.quit = false;
    s.inFrame = false;
    Application::ResetLifeState();
    RunPasses(s.resetPasses, "A reset hook");
}

void Engine::Shutdown() {
    RunPasses(L().shutdownPasses, "A shutdown hook");
}

}  // namespace engine
