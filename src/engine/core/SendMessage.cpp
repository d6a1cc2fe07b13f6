#include "engine/core/SendMessage.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/TypeName.h"

namespace engine {
namespace {
struct Table {
    std::mutex mutex;
    std::map<std::string, std::vector<ComponentMessages::Caller>, std::less<>> callers;
};
Table& T() {
    static Table t;
    return t;
}
}  // namespace

void ComponentMessages::Add(std::string name, Caller caller) {
    std::lock_guard lock(T().mutex);
    T().callers[std::move(name)].push_back(std::move(caller));
}

int ComponentMessages::Send(GameObject* object, std::string_view name, const std::any& arg) {
    if (!object) return 0;
    std::vector<Caller> callers;
    {
        std::lock_guard lock(T().mutex);
        auto it = T().callers.find(name);
        if (it == T().callers.end()) return 0;
        callers = it->second;
    }
    // Components may add or remove components while being called: walk a snapshot, re-checking that each
    // one is still alive on the object.
    std::vector<std::pair<Component*, std::weak_ptr<const void>>> targets;
    for (auto& c : object->components()) targets.emplace_back(c.get(), c->LifeToken());
    int called = 0;
    for (auto& [component, life] : targets) {
        if (life.expired()) continue;
        for (auto& caller : callers) {
            // A receiver that throws is logged and counts as reached (only a receiver of its type can throw).
            bool handled = false;
            const bool ok = Guarded([&] {
                return "Message '" + std::string(name) + "' to '" + object->name() + "' (" +
                       TypeName::Of(typeid(*component)) + ")";
            }, [&] { handled = caller(component, arg); });
            if (handled || !ok) {
                ++called;
                break;
            }
        }
    }
    return called;
}

}  // namespace engine
