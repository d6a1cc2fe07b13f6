#pragma once
// The frame loop. One frame:
//   Input hooks -> Start of new behaviours -> FixedUpdate (accumulator; each step runs the behaviours, then the
//   FixedUpdate hooks: physics) -> Update -> routines -> PreLateUpdate
//   hooks (tweens, delayed messages) -> LateUpdate -> end-of-frame routines -> deferred destroys -> scene load
//   -> PostFrame hooks (preference save).
#include <functional>

namespace engine {

enum class FramePhase { Input, FixedUpdate, PreUpdate, PostUpdate, PreLateUpdate, PostLateUpdate, PostFrame };

class Loop {
public:
    // Clock: a fixed step (deterministic; real time advances by the step too) or the machine's clock.
    static void UseFixedStep(double seconds);
    static void UseRealClock();
    static bool usesFixedStep();
    static double fixedStep();

    // Runs one frame with the clock's delta, or with an explicit delta (tests).
    static void Step();
    static void StepWithDelta(double unscaledDelta);
    // Runs `frames` frames (or until Quit).
    static void Run(long long frames);
    static bool IsInFrame();

    static void Quit();
    static bool quitRequested();

    static int AddHook(FramePhase phase, std::function<void()> hook);
    static void RemoveHook(int token);

    // Real clock in seconds (monotonic) as the loop sees it.
    static double RealNow();
};

// Engine-wide reset: destroys every object, clears routines, time, delayed messages and module state.
// Tests call it between cases; the app calls it once at shutdown.
class Engine {
public:
    static void Reset();
    // Modules register what they clear on Reset (runs once per registration, in order).
    static int AddResetHook(std::function<void()> hook);
    // Called at quit: modules flush what they keep (preferences are saved).
    static int AddShutdownHook(std::function<void()> hook);
    static void Shutdown();
};

}  // namespace engine
