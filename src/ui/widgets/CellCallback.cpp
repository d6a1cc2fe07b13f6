/*
 * Recovers a list cell's index from its object name and hands it, counted from 1, to the owner's
 * callback.
 */
#include "ui/widgets/CellCallback.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"

void RaiseCellCallback(const CellCallback& func, engine::GameObject* cell, const char* owner) {
    if (!cell) return;
    const std::string& name = cell->name();
    int n = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
    // A partly numeric name such as "3x" fails the end check.
    if (error != std::errc() || end != name.data() + name.size()) {
        engine::Log::Warning(std::string(owner) + ": the cell \"" + name + "\" is not named by its index");
        return;
    }
    if (func) func(cell, n + 1);
}
