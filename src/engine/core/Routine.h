#pragma once
// Routines: C++20 coroutines stepped by the frame loop.
//
//   Routine Blink(Image* img) {
//       while (true) { img->SetEnabled(!img->enabled()); co_await Seconds{0.5f}; }
//   }
//   behaviour->StartRoutine(Blink(img));
//
// The first step runs inside StartRoutine. `Seconds` follows Time::timeScale (0 freezes it), `RealSeconds`
// does not. A routine ends with its host behaviour (destroyed or its object deactivated).
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, EndOfFrame, Child };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0.0;  // absolute (scaled or real) time for Seconds/RealSeconds
    long long frame = 0; // frame the wait was set in
    std::function<bool()> predicate;
    int child = 0;  // routine id of the awaited child
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        std::exception_ptr exception;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : mHandle(h) {}
    Routine(Routine&& o) noexcept : mHandle(std::exchange(o.mHandle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (mHandle) mHandle.destroy();
            mHandle = std::exchange(o.mHandle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (mHandle) mHandle.destroy();
    }
    Handle Release() { return std::exchange(mHandle, {}); }
    bool valid() const { return static_cast<bool>(mHandle); }

    // Awaiting a routine runs it as a child: the parent resumes once the child has ended.
    struct ChildAwaiter {
        Handle child;
        int childId = 0;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    Handle mHandle;
};

namespace detail {
void SetWait(Routine::Handle h, WaitKind kind, double seconds);
}

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::NextFrame, 0); }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::EndOfFrame, 0); }
    void await_resume() const noexcept {}
};

struct Seconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::Seconds, seconds); }
    void await_resume() const noexcept {}
};

struct RealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::RealSeconds, seconds); }
    void await_resume() const noexcept {}
};

// Resumes on the first frame (after this one) in which the predicate holds.
// With GCC 12, `co_await Until{[&] {...}}` on a capturing lambda can crash (the compiler mishandles the
// temporary across the suspension); name the awaitable first: `Until wait{...}; co_await wait;`.
struct Until {
    std::function<bool()> predicate;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::SetWait(h, WaitKind::Until, 0);
        h.promise().wait.predicate = predicate;
    }
    void await_resume() const noexcept {}
};

// What a routine hands back: a shared slot, taken by value by the routine and kept by whoever started or awaits
// it, so the value outlives either side (a reference parameter would dangle once a routine is started rather
// than awaited and its caller's frame is gone).
//
//   RoutineResult<int> answer;
//   co_await Compute(answer);          // Routine Compute(RoutineResult<int> out) { ...; out.Set(42); }
//   if (answer.ready()) use(*answer);
template <typename T>
class RoutineResult {
public:
    RoutineResult() : mSlot(std::make_shared<std::optional<T>>()) {}
    void Set(T value) const { *mSlot = std::move(value); }
    void Clear() const { mSlot->reset(); }
    bool ready() const { return mSlot->has_value(); }
    // The value, or T{} while none was set.
    T value() const { return mSlot->has_value() ? **mSlot : T{}; }
    const T& operator*() const { return mSlot->value(); }

private:
    std::shared_ptr<std::optional<T>> mSlot;
};

// Routines not tied to a component (engine services); they run until they end or are stopped.
class Routines {
public:
    static RoutineHandle Start(Routine routine, Behaviour* host = nullptr, std::string name = {});
    static void Stop(RoutineHandle handle);
    static bool IsRunning(RoutineHandle handle);
    static int RunningCount();
    // Stops every routine hosted by `host` (its destruction or deactivation).
    static void StopAllFor(Behaviour* host);
    // Internal: resumes the routines whose wait is over; `endOfFrame` selects the end-of-frame waits.
    static void Tick(bool endOfFrame);
    static void StopAll();
};

}  // namespace engine
