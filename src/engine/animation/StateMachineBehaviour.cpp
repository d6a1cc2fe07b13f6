#include "engine/animation/StateMachineBehaviour.h"

#include <map>
#include <mutex>

namespace engine {
namespace {
struct Registry {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<StateBehaviourType>, std::less<>> types;
};
Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

const StateBehaviourType::FieldInfo* StateBehaviourType::FindField(std::string_view field) const {
    for (auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

StateBehaviourType* StateMachineBehaviours::NewEntry(std::string name) {
    std::lock_guard lock(R().mutex);
    // A replaced type keeps its entry, so controllers loaded earlier keep a valid pointer to it.
    auto& slot = R().types[name];
    if (!slot) slot = std::make_unique<StateBehaviourType>();
    slot->fields.clear();
    slot->name = std::move(name);
    return slot.get();
}

const StateBehaviourType* StateMachineBehaviours::Find(std::string_view name) {
    std::lock_guard lock(R().mutex);
    auto it = R().types.find(name);
    return it == R().types.end() ? nullptr : it->second.get();
}

}  // namespace engine
