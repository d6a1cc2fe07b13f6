/*
 * Keeps the window entries in one process-wide list and looks them up by a linear scan for an
 * exact class name. Add scans before it appends, so a name stays unique and Find's first match is
 * the sole one. Find returns a pointer into the list, while Take moves the entry out to its
 * caller.
 */
#include "game/WindowRegistry.h"

#include <deque>

#include "engine/core/Log.h"

namespace {
// A deque: entries handed out by Find stay where they are when later classes are added.
std::deque<WindowRegistry::Entry>& Entries() {
    // Built on the first call, so a registration that runs during static initialization finds it
    // ready.
    static std::deque<WindowRegistry::Entry> entries;
    return entries;
}
}  // namespace

bool WindowRegistry::Add(Entry entry) {
    if (entry.className.empty() || !entry.open || !entry.exists) {
        engine::Log::Warning("WindowRegistry: a window class without a name or its functions is not added");
        return false;
    }
    if (Find(entry.className)) {
        engine::Log::Warning("WindowRegistry: the window class name '" + entry.className +
                             "' is taken; the second class is not added");
        return false;
    }
    Entries().push_back(std::move(entry));
    return true;
}

const WindowRegistry::Entry* WindowRegistry::Find(std::string_view className) {
    for (const Entry& e : Entries())
        if (e.className == className) return &e;
    return nullptr;
}

WindowRegistry::Entry WindowRegistry::Take(std::string_view className) {
    auto& entries = Entries();
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (it->className == className) {
            // Moved out first, since the erase destroys the element; erasing from the middle also
            // invalidates pointers to the other entries.
            Entry taken = std::move(*it);
            entries.erase(it);
            return taken;
        }
    return {};
}

bool WindowRegistry::Exists(std::string_view className) {
    const Entry* e = Find(className);
    return e && e->exists();
}

std::vector<std::string> WindowRegistry::Names() {
    std::vector<std::string> out;
    for (const Entry& e : Entries()) out.push_back(e.className);
    return out;
}
