/*
 * Keeps one Event per message name and a queue of delayed messages, both in a single static State.
 * An undelayed Send goes straight through Deliver to the listeners; a delayed one is queued with
 * its due time, and Pump, run from the engine loop, delivers it later. EnsureHooks ties Pump and
 * Clear into the engine the first time something is stored.
 */
#include "engine/core/Messages.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Guard.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct Delayed {
    std::string name;
    std::any data;
    // Absolute unscaled time, not a remaining delay: sent at 10.0 with a delay of 0.5, it is 10.5.
    double due;
};
struct State {
    // One event per name. Entries are never erased (Clear empties them), so an event being raised stays put
    // whatever its listeners do.
    std::map<std::string, Event<const std::any&>, std::less<>> listeners;
    std::vector<Delayed> delayed;
    bool hooked = false;
};
State& S() {
    static State s;
    return s;
}

void Deliver(std::string_view name, const std::any& data) {
    // The map's std::less<> lets it be searched by string_view without building a std::string.
    auto it = S().listeners.find(name);
    if (it != S().listeners.end()) it->second.Invoke(data);
}

void Pump() {
    auto& s = S();
    if (s.delayed.empty()) return;
    double now = Time::unscaledTimeAsDouble();
    std::vector<Delayed> due;
    std::vector<Delayed> keep;
    for (auto& d : s.delayed) (d.due <= now + 1e-9 ? due : keep).push_back(std::move(d));
    // The kept messages go back before any delivery, because a listener may Send with a delay and
    // so append to this queue. Messages due together go out in queue order, not by due time.
    s.delayed = std::move(keep);
    for (auto& d : due) Deliver(d.name, d.data);
}
void EnsureHooks() {
    auto& s = S();
    if (s.hooked) return;
    s.hooked = true;
    Loop::AddToSlot(EngineSlot::DelayedMessages, Pump);
    Engine::AddToResetSlot(ResetSlot::Messages, Messenger::Clear);
}
}  // namespace

int Messenger::AddListener(std::string_view name, Listener listener) {
    EnsureHooks();
    auto& listeners = S().listeners;
    auto it = listeners.find(name);
    if (it == listeners.end()) it = listeners.emplace(std::string(name), Event<const std::any&>{}).first;
    // Guarded here rather than by the event, so the log names the message.
    return it->second.Add([message = it->first, listener = std::move(listener)](const std::any& data) {
        Guarded([&] { return "A listener of message '" + message + "'"; }, [&] { listener(data); });
    });
}

void Messenger::RemoveListener(std::string_view name, int token) {
    auto it = S().listeners.find(name);
    if (it == S().listeners.end()) return;
    it->second.Remove(token);
}

void Messenger::RemoveAllListeners(std::string_view name) {
    auto it = S().listeners.find(name);
    if (it != S().listeners.end()) it->second.Clear();
}

bool Messenger::HasListener(std::string_view name) {
    auto it = S().listeners.find(name);
    return it != S().listeners.end() && !it->second.Empty();
}

size_t Messenger::ListenerCount() {
    size_t n = 0;
    for (const auto& [name, event] : S().listeners) n += event.Count();
    return n;
}

void Messenger::Send(std::string_view name, std::any data, float delaySeconds) {
    if (delaySeconds <= 0.0f) {
        Deliver(name, data);
        return;
    }
    // An undelayed Send stores nothing and needs no hooks, but a queued message would never leave
    // without Pump.
    EnsureHooks();
    auto& s = S();
    s.delayed.push_back({std::string(name), std::move(data), Time::unscaledTimeAsDouble() + delaySeconds});
}

void Messenger::Clear() {
    for (auto& [name, event] : S().listeners) event.Clear();
    S().delayed.clear();
}

}  // namespace engine
