/*
 * Keeps the process-wide table of component types and builds the type-erased closures that read a
 * field from JSON and copy it between live components. Registration goes through NewEntry, whose
 * entry the builder then fills by way of AddField and InheritFrom; lookups by name or C++ type
 * hand out pointers to those same entries. A field works in two stages: decode checks the JSON
 * once and yields an applier, which can then run for each copy made. Plain values are set at once,
 * while object references wait in the ObjectMapping until deferred steps run.
 */
#include "engine/assets/ComponentRegistry.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

// byName owns the entries and byType only points into them, so an entry leaving byName must leave
// byType as well. The transparent std::less<> lets Find search with a string_view without building
// a string.
struct Registry {
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
    std::map<std::type_index, ComponentType*> byType;
};

// Built on first call, so registration does not depend on the initialisation order of globals.
Registry& R() {
    static Registry r;
    return r;
}

}  // namespace

namespace detail {

// A field of an already known name is overwritten in its old position. A derived type can thus
// call Base first and then redefine an inherited field without changing the field order.
void AddField(ComponentType& entry, FieldInfo f) {
    if (f.name == "component" || f.name == "enabled") {
        Log::Error("ComponentRegistry: '" + entry.name + "' cannot have a field named '" + f.name +
                   "' (a reserved template key)");
        return;
    }
    for (auto& existing : entry.fields) {
        if (existing.name == f.name) {
            existing = std::move(f);
            return;
        }
    }
    entry.fields.push_back(std::move(f));
}

// Takes a snapshot: the base must be registered first, and fields added to it afterwards do not
// reach this entry. Fields merge by name through AddField, whereas clone steps have no name and
// are appended, so base steps run in the base's order.
void InheritFrom(ComponentType& entry, std::type_index base) {
    const ComponentType* b = ComponentRegistry::Find(base);
    if (!b) {
        Log::Error("ComponentRegistry: '" + entry.name + "' names a base type that is not registered");
        return;
    }
    for (const FieldInfo& f : b->fields) AddField(entry, f);
    for (auto& step : b->cloneSteps) entry.cloneSteps.push_back(step);
    entry.requiresRectTransform |= b->requiresRectTransform;
}

}  // namespace detail

// The result points into the fields vector, so adding a field may invalidate it.
const FieldInfo* ComponentType::FindField(std::string_view field) const {
    for (auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

ComponentType* ComponentRegistry::NewEntry(std::string name, std::type_index type) {
    Registry& r = R();
    // Only the type lookup moves to the new name. The entry under the earlier name stays in byName
    // and can still be found there.
    if (auto it = r.byType.find(type); it != r.byType.end() && it->second->name != name) {
        Log::Warning("ComponentRegistry: a type registered as '" + it->second->name + "' is registered again as '" +
                     name + "'");
        r.byType.erase(it);
    }
    ComponentType* raw = nullptr;
    // The type lookup is dropped only if it still leads to this entry. Say X was registered as "A"
    // and then as "B": byType[X] is now B's entry, and re-registering "A" for another type must
    // leave that alone.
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
        // The name is copied here because it is moved into the entry just below.
        r.byName.emplace(name, std::move(entry));
    }
    // A replaced entry was reset to defaults, so name and type are set again on both paths.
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

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : R().byName) names.push_back(name);
    return names;
}

// Matches the exact type only; base classes are not searched.
const ComponentType* ComponentRegistry::Find(std::type_index type) {
    Registry& r = R();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

// typeid on the reference yields the dynamic type, so an unregistered subclass of a registered
// type gives nullptr.
const ComponentType* ComponentRegistry::TypeOf(const Component& c) { return Find(std::type_index(typeid(c))); }

namespace fieldcodec {

// Checks only the form of the reference. Whether the path leads to an object is settled later, per
// copy, through ObjectMapping::FromPath.
bool DecodeRefPath(const Json& j, RefPath& out, std::string& error, FieldDecodeContext& ctx) {
    if (j.is_null()) {
        out = {};
        return true;
    }
    // The order matters: the key must be known to exist before j["ref"] reads it, since the const
    // operator[] may not be used with a missing key. Requiring size 1 rejects objects with extra
    // keys.
    if (!j.is_object() || j.size() != 1 || !j.contains("ref") || !j["ref"].is_string()) {
        error = "expected {\"ref\": \"path/below/the/root\"} or null, found " + j.dump();
        return false;
    }
    out.null = false;
    out.path = j["ref"].get<std::string>();
    // Collects the paths for the caller when it asked for them; null references add nothing.
    if (ctx.referencedPaths) ctx.referencedPaths->push_back(out.path);
    return true;
}

// Fields absent from the JSON get no applier and so keep the value the record has when
// default-built. `out` is replaced only when every key decoded.
bool DecodeRecord(const Json& j, const std::vector<RecordField>& fields, std::vector<RecordField::Applier>& out,
                  std::string& error, FieldDecodeContext& ctx) {
    if (!j.is_object()) {
        error = "expected a record object, found " + JsonKind(j);
        return false;
    }
    std::vector<RecordField::Applier> appliers;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const RecordField* field = nullptr;
        for (const auto& f : fields)
            if (f.name == it.key()) field = &f;
        if (!field) {
            error = "'" + it.key() + "': not a field of the record";
            return false;
        }
        RecordField::Applier apply;
        std::string why;
        if (!field->decode(it.value(), apply, why, ctx)) {
            // Each level puts its own place in front, so a bad third element of a list field reads
            // "'targets': [2]: expected ...".
            error = "'" + it.key() + "': " + why;
            return false;
        }
        appliers.push_back(std::move(apply));
    }
    out = std::move(appliers);
    return true;
}

}  // namespace fieldcodec

namespace fieldaccess {

// The closures hold their own copy of `access`, which is also passed to its own functions because
// they need its typed pointers and slot. Values travel as long long and are cast back to the
// enumeration in `set`.
FieldInfo MakeEnumField(std::string name, const EnumAccess& access, EnumNames names) {
    FieldInfo f;
    f.name = std::move(name);
    f.decode = [access, names = std::move(names)](const Json& j, FieldApplier& out, std::string& error,
                                                  FieldDecodeContext&) {
        long long value = 0;
        if (!EnumFromJson(j, names, value, error)) return false;
        out = [value, access](Component& c, ObjectMapping&) { access.set(c, value, access); };
        return true;
    };
    f.copy = [access](const Component& from, Component& to, ObjectMapping&) {
        access.set(to, access.get(from, access), access);
    };
    return f;
}

// No deferral is needed here: the applier runs while Codec<R>::Resolve builds the record, which is
// itself a deferred step.
fieldcodec::RecordField MakeRecordEnumField(std::string name, void (*store)(void*, long long, const Slot&),
                                            long long (*load)(const void*, const Slot&), const Slot& slot,
                                            EnumNames names) {
    fieldcodec::RecordField f;
    f.name = std::move(name);
    f.decode = [store, slot, names = std::move(names)](const Json& j, fieldcodec::RecordField::Applier& out,
                                                       std::string& error, FieldDecodeContext&) -> bool {
        long long value = 0;
        if (!EnumFromJson(j, names, value, error)) return false;
        out = [value, store, slot](void* r, ObjectMapping&) { store(r, value, slot); };
        return true;
    };
    f.copy = [store, load, slot](const void* from, void* to, ObjectMapping&) { store(to, load(from, slot), slot); };
    return f;
}

// These match the extern template declarations in the header, which keep other sources from
// instantiating them. A type declared there but not listed here would fail to link where it is
// used.
template FieldInfo MakeField<bool>(std::string, const Access<bool>&);
template FieldInfo MakeField<int>(std::string, const Access<int>&);
template FieldInfo MakeField<float>(std::string, const Access<float>&);
template FieldInfo MakeField<std::string>(std::string, const Access<std::string>&);
template FieldInfo MakeField<Vector2>(std::string, const Access<Vector2>&);
template FieldInfo MakeField<Vector3>(std::string, const Access<Vector3>&);
template FieldInfo MakeField<Color>(std::string, const Access<Color>&);
template FieldInfo MakeField<std::vector<std::string>>(std::string, const Access<std::vector<std::string>>&);

namespace {
// A null reference and a path whose object lacks the wanted component both end as nullptr.
Object* Resolved(const fieldcodec::RefPath& d, const ObjectAccess& a, ObjectMapping& map) {
    return d.null ? nullptr : a.find(map.FromPath(d.path));
}
Object* Copied(Object* original, const ObjectAccess& a, ObjectMapping& map) {
    return original ? a.copyOf(original, map) : nullptr;
}
}  // namespace

// References are set once every object of the copy exists, and only while the component still lives.
FieldInfo MakeObjectField(std::string name, const ObjectAccess& access) {
    FieldInfo f;
    f.name = std::move(name);
    f.decode = [access](const Json& j, FieldApplier& out, std::string& error, FieldDecodeContext& ctx) -> bool {
        fieldcodec::RefPath d;
        if (!fieldcodec::DecodeRefPath(j, d, error, ctx)) return false;
        // The applier only queues the work. `map` is captured by reference, so it must outlive its
        // deferred steps; `c` is touched only after `life` has confirmed it.
        out = [d, access](Component& c, ObjectMapping& map) {
            Ref<Component> life(&c);
            map.Defer([d, access, life, &c, &map] {
                if (life) access.set(c, Resolved(d, access, map), access);
            });
        };
        return true;
    };
    f.copy = [access](const Component& from, Component& to, ObjectMapping& map) {
        // The reference is read now but translated later, when the copies can be found. The object
        // it points to must still exist at that point.
        Object* value = access.get(from, access);
        Ref<Component> life(&to);
        map.Defer([value, access, life, &to, &map] {
            if (life) access.set(to, Copied(value, access, map), access);
        });
    };
    return f;
}

FieldInfo MakeObjectListField(std::string name, const ObjectAccess& access) {
    FieldInfo f;
    f.name = std::move(name);
    f.decode = [access](const Json& j, FieldApplier& out, std::string& error, FieldDecodeContext& ctx) -> bool {
        if (!j.is_array()) {
            error = "expected an array, found " + JsonKind(j);
            return false;
        }
        // Decoded into a local list, so one bad element fails the whole field and no applier is
        // set.
        std::vector<fieldcodec::RefPath> paths(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            std::string why;
            if (!fieldcodec::DecodeRefPath(j[i], paths[i], why, ctx)) {
                error = "[" + std::to_string(i) + "]: " + why;
                return false;
            }
        }
        out = [paths, access](Component& c, ObjectMapping& map) {
            Ref<Component> life(&c);
            map.Defer([paths, access, life, &c, &map] {
                if (!life) return;
                std::vector<Object*> objects;
                // Unresolved entries are kept as nullptr, so positions match the JSON: [{"ref":
                // "A"}, null] always gives two elements, the second null.
                for (const auto& d : paths) objects.push_back(Resolved(d, access, map));
                access.setList(c, std::move(objects), access);
            });
        };
        return true;
    };
    f.copy = [access](const Component& from, Component& to, ObjectMapping& map) {
        // The list is captured as it stands now; changes to the source's list before the deferred
        // step do not show in the copy.
        std::vector<Object*> values = access.getList(from, access);
        Ref<Component> life(&to);
        map.Defer([values, access, life, &to, &map] {
            if (!life) return;
            std::vector<Object*> objects;
            // Elements inside the copied tree become their copies, those outside stay the
            // originals and nulls stay null, so length and order are kept.
            for (Object* v : values) objects.push_back(Copied(v, access, map));
            access.setList(to, std::move(objects), access);
        });
    };
    return f;
}
}  // namespace fieldaccess
}  // namespace engine
