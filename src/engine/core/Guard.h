#pragma once
// The engine's one policy for code it calls back (component callbacks, frame hooks, event handlers, message
// listeners, routines, tween and web callbacks): an exception that escapes the callback is logged as an error
// naming what failed ("Update of 'Player' (game::Runner) failed: ..."), and the engine goes on with the next
// callback. Nothing a callback throws leaves the loop half-way through a frame.
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// Logs "<what> failed: <reason>" for the exception in flight (any type).
void LogCallbackFailure(std::string_view what, const std::exception_ptr& error);

// Calls `fn`; answers false when it threw (the exception is logged and dropped). `describe` names the callback
// and is only called on failure: a string, or a callable answering one, so the happy path builds no text.
template <typename Describe, typename F>
bool Guarded(Describe&& describe, F&& fn) {
    try {
        std::forward<F>(fn)();
        return true;
    } catch (...) {
        if constexpr (std::is_convertible_v<Describe, std::string_view>) {
            LogCallbackFailure(describe, std::current_exception());
        } else {
            LogCallbackFailure(std::string(describe()), std::current_exception());
        }
        return false;
    }
}

// Runs a cleanup at scope exit, on return and on an exception alike.
template <typename F>
class ScopeExit {
public:
    explicit ScopeExit(F f) : mF(std::move(f)) {}
    ~ScopeExit() { mF(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    F mF;
};

}  // namespace engine
