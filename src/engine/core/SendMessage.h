#pragma once
// Calling an operation by name on every component of a scene object, with no receiver required.
//
// A component type makes an operation callable by name once (at start-up or first use):
//     engine::ComponentMessages::Register<SongList>("OnReadyToPlay", &SongList::OnReadyToPlay);
// and any code can then call it on an object's components:
//     engine::SendMessage(gameObject, "OnReadyToPlay");
// Each component is called at most once per send, through the first registration its type matches (so a
// registration for a base class reaches overrides in derived classes). Components being destroyed and
// disabled behaviours are called too, as long as they are still on the object.
#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class ComponentMessages {
public:
    using Caller = std::function<bool(Component*, const std::any&)>;

    template <typename T>
    static void Register(std::string name, void (T::*method)()) {
        Add(std::move(name), [method](Component* c, const std::any&) {
            auto* t = dynamic_cast<T*>(c);
            if (!t) return false;
            (t->*method)();
            return true;
        });
    }
    template <typename T>
    static void Register(std::string name, void (T::*method)(const std::any&)) {
        Add(std::move(name), [method](Component* c, const std::any& arg) {
            auto* t = dynamic_cast<T*>(c);
            if (!t) return false;
            (t->*method)(arg);
            return true;
        });
    }

    // Calls the operation on every component of the object that has it; returns how many were called.
    static int Send(GameObject* object, std::string_view name, const std::any& arg = {});

private:
    static void Add(std::string name, Caller caller);
};

inline int SendMessage(GameObject* object, std::string_view name, const std::any& arg = {}) {
    return ComponentMessages::Send(object, name, arg);
}

}  // namespace engine
