#pragma once
// The frame loop. One frame:
//
//   Input hooks -> Start of new behaviours -> FixedUpdate (accumulator; each step runs the behaviours' FixedUpdate,
//   then the FixedUpdate hooks) -> PreUpdate hooks -> Update
//   -> PostUpdate hooks -> routines -> PreLateUpdate hooks -> LateUpdate -> PostLateUpdate hooks
//   -> end-of-frame routines -> deferred destroys -> scene load -> PostFrame hooks
//
// Hooks come in two kinds:
//  - Engine modules own fixed slots, listed in kEngineSlots below. Their order is part of the engine's
//    contract and does not depend on which module happened to be used first. Within a phase the slots run in
//    the order of the table.
//  - Game code adds free hooks with an explicit priority. In its phase a free hook of negative priority runs
//    before the phase's engine slots, one of priority 0 or more after them; lower priorities first, equal ones
//    in the order they were added.
//
// To add an engine slot: add its name to EngineSlot at the place it should run (phases in frame order) and a
// row to kEngineSlots at the same place; the static_asserts below keep the two in step.
//
// Every hook runs under the engine's callback policy (engine/core/Guard.h): one that throws is logged with its
// name and the frame goes on.
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class FramePhase { Input, FixedUpdate, PreUpdate, PostUpdate, PreLateUpdate, PostLateUpdate, PostFrame };

enum class EngineSlot {
    // Input
    InputFeed,        // fed device changes become the frame's input readings (before anything reads them)
    HeadlessDevice,   // the headless audio device mixes up to the frame's clock
    InterfaceEvents,  // pointer and key events go to the interface (after the input is read)
    // FixedUpdate (once per fixed step)
    PhysicsStep,      // colliders are stepped; trigger and collision messages are sent
    // PreUpdate
    WebPoll,          // transfers advance; completions are called back
    WorkerAnswers,    // finished background jobs (LoadAsync reads and decodes, clip decodes) are answered,
                      // within the frame's budget
    // PostUpdate
    AnimatorPass,     // animators step with scaled time and write their poses
    // PreLateUpdate
    Tweens,           // tweens advance (their callbacks run here)
    DelayedMessages,  // Messenger messages whose delay is over are delivered
    // PostLateUpdate
    CameraRig,        // camera brains follow their live virtual camera (targets have finished moving)
    Effects,          // particles and trails advance where their objects ended up
    // PostFrame
    PrefsSave,        // a snapshot of changed preferences goes to the writer thread
    Count
};

struct EngineSlotInfo {
    EngineSlot slot;
    FramePhase phase;
    const char* name;  // in logs
};

inline constexpr std::array<EngineSlotInfo, static_cast<size_t>(EngineSlot::Count)> kEngineSlots{{
    {EngineSlot::InputFeed, FramePhase::Input, "input feed"},
    {EngineSlot::HeadlessDevice, FramePhase::Input, "headless audio device"},
    {EngineSlot::InterfaceEvents, FramePhase::Input, "interface events"},
    {EngineSlot::PhysicsStep, FramePhase::FixedUpdate, "physics step"},
    {EngineSlot::WebPoll, FramePhase::PreUpdate, "web polling"},
    {EngineSlot::WorkerAnswers, FramePhase::PreUpdate, "worker answers"},
    {EngineSlot::AnimatorPass, FramePhase::PostUpdate, "animator pass"},
    {EngineSlot::Tweens, FramePhase::PreLateUpdate, "tweens"},
    {EngineSlot::DelayedMessages, FramePhase::PreLateUpdate, "delayed messages"},
    {EngineSlot::CameraRig, FramePhase::PostLateUpdate, "camera rig"},
    {EngineSlot::Effects, FramePhase::PostLateUpdate, "particles and trails"},
    {EngineSlot::PrefsSave, FramePhase::PostFrame, "preference save"},
}};

namespace detail {
constexpr bool SlotTableInOrder() {
    for (size_t i = 0; i < kEngineSlots.size(); ++i) {
        if (static_cast<size_t>(kEngineSlots[i].slot) != i) return false;
        if (i > 0 && kEngineSlots[i].phase < kEngineSlots[i - 1].phase) return false;
    }
    return true;
}
}  // namespace detail
static_assert(detail::SlotTableInOrder(), "kEngineSlots lists every EngineSlot once, in enum order and frame order");

// What Engine::Reset clears, in this order, before the free reset hooks of game code run (those run in the
// order they were added). Engine::Shutdown runs the free shutdown hooks first, then the engine's.
enum class ResetSlot {
    Tweens,          // tweens are dropped without callbacks
    Messages,        // listeners and pending delayed messages
    Web,             // requests aborted, connections closed, content server cleared
    Resources,       // cache, index and pending answers
    Workers,         // queued and finished background jobs are dropped (their answers never come)
    AudioMixer,      // clock and listener back to their defaults
    AudioDevice,     // the device follows the reset clock (after the mixer)
    Textures,        // texture limits
    Language,        // the system language override
    Random,          // the shared generator's seed
    Clock,           // an injected wall clock
    Input,           // fed and read device state, the pointer's event state
    Count
};

enum class ShutdownSlot {
    PrefsSave,  // changed preferences are written and the writer waited for
    Audio,      // the audio device is closed
    Web,        // every request is aborted, sockets closed
    Count
};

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

    // A free hook (see the top of this file); `name` appears in the log when it throws. The token removes it.
    static int AddHook(FramePhase phase, int priority, std::string name, std::function<void()> hook);
    // Adds a pass to an engine module's slot; several passes in one slot run in the order they were added.
    static int AddToSlot(EngineSlot slot, std::function<void()> hook);
    // Removes a hook or slot pass; one removed while hooks run does not run again, even in the same phase.
    static void RemoveHook(int token);

    // Real clock in seconds (monotonic) as the loop sees it.
    static double RealNow();
};

// Engine-wide reset: destroys every object, clears routines, time, delayed messages and module state.
// Tests call it between cases; the app calls it once at shutdown.
class Engine {
public:
    static void Reset();
    // Engine modules: what a reset clears for them, at their place in ResetSlot.
    static int AddToResetSlot(ResetSlot slot, std::function<void()> hook);
    // Game code: runs on every reset after the engine's own slots, in the order added.
    static int AddResetHook(std::function<void()> hook);
    // Called at quit: game code's shutdown hooks run first (in the order added), then the engine's slots.
    static int AddShutdownHook(std::function<void()> hook);
    static int AddToShutdownSlot(ShutdownSlot slot, std::function<void()> hook);
    static void Shutdown();
};

// A module's state that every reset puts back to `T{}`, made on first use. `T` is usually a struct private to
// one source file, so each file has its own:
//
//   struct State { bool installed = false; };
//   State& S() { return engine::ResetWithEngine<State>(); }
template <typename T>
T& ResetWithEngine() {
    static T state;
    [[maybe_unused]] static const bool hooked = [] {
        Engine::AddResetHook([] { state = T{}; });
        return true;
    }();
    return state;
}

}  // namespace engine
