/*
 * Keeps the open windows in one list, sorted bottom to top on demand, and waiting pop-ups in one
 * queue per list type. Add and Remove mark the list dirty, and ActiveWindow sorts it when needed
 * before scanning from the top down. A pop-up enters through AddPopWnd, which orders the queue,
 * and ProcessPopWnd moves what exceeds the limits to a set-aside list. GetPopWnd opens the head of
 * the queue and runs its callback, while ReadyPopWndToNormal brings set-aside windows back. All
 * this state is shared and is emptied by an engine reset.
 */
#include "ui/framework/WindowManager.h"

#include <algorithm>
#include <mutex>

#include "core/ConstantData.h"
#include "engine/core/Loop.h"

namespace {

struct State {
    // True when the order of `open` may be stale; Sort clears it.
    bool dirty = false;
    // Registered windows, hidden ones included; the last is topmost once sorted.
    std::vector<WindowManager::WindowPtr> open;
    std::map<PopListType, std::vector<WindowManager::WindowPtr>> queues;
    std::map<PopListType, std::vector<WindowManager::WindowPtr>> setAside;
    // Callbacks keyed by address, without ownership; an entry has to go when its window leaves the
    // queues.
    std::map<const IWindow*, std::function<void()>> popEvents;
    // Not recursive. Add and Remove by pointer take it, so what they call while holding it must
    // not.
    std::mutex lock;
};

// Created on first use, which also registers the reset hook exactly once.
State& S() {
    static State s;
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] {
            // Moved out first: closing nothing here, but a window's destructor may look at the manager.
            auto open = std::move(s.open);
            auto queues = std::move(s.queues);
            auto setAside = std::move(s.setAside);
            auto events = std::move(s.popEvents);
            s.dirty = false;
            // A moved-from container has no guaranteed content, so each one is cleared explicitly.
            s.open.clear();
            s.queues.clear();
            s.setAside.clear();
            s.popEvents.clear();
        });
        return true;
    }();
    (void)hooked;
    return s;
}

void RemoveWhere(std::vector<WindowManager::WindowPtr>& list, const std::function<bool(const IWindow&)>& match) {
    // Keeps the order of the remaining windows. Entries must not be null, which Add ensures for
    // the open list.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const WindowManager::WindowPtr& w) { return match(*w); }),
               list.end());
}

void CloseEach(const std::vector<WindowManager::WindowPtr>& snapshot, const std::function<bool(const IWindow&)>& keep) {
    for (const auto& w : snapshot)
        if (!keep(*w)) w->Close();
}

}  // namespace

void WindowManager::SetSortingOrderDirty() { S().dirty = true; }
bool WindowManager::IsSortingOrderDirty() { return S().dirty; }
const std::vector<WindowManager::WindowPtr>& WindowManager::AllWindows() { return S().open; }

IWindow* WindowManager::ActiveWindow() {
    if (S().dirty) Sort();
    const auto& open = S().open;
    // Backwards, because the sorted list ends with the topmost window. Hidden windows, those that
    // decline to be active and "BackWnd" are passed over; null means none qualifies.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        IWindow* w = it->get();
        if (w->Visible() && w->CanBeActiveWindow() && w->PrefabName() != "BackWnd") return w;
    }
    return nullptr;
}

void WindowManager::Sort() {
    auto& open = S().open;
    // Stable, so windows that compare equal keep their order of registration.
    std::stable_sort(open.begin(), open.end(),
                     [](const WindowPtr& a, const WindowPtr& b) { return a->CompareTo(b.get()) < 0; });
    S().dirty = false;
}

void WindowManager::Add(WindowPtr w) {
    if (!w) return;
    {
        std::lock_guard guard(S().lock);
        // Drops an entry of the same class first, so registering a window again leaves one entry
        // per class.
        Remove(w->WindowClass());
        S().open.push_back(std::move(w));
    }
    S().dirty = true;
}

// Takes no lock itself, because Add calls it while already holding the mutex.
void WindowManager::Remove(std::type_index windowType) {
    RemoveWhere(S().open, [&](const IWindow& w) { return w.WindowClass() == windowType; });
    S().dirty = true;
}

void WindowManager::Remove(const IWindow* w) {
    if (!w) return;
    {
        std::lock_guard guard(S().lock);
        RemoveWhere(S().open, [&](const IWindow& other) { return &other == w; });
    }
    S().dirty = true;
}

void WindowManager::Close(std::type_index windowType) {
    for (const WindowPtr& w : S().open)
        if (w->WindowClass() == windowType) {
            WindowPtr keep = w;  // Close unregisters it
            keep->Close();
            // Must return here: Close has changed the list, so the loop's iterator is no longer
            // usable.
            return;
        }
}

bool WindowManager::HasWindowOf(std::type_index windowType) {
    for (const WindowPtr& w : S().open)
        if (w->WindowClass() == windowType) return true;
    // Queued pop-ups count as well; set-aside ones do not.
    for (const auto& [screen, queue] : S().queues)
        for (const WindowPtr& w : queue)
            if (w->WindowClass() == windowType) return true;
    return false;
}

void WindowManager::CloseAll() {
    // Close removes the window from the open list, so the loop runs over a copy that also keeps
    // the windows alive.
    const auto snapshot = S().open;
    CloseEach(snapshot, [](const IWindow&) { return false; });
    S().open.clear();
}

void WindowManager::CloseAll(const std::vector<const IWindow*>& noCloseWnds) {
    const auto snapshot = S().open;
    std::vector<WindowPtr> kept;
    for (const WindowPtr& w : snapshot) {
        // Matches by class, not by address, so any window of a listed class stays; null entries
        // match nothing.
        const bool keep = std::any_of(noCloseWnds.begin(), noCloseWnds.end(), [&](const IWindow* k) {
            return k && k->WindowClass() == w->WindowClass();
        });
        if (keep)
            kept.push_back(w);
        else
            w->Close();
    }
    S().open = std::move(kept);
}

void WindowManager::CloseAll(std::type_index exceptType) { CloseAllExcept(exceptType, false); }

void WindowManager::CloseAllExcept(std::type_index exceptType, bool activateKept) {
    const auto snapshot = S().open;
    WindowPtr kept;
    for (const WindowPtr& w : snapshot) {
        if (w->WindowClass() == exceptType)
            kept = w;
        else
            w->Close();
    }
    S().open.clear();
    if (!kept) return;
    // Active runs while the open list is still empty; the kept window is registered again after
    // it.
    if (activateKept) kept->Active();
    S().open.push_back(std::move(kept));
}

// Positive when w1 has the larger number, so smaller numbers come first in the queue.
int WindowManager::SortPriority(const IWindow* w1, const IWindow* w2) {
    return w1->PopWndPriority() - w2->PopWndPriority();
}

bool WindowManager::PopWindosContains(const IWindow* window, PopListType popListType) {
    auto it = S().queues.find(popListType);
    if (it == S().queues.end() || !window) return false;
    const std::string name = window->PrefabName();
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const WindowPtr& w) { return w->PrefabName() == name; });
}

// A window whose template name is already in this queue is not added, and its openEvent is
// dropped; the limits are applied either way.
void WindowManager::AddPopWnd(WindowPtr window, PopListType popListType, std::function<void()> openEvent) {
    if (window && !PopWindosContains(window.get(), popListType)) {
        auto& queue = S().queues[popListType];
        // Must come before the push, which moves `window` and leaves it null.
        S().popEvents[window.get()] = std::move(openEvent);
        queue.push_back(std::move(window));
        // Compare-and-swap in a fixed order; only a strictly higher priority moves back, so equal
        // priorities keep their queueing order.
        auto swapIfHigher = [&queue](size_t a, size_t b) {
            // Priorities 100 and 70 give 30, so they swap and 70 goes first; equal ones give 0 and
            // stay.
            if (SortPriority(queue[a].get(), queue[b].get()) > 0) std::swap(queue[a], queue[b]);
        };
        if (queue.size() == 2) {
            swapIfHigher(0, 1);
        } else if (queue.size() == 3) {
            swapIfHigher(0, 1);
            swapIfHigher(0, 2);
            swapIfHigher(1, 2);
        } else if (queue.size() > 3) {
            std::stable_sort(queue.begin(), queue.end(),
                             [](const WindowPtr& a, const WindowPtr& b) { return SortPriority(a.get(), b.get()) < 0; });
        }
    }
    ProcessPopWnd(popListType);
}

// Applies two limits in turn: nothing waits behind the first cut-off window, then the queue is
// capped at MaxPopWndCount. Looking up the set-aside list also creates it when missing.
void WindowManager::ProcessPopWnd(PopListType popListType) {
    auto& setAside = S().setAside[popListType];
    auto it = S().queues.find(popListType);
    if (it == S().queues.end()) return;
    auto& queue = it->second;
    size_t cut = queue.size();
    for (size_t i = 0; i < queue.size(); ++i)
        if (queue[i]->IsCutOff()) {
            cut = i;
            break;
        }
    // With five windows and the cut-off one at index 1, indexes 0 and 1 stay and three move aside.
    // Without a cut-off window `cut` equals the size and nothing moves.
    if (cut + 1 < queue.size()) {
        setAside.insert(setAside.end(), queue.begin() + static_cast<long>(cut) + 1, queue.end());
        queue.erase(queue.begin() + static_cast<long>(cut) + 1, queue.end());
    }
    const size_t max = static_cast<size_t>(ConstantData::MaxPopWndCount);
    if (queue.size() > max) {
        setAside.insert(setAside.end(), queue.begin() + static_cast<long>(max), queue.end());
        queue.erase(queue.begin() + static_cast<long>(max), queue.end());
    }
}

WindowManager::WindowPtr WindowManager::GetPopWnd(PopListType popListType) {
    auto it = S().queues.find(popListType);
    if (it == S().queues.end() || it->second.empty()) return nullptr;
    WindowPtr head = it->second.front();
    // Leaves the queue before Open, so code that runs during opening already sees the next window
    // as head.
    it->second.erase(it->second.begin());
    head->Open();
    auto event = S().popEvents.find(head.get());
    if (event != S().popEvents.end()) {
        // Moved out and erased before the call, so the callback may queue further pop-ups without
        // disturbing this entry.
        std::function<void()> callback = std::move(event->second);
        S().popEvents.erase(event);
        if (callback) callback();
    }
    return head;
}

void WindowManager::ReadyPopWndToNormal(PopListType popListType) {
    auto queue = S().queues.find(popListType);
    auto setAside = S().setAside.find(popListType);
    if (queue == S().queues.end() || setAside == S().setAside.end()) return;
    // Set-aside windows join at the end without a new sort; ProcessPopWnd may then move some of
    // them aside again.
    queue->second.insert(queue->second.end(), setAside->second.begin(), setAside->second.end());
    S().setAside.clear();
    ProcessPopWnd(popListType);
    // The dropped windows' callbacks go with them.
    for (auto it = S().popEvents.begin(); it != S().popEvents.end();) {
        // A callback survives while its window is in a queue or set-aside list of any type.
        const bool held = std::any_of(S().queues.begin(), S().queues.end(), [&](const auto& q) {
            return std::any_of(q.second.begin(), q.second.end(), [&](const WindowPtr& w) { return w.get() == it->first; });
        }) || std::any_of(S().setAside.begin(), S().setAside.end(), [&](const auto& q) {
            return std::any_of(q.second.begin(), q.second.end(), [&](const WindowPtr& w) { return w.get() == it->first; });
        });
        it = held ? std::next(it) : S().popEvents.erase(it);
    }
}

std::vector<WindowManager::WindowPtr> WindowManager::PopWindows(PopListType popListType) {
    auto it = S().queues.find(popListType);
    // Returns a copy, so callers can iterate while the queue changes.
    return it == S().queues.end() ? std::vector<WindowPtr>{} : it->second;
}

std::vector<WindowManager::WindowPtr> WindowManager::ReadyPopWindows(PopListType popListType) {
    auto it = S().setAside.find(popListType);
    return it == S().setAside.end() ? std::vector<WindowPtr>{} : it->second;
}

size_t WindowManager::PopEventCount() { return S().popEvents.size(); }
