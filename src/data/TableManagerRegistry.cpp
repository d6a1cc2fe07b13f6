/*
 * Keeps a process-wide table of named factories and owns each manager built from it. Lookups first
 * make sure the game's own managers are registered, then scan the factories in registration order.
 * Pointers handed out by Create are borrowed and end when the reset hook clears the created
 * managers; the factories outlive that reset.
 */
#include "data/TableManagerRegistry.h"

#include <utility>

#include "engine/core/Loop.h"

namespace {

struct Registry {
    std::vector<std::pair<std::string, TableManagerRegistry::Factory>> factories;
    std::vector<std::unique_ptr<ITableManager>> created;
    bool resetHooked = false;
};

// Built on first call, so registration does not depend on the initialization order of other files'
// globals.
Registry& R() {
    static Registry registry;
    return registry;
}

// The pointer aims into the vector, so a later registration that grows it invalidates the pointer.
std::pair<std::string, TableManagerRegistry::Factory>* FindEntry(std::string_view name) {
    for (auto& entry : R().factories)
        if (entry.first == name) return &entry;
    return nullptr;
}

}  // namespace

void TableManagerRegistry::Register(std::string typeName, Factory factory) {
    if (auto* entry = FindEntry(typeName)) {
        // Replacing in place keeps the name's position in TypeNames().
        entry->second = std::move(factory);
        return;
    }
    R().factories.emplace_back(std::move(typeName), std::move(factory));
}

bool TableManagerRegistry::Contains(std::string_view typeName) {
    RegisterGameManagers();
    return FindEntry(typeName) != nullptr;
}

std::vector<std::string> TableManagerRegistry::TypeNames() {
    RegisterGameManagers();
    std::vector<std::string> names;
    for (auto& entry : R().factories) names.push_back(entry.first);
    return names;
}

ITableManager* TableManagerRegistry::Create(std::string_view typeName) {
    RegisterGameManagers();
    auto* entry = FindEntry(typeName);
    if (!entry) return nullptr;
    Registry& r = R();
    // The flag stays set after a reset, so the hook is added once however many managers are made.
    if (!r.resetHooked) {
        r.resetHooked = true;
        // Between tests the managers go, as they would with the process.
        engine::Engine::AddResetHook([] { R().created.clear(); });
    }
    std::unique_ptr<ITableManager> manager = entry->second();
    ITableManager* raw = manager.get();
    // A second Create of the same name adds another manager; the earlier one stays alive here.
    r.created.push_back(std::move(manager));
    return raw;
}
