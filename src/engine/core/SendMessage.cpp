#include "engine/core/SendMessage.h"

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/TypeName.h"

namespace engine {
namespace {
// Each name's callers are an immutable list replaced on registration, so a send only takes a reference to it.
using CallerList = std::vector<ComponentMessages::Caller>;
struct Table {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const CallerList>, std::less<>> callers;
};
Table& T() {
    static Table t;
    return t;
}
}  // namespace

void ComponentMessages::Add(std::string name, Caller caller) {
    std::lock_guard lock(T().mutex);
    auto& slot = T().callers[std::move(name)];
    auto next = slot ? std::make_shared<CallerList>(*slot) : std::make_shared<CallerList>();
    next->push_back(std::move(caller));
    slot = std::move(next);
}

int ComponentMessages::Send(GameObject* object, std::string_view name, const std::any& arg) {
    if (!object) return 0;
    std::shared_ptr<const CallerList> callers;
    {
        std::lock_guard lock(T().mutex);
        auto it = T().callers.find(name);
        if (it == T().callers.end()) return 0;
        callers = it->second;
    }
    // Components may add or remove components while being called: walk a snapshot, re-checking that each
    // one is still alive on the object. Objects with few components (nearly all) keep it on the stack, so a
    // send allocates nothing (animation events are sent every loop).
    using Target = std::pair<Component*, std::weak_ptr<const void>>;
    constexpr size_t kOnStack = 16;
    const auto& components = object->components();
    std::array<Target, kOnStack> stackTargets;
    std::vector<Target> heapTargets;
    Target* targets = stackTargets.data();
    if (components.size() > kOnStack) {
        heapTargets.resize(components.size());
        targets = heapTargets.data();
    }
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i) targets[i] = {components[i].get(), components[i]->LifeToken()};
    int called = 0;
    for (size_t i = 0; i < count; ++i) {
        auto& [component, life] = targets[i];
        if (life.expired()) continue;
        for (auto& caller : *callers) {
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
