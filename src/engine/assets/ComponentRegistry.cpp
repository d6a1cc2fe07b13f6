#include "engine/assets/ComponentRegistry.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
    std::map<std::type_index, ComponentType*> byType;
    bool builtins = false;
};

// The modules' registrations, in the order their files were initialised.
struct ModuleRegistration {
    void (*add)();
    detail::ModuleRank rank;
};
std::vector<ModuleRegistration>& ModuleRegistrations() {
    static std::vector<ModuleRegistration> list;
    return list;
}

Registry& Raw() {
    static Registry r;
    return r;
}

Registry& R() {
    Registry& r = Raw();
    if (!r.builtins) {
        r.builtins = true;  // first, so the registrations below can use the registry
        for (detail::ModuleRank rank : {detail::ModuleRank::Engine, detail::ModuleRank::Game})
            for (const ModuleRegistration& m : ModuleRegistrations())
                if (m.rank == rank) m.add();
    }
    return r;
}

}  // namespace

namespace detail {

ModuleComponents::ModuleComponents(void (*add)(), ModuleRank rank) {
    ModuleRegistrations().push_back({add, rank});
    if (Raw().builtins) add();  // the registry is already in use: register at once
}

}  // namespace detail

const FieldInfo* ComponentType::FindField(std::string_view field) const {
    for (auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

ComponentType* ComponentRegistry::NewEntry(std::string name, std::type_index type) {
    // Adding does not run the modules' registrations: a type registered by a static initialiser must not
    // set them off before every module's file has been initialised.
    Registry& r = Raw();
    if (auto it = r.byType.find(type); it != r.byType.end() && it->second->name != name) {
        Log::Warning("ComponentRegistry: a type registered as '" + it->second->name + "' is registered again as '" +
                     name + "'");
        r.byType.erase(it);
    }
    ComponentType* raw = nullptr;
    if (auto old = r.byName.find(name); old != r.byName.end()) {
        // Replacing: drop the old type's lookup too. The entry itself is refilled in place: templates loaded
        // before hold it, and a new entry would leave them pointing at a freed one.
        if (auto t = r.byType.find(old->second->type); t != r.byType.end() && t->second == old->second.get())
            r.byType.erase(t);
        *old->second = ComponentType{};
        raw = old->second.get();
    } else {
        auto entry = std::make_unique<ComponentType>();
        raw = entry.get();
        r.byName.emplace(name, std::move(entry));
    }
    raw->name = std::move(name);
    raw->type = type;
    r.byType[type] = raw;
    return raw;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    Registry& r = R();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
    Registry& r = R();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::TypeOf(const Component& c) { return Find(std::type_index(typeid(c))); }

namespace fieldcodec {

bool DecodeRefPath(const Json& j, RefPath& out, std::string& error, FieldDecodeContext& ctx) {
    if (j.is_null()) {
        out = {};
        return true;
    }
    if (!j.is_object() || j.size() != 1 || !j.contains("ref") || !j["ref"].is_string()) {
        error = "expected {\"ref\": \"path/below/the/root\"} or null, found " + j.dump();
        return false;
    }
    out.null = false;
    out.path = j["ref"].get<std::string>();
    if (ctx.referencedPaths) ctx.referencedPaths->push_back(out.path);
    return true;
}

}  // namespace fieldcodec
}  // namespace engine
