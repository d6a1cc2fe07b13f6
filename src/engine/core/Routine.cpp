#include "engine/core/Routine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// An entry owns its routine's frame: however it leaves the scheduler, the frame (and every local the routine
// holds at its suspension) is destroyed with it.
struct Entry {
    Entry() = default;
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    ~Entry() {
        if (handle) handle.destroy();
    }
    int id = 0;
    Routine::Handle handle;
    Ref<Behaviour> host;
    Behaviour* hostRaw = nullptr;  // kept to match the host after it is gone; null when there is none
    std::string name;
    int parent = 0;
    bool running = false;
    bool stopped = false;
};

struct Scheduler {
    std::vector<std::unique_ptr<Entry>> entries;
    int nextId = 1;
    Entry* current = nullptr;
    bool needsCompact = false;
};

Scheduler& S() {
    // Never destroyed at exit, as the world is not (Object.cpp): a routine's locals reach into windows, objects
    // and module state that static destruction may already have ended. The routines' teardown is
    // Engine::Reset (StopAll), which the app runs before it returns.
    static Scheduler* const s = new Scheduler;
    return *s;
}

Entry* FindEntry(int id) {
    for (auto& e : S().entries)
        if (e && e->id == id) return e.get();
    return nullptr;
}

void Finish(Entry* e) {
    if (e->handle) {
        e->handle.destroy();
        e->handle = {};
    }
    for (auto& p : S().entries) {
        if (p.get() == e) {
            p.reset();
            S().needsCompact = true;
            break;
        }
    }
}

void StopEntry(Entry* e) {
    if (!e || e->stopped) return;
    e->stopped = true;
    // Children awaited by this routine end with it.
    std::vector<Entry*> children;
    for (auto& c : S().entries)
        if (c && c->parent == e->id) children.push_back(c.get());
    for (Entry* c : children) StopEntry(c);
    if (!e->running) Finish(e);
}

// Runs one step of the entry; finishes it when it ends, throws or was stopped meanwhile.
void Resume(Entry* e) {
    Entry* saved = S().current;
    S().current = e;
    e->running = true;
    e->handle.promise().wait = {};
    e->handle.resume();
    e->running = false;
    S().current = saved;
    auto& promise = e->handle.promise();
    if (promise.exception) {
        LogCallbackFailure(e->name.empty() ? std::string("Routine") : "Routine '" + e->name + "'", promise.exception);
        promise.exception = nullptr;
        StopEntry(e);
        return;
    }
    if (e->stopped || e->handle.done()) {
        e->stopped = true;
        Finish(e);
    }
}

Entry* NewEntry(Routine::Handle h, Behaviour* host, std::string name, int parent) {
    auto e = std::make_unique<Entry>();
    e->id = S().nextId++;
    e->handle = h;
    e->hostRaw = host;
    e->host.Reset(host);
    e->name = std::move(name);
    e->parent = parent;
    Entry* raw = e.get();
    S().entries.push_back(std::move(e));
    return raw;
}

bool Ready(const Entry& e, bool endOfFrame) {
    const WaitState& w = e.handle.promise().wait;
    if (endOfFrame) return w.kind == WaitKind::EndOfFrame;
    if (w.kind == WaitKind::EndOfFrame) return false;
    if (Time::frameCount() <= w.frame) return false;
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return Time::timeAsDouble() + 1e-9 >= w.until;
        case WaitKind::RealSeconds: return Time::realtimeSinceStartupAsDouble() + 1e-9 >= w.until;
        case WaitKind::Until: return !w.predicate || w.predicate();
        case WaitKind::Child: return FindEntry(w.child) == nullptr;
        case WaitKind::EndOfFrame: return false;
    }
    return true;
}

}  // namespace

namespace detail {
void SetWait(Routine::Handle h, WaitKind kind, double seconds) {
    WaitState& w = h.promise().wait;
    w.kind = kind;
    w.frame = Time::frameCount();
    if (kind == WaitKind::Seconds) w.until = Time::timeAsDouble() + seconds;
    else if (kind == WaitKind::RealSeconds) w.until = Time::realtimeSinceStartupAsDouble() + seconds;
}
}  // namespace detail

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    Entry* cur = S().current;
    Entry* e = NewEntry(child, cur ? cur->hostRaw : nullptr, cur ? cur->name : std::string{}, cur ? cur->id : 0);
    childId = e->id;
    Resume(e);
    if (!FindEntry(childId)) return false;  // the child ended in its first step: carry on at once
    WaitState& w = parent.promise().wait;
    w.kind = WaitKind::Child;
    w.child = childId;
    w.frame = Time::frameCount() - 1;  // may resume in this frame's pass once the child is done
    return true;
}

RoutineHandle Routines::Start(Routine routine, Behaviour* host, std::string name) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (host && !host->gameObject()->activeInHierarchy()) {
        h.destroy();
        Log::Error("Routine '" + name + "' couldn't be started because the game object '" + host->name() +
                   "' is inactive!");
        return {};
    }
    Entry* e = NewEntry(h, host, std::move(name), 0);
    int id = e->id;
    Resume(e);
    return {id};
}

void Routines::Stop(RoutineHandle handle) { StopEntry(FindEntry(handle.id)); }

bool Routines::IsRunning(RoutineHandle handle) {
    Entry* e = FindEntry(handle.id);
    return e && !e->stopped;
}

int Routines::RunningCount() {
    int n = 0;
    for (auto& e : S().entries)
        if (e && !e->stopped) ++n;
    return n;
}

// Stopping a parent finishes the children it awaits, so the entries are looked up again by id: a child
// stopped with its parent is gone by the time the loop reaches it.
void Routines::StopAllFor(Behaviour* host) {
    std::vector<int> mine;
    for (auto& e : S().entries)
        if (e && e->hostRaw == host) mine.push_back(e->id);
    for (int id : mine) StopEntry(FindEntry(id));
}

void Routines::StopAll() {
    std::vector<int> all;
    for (auto& e : S().entries)
        if (e) all.push_back(e->id);
    for (int id : all) StopEntry(FindEntry(id));
    if (!S().current) S().entries.clear();
}

void Routines::Tick(bool endOfFrame) {
    auto& s = S();
    size_t n = s.entries.size();
    for (size_t i = 0; i < n && i < s.entries.size(); ++i) {
        Entry* e = s.entries[i].get();
        if (!e || e->stopped || e->running) continue;
        if (e->hostRaw && !e->host) {
            StopEntry(e);
            continue;
        }
        if (Ready(*e, endOfFrame)) Resume(e);
    }
    // A routine waiting on a child resumes in the pass in which the child ended, even when the child stands
    // behind it in the list (children are started after their parents).
    for (bool progressed = true; progressed;) {
        progressed = false;
        for (size_t i = 0; i < s.entries.size(); ++i) {
            Entry* e = s.entries[i].get();
            if (!e || e->stopped || e->running) continue;
            const WaitState& w = e->handle.promise().wait;
            if (w.kind != WaitKind::Child || FindEntry(w.child)) continue;
            if (e->hostRaw && !e->host) {
                StopEntry(e);
                continue;
            }
            Resume(e);
            progressed = true;
        }
    }
    if (s.needsCompact && !s.current) {
        std::erase(s.entries, nullptr);
        s.needsCompact = false;
    }
}

// ---------------------------------------------------------------- Behaviour's routine API

RoutineHandle Behaviour::StartRoutine(Routine routine) { return StartRoutine(std::string{}, std::move(routine)); }

RoutineHandle Behaviour::StartRoutine(std::string name, Routine routine) {
    mHasRoutines = true;
    return Routines::Start(std::move(routine), this, std::move(name));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    Entry* e = FindEntry(handle.id);
    if (e && e->hostRaw == this) StopEntry(e);
}

void Behaviour::StopRoutine(std::string_view name) {
    std::vector<Entry*> mine;
    for (auto& e : S().entries)
        if (e && e->hostRaw == this && e->parent == 0 && e->name == name) mine.push_back(e.get());
    for (Entry* e : mine) StopEntry(e);
}

void Behaviour::StopAllRoutines() { Routines::StopAllFor(this); }

bool Behaviour::IsRoutineRunning(RoutineHandle handle) const {
    Entry* e = FindEntry(handle.id);
    return e && !e->stopped && e->hostRaw == this;
}

namespace {
const std::string kInvokePrefix = "\x01invoke:";

Routine InvokeRoutine(std::function<void()> action, float delay, bool realTime, float repeat) {
    if (realTime) co_await RealSeconds{delay};
    else co_await Seconds{delay};
    action();
    while (repeat > 0.0f) {
        co_await Seconds{repeat};
        action();
    }
}
}  // namespace

void Behaviour::Invoke(std::string name, std::function<void()> action, float delaySeconds, bool realTime) {
    StartRoutine(kInvokePrefix + name, InvokeRoutine(std::move(action), delaySeconds, realTime, 0.0f));
}

void Behaviour::InvokeRepeating(std::string name, std::function<void()> action, float delaySeconds,
                                float repeatSeconds) {
    StartRoutine(kInvokePrefix + name, InvokeRoutine(std::move(action), delaySeconds, false, repeatSeconds));
}

void Behaviour::CancelInvoke(std::string_view name) { StopRoutine(kInvokePrefix + std::string(name)); }

void Behaviour::CancelInvoke() {
    std::vector<Entry*> mine;
    for (auto& e : S().entries)
        if (e && e->hostRaw == this && e->name.rfind(kInvokePrefix, 0) == 0) mine.push_back(e.get());
    for (Entry* e : mine) StopEntry(e);
}

bool Behaviour::IsInvoking(std::string_view name) const {
    std::string full = kInvokePrefix + std::string(name);
    for (auto& e : S().entries)
        if (e && !e->stopped && e->hostRaw == this && e->name == full) return true;
    return false;
}

}  // namespace engine
