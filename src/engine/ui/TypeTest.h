#pragma once
// Answers about a component's type, worked out once per concrete type and kept: the interface passes ask them
// of every component of every object each frame, where a dynamic_cast each time costs more than the pass.
//
//   if (auto* group = As<LayoutGroup>(component)) ...
//   unsigned kinds = PerType<MyTag>(component, [](const Component* c) { return ...flags...; });
//
// Main thread only (as the interface is).
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {

// `compute` runs for the first component of each concrete type; `Tag` keeps one question's answers apart.
template <typename Tag, typename Compute>
auto PerType(const Component* c, Compute compute) {
    using V = decltype(compute(c));
    // A small direct-mapped table in front of the map of every type seen.
    struct Slot {
        const std::type_info* type = nullptr;
        V value{};
    };
    static Slot slots[64];
    static std::unordered_map<const std::type_info*, V> answers;
    const std::type_info* type = &typeid(*c);
    Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 63];
    if (slot.type != type) {
        auto it = answers.find(type);
        if (it == answers.end()) it = answers.emplace(type, compute(c)).first;
        slot = {type, it->second};
    }
    return slot.value;
}

template <typename T>
    requires std::is_base_of_v<Component, T>
T* As(Component* c) {
    if (!c) return nullptr;
    const bool yes = PerType<T>(c, [](const Component* x) { return dynamic_cast<const T*>(x) != nullptr; });
    return yes ? static_cast<T*>(c) : nullptr;
}

template <typename T>
    requires std::is_base_of_v<Component, T>
const T* As(const Component* c) {
    return As<T>(const_cast<Component*>(c));
}

}  // namespace engine
