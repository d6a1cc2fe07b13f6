#include "engine/core/Loop.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {
struct Hook {
    int token;
    FramePhase phase;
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
    std::vector<std::pair<int, std::function<void()>>> resetHooks;
    std::vector<std::pair<int, std::function<void()>>> shutdownHooks;
};
LoopState& L() {
    static LoopState s;
    return s;
}
const auto kProcessStart = std::chrono::steady_clock::now();

// Hooks removed while hooks run are only marked (token 0) and swept afterwards, so removing one (even itself)
// never shifts the hooks still to run. Hooks added meanwhile run in the same pass.
void RunHooks(FramePhase phase) {
    auto& s = L();
    auto& hooks = s.hooks;
    ++s.runningHooks;
    for (size_t i = 0; i < hooks.size(); ++i) {
        if (hooks[i].phase != phase || hooks[i].token == 0) continue;
        auto fn = hooks[i].fn;  // the call may add hooks (and move the vector)
        fn();
    }
    if (--s.runningHooks == 0) std::erase_if(hooks, [](const Hook& h) { return h.token == 0; });
}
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
    SceneManager::ProcessPendingLoad();
    World::Compact();
    RunHooks(FramePhase::PostFrame);
}

void Loop::Run(long long frames) {
    for (long long i = 0; i < frames && !L().quit; ++i) Step();
}

bool Loop::IsInFrame() { return L().inFrame; }
void Loop::Quit() { L().quit = true; }
bool Loop::quitRequested() { return L().quit; }

int Loop::AddHook(FramePhase phase, std::function<void()> hook) {
    int token = L().nextToken++;
    L().hooks.push_back({token, phase, std::move(hook)});
    return token;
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

int Engine::AddResetHook(std::function<void()> hook) {
    int token = L().nextToken++;
    L().resetHooks.emplace_back(token, std::move(hook));
    return token;
}

int Engine::AddShutdownHook(std::function<void()> hook) {
    int token = L().nextToken++;
    L().shutdownHooks.emplace_back(token, std::move(hook));
    return token;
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
    auto hooks = s.resetHooks;
    for (auto& [token, fn] : hooks) fn();
}

void Engine::Shutdown() {
    auto hooks = L().shutdownHooks;
    for (auto& [token, fn] : hooks) fn();
}

}  // namespace engine
