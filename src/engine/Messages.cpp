/*
 * Delivers named messages to listeners, either at once or after a delay. One static State holds
 * the listeners by name and the queue of delayed messages, which Pump checks in the PreLateUpdate
 * phase against unscaled time. The first AddListener or delayed Send installs the hooks. No lock
 * guards the state.
 */
#include "engine/Messages.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/Loop.h"
#include "engine/Time.h"

namespace engine {
namespace {
struct Entry {
    int token;
    // Shared ownership keeps a function alive while it runs, even if it removes its own listener.
    std::shared_ptr<Messenger::Listener> fn;
};
struct Delayed {
    std::string name;
    std::any data;
    double due;
};
struct State {
    std::map<std::string, std::vector<Entry>, std::less<>> listeners;
    std::vector<Delayed> delayed;
    int nextToken = 1;
    bool hooked = false;
};
State& S() {
    static State s;
    return s;
}

void Deliver(std::string_view name, const std::any& data) {
    auto it = S().listeners.find(name);
    if (it == S().listeners.end()) return;
    // Iterating over a copy lets listeners add or remove others; one added during a delivery first
    // hears the next message.
    auto snapshot = it->second;
    for (auto& e : snapshot) {
        // Skip listeners removed by an earlier listener of this same delivery.
        auto cur = S().listeners.find(name);
        if (cur == S().listeners.end()) return;
        bool present = false;
        for (auto& c : cur->second)
            if (c.token == e.token) present = true;
        if (present) (*e.fn)(data);
    }
}

void Pump() {
    auto& s = S();
    if (s.delayed.empty()) return;
    double now = Time::unscaledTimeAsDouble();
    std::vector<Delayed> due;
    std::vector<Delayed> keep;
    // Due messages keep the order they were sent in, not the order of their due times.
    for (auto& d : s.delayed) (d.due <= now + 1e-9 ? due : keep).push_back(std::move(d));
    // The queue is restored before delivery, so a delayed Send made by a listener joins it and
    // waits for a later Pump.
    s.delayed = std::move(keep);
    for (auto& d : due) Deliver(d.name, d.data);
}
void EnsureHooks() {
    auto& s = S();
    if (s.hooked) return;
    s.hooked = true;
    Loop::AddHook(FramePhase::PreLateUpdate, Pump);
    Engine::AddResetHook(Messenger::Clear);
}
}  // namespace

int Messenger::AddListener(std::string_view name, Listener listener) {
    EnsureHooks();
    auto& s = S();
    // Tokens are unique across all names and Clear does not restart them, so an old token cannot
    // remove a newer listener.
    int token = s.nextToken++;
    auto it = s.listeners.find(name);
    if (it == s.listeners.end()) it = s.listeners.emplace(std::string(name), std::vector<Entry>{}).first;
    it->second.push_back({token, std::make_shared<Listener>(std::move(listener))});
    return token;
}

void Messenger::RemoveListener(std::string_view name, int token) {
    auto it = S().listeners.find(name);
    if (it == S().listeners.end()) return;
    std::erase_if(it->second, [token](const Entry& e) { return e.token == token; });
}

void Messenger::RemoveAllListeners(std::string_view name) {
    auto it = S().listeners.find(name);
    // The name stays with an empty list, which is why HasListener also tests for emptiness.
    if (it != S().listeners.end()) it->second.clear();
}

bool Messenger::HasListener(std::string_view name) {
    auto it = S().listeners.find(name);
    return it != S().listeners.end() && !it->second.empty();
}

void Messenger::Send(std::string_view name, std::any data, float delaySeconds) {
    // Without a positive delay, the listeners run before Send returns.
    if (delaySeconds <= 0.0f) {
        Deliver(name, data);
        return;
    }
    EnsureHooks();
    auto& s = S();
    s.delayed.push_back({std::string(name), std::move(data), Time::unscaledTimeAsDouble() + delaySeconds});
}

void Messenger::Clear() {
    S().listeners.clear();
    S().delayed.clear();
}

}  // namespace engine
