#pragma once
// ComponentRegistry: component types known by name, so templates can create them and Object::Instantiate can
// copy them. Each type joins with one registration listing its fields (JSON name plus member, or getter and
// setter):
//
//   engine::ComponentRegistry::Add<Spinner>("Spinner")
//       .Field("speed", &Spinner::speed)                        // a public data member
//       .Field("color", &Spinner::color, &Spinner::SetColor)    // getter and setter
//       .Field("target", &Spinner::target)                      // Transform* / Ref<T>: {"ref": "Child/Path"}
//       .Enum("mode", &Spinner::mode, {{"Loop", Mode::Loop}, {"Once", Mode::Once}});
//
// Registration may run at start-up or in a static initialiser of the component's own .cpp file (a static
// library links that file only when something else in it is used, so prefer an explicit call for
// components that only templates name). Engine components (Image, Slider, ...) are registered already: each
// engine module above this one has a registration file holding a detail::ModuleComponents object and an
// extern "C" anchor function that the umbrella library ringbeat_engine asks the linker for, so the file is
// in every program that links the engine.
//
// Field kinds: bool, int, long long, float, double, std::string, Vector2/3/4, Quaternion, Color, Rect,
// enumerations (Enum), std::shared_ptr<Asset> (a resource path, loaded when the template loads),
// GameObject* / Component pointers and Ref<T> (references inside the template, resolved per copy), and
// std::vector of any of these, and records (plain structs with fields of their own, see TemplateRecords;
// written as JSON objects). The JSON forms are those of JsonValue.h.
//
// Fields are applied before the component's Awake. When a live object is copied, every field is copied
// through its getter and setter; references to objects inside the copied tree point to their copies,
// references outside keep pointing where they did. State that is not a field is not copied unless the type
// adds an OnClone step.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentType.h"
#include "engine/core/Handle.h"
#include "engine/assets/JsonValue.h"
#include "engine/core/Object.h"
#include "engine/assets/Resources.h"

namespace engine {

// ---------------------------------------------------------------- field codecs

namespace fieldcodec {

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
constexpr bool kIsObjectPointer =
    std::is_pointer_v<T> && (std::is_base_of_v<Component, std::remove_cv_t<std::remove_pointer_t<T>>> ||
                             std::is_same_v<GameObject, std::remove_cv_t<std::remove_pointer_t<T>>>);

// A reference to an object of the template: {"ref": "path"} or null.
struct RefPath {
    bool null = true;
    std::string path;
};
bool DecodeRefPath(const Json& j, RefPath& out, std::string& error, FieldDecodeContext& ctx);

template <typename O>  // O is GameObject or a Component type
O* ResolveObject(GameObject* go) {
    if (!go) return nullptr;
    if constexpr (std::is_same_v<O, GameObject>) return go;
    else return go->GetComponent<O>();
}

template <typename O>
O* CopyObject(O* original, ObjectMapping& map) {
    if (!original) return nullptr;
    if constexpr (std::is_same_v<std::remove_cv_t<O>, GameObject>) {
        GameObject* c = map.CopyOf(original);
        return c ? c : original;
    } else {
        Component* c = map.CopyOf(static_cast<const Component*>(original));
        auto* typed = c ? dynamic_cast<O*>(c) : nullptr;
        return typed ? typed : original;
    }
}

template <typename V, typename Enable = void>
struct Codec {
    // Plain values through FromJson.
    using Decoded = V;
    static constexpr bool kDeferred = false;
    static bool Decode(const Json& j, Decoded& out, std::string& error, FieldDecodeContext&) {
        return FromJson(j, out, error);
    }
    static V Resolve(const Decoded& d, ObjectMapping&) { return d; }
    static V Copy(const V& v, ObjectMapping&) { return v; }
};

template <typename V>
struct Codec<V, std::enable_if_t<kIsObjectPointer<V>>> {
    using O = std::remove_cv_t<std::remove_pointer_t<V>>;
    using Decoded = RefPath;
    static constexpr bool kDeferred = true;
    static bool Decode(const Json& j, Decoded& out, std::string& error, FieldDecodeContext& ctx) {
        return DecodeRefPath(j, out, error, ctx);
    }
    static V Resolve(const Decoded& d, ObjectMapping& map) {
        return d.null ? nullptr : ResolveObject<O>(map.FromPath(d.path));
    }
    static V Copy(const V& v, ObjectMapping& map) { return CopyObject<O>(const_cast<O*>(v), map); }
};

template <typename V>
struct Codec<V, std::enable_if_t<IsRef<V>::value>> {
    using O = std::remove_cv_t<std::remove_pointer_t<decltype(std::declval<V>().get())>>;
    using Decoded = RefPath;
    static constexpr bool kDeferred = true;
    static bool Decode(const Json& j, Decoded& out, std::string& error, FieldDecodeContext& ctx) {
        return DecodeRefPath(j, out, error, ctx);
    }
    static V Resolve(const Decoded& d, ObjectMapping& map) {
        return V(d.null ? nullptr : ResolveObject<O>(map.FromPath(d.path)));
    }
    static V Copy(const V& v, ObjectMapping& map) { return V(CopyObject<O>(v.get(), map)); }
};

template <typename V>
struct Codec<V, std::enable_if_t<IsSharedPtr<V>::value>> {
    using A = typename V::element_type;
    using Decoded = V;
    static constexpr bool kDeferred = false;
    static bool Decode(const Json& j, Decoded& out, std::string& error, FieldDecodeContext&) {
        if (j.is_null()) {
            out = nullptr;
            return true;
        }
        if (!j.is_string()) {
            error = "expected a resource path or null, found " + JsonKind(j);
            return false;
        }
        out = Resources::Load<std::remove_cv_t<A>>(j.get<std::string>());
        if (!out) {
            error = "no asset of this kind at the resource path '" + j.get<std::string>() + "'";
            return false;
        }
        return true;
    }
    static V Resolve(const Decoded& d, ObjectMapping&) { return d; }
    static V Copy(const V& v, ObjectMapping&) { return v; }
};

template <typename V>
struct Codec<V, std::enable_if_t<IsVector<V>::value>> {
    using E = typename V::value_type;
    using Elem = Codec<E>;
    using Decoded = std::vector<typename Elem::Decoded>;
    static constexpr bool kDeferred = Elem::kDeferred;
    static bool Decode(const Json& j, Decoded& out, std::string& error, FieldDecodeContext& ctx) {
        if (!j.is_array()) {
            error = "expected an array, found " + JsonKind(j);
            return false;
        }
        Decoded values(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            std::string why;
            if (!Elem::Decode(j[i], values[i], why, ctx)) {
                error = "[" + std::to_string(i) + "]: " + why;
                return false;
            }
        }
        out = std::move(values);
        return true;
    }
    static V Resolve(const Decoded& d, ObjectMapping& map) {
        V out;
        for (auto& e : d) out.push_back(Elem::Resolve(e, map));
        return out;
    }
    static V Copy(const V& v, ObjectMapping& map) {
        V out;
        for (auto& e : v) out.push_back(Elem::Copy(e, map));
        return out;
    }
};

// Records: plain structs stored by value in component fields (usually as lists), whose fields are registered
// once with TemplateRecords<R>::Field. A record type marks itself with `static constexpr bool kTemplateRecord =
// true;`. References inside a record resolve per copy, as plain reference fields do.
template <typename R>
concept TemplateRecord = requires { R::kTemplateRecord; };

template <typename R>
struct RecordField {
    std::string name;
    std::function<bool(const Json&, std::function<void(R&, ObjectMapping&)>&, std::string&, FieldDecodeContext&)> decode;
    std::function<void(const R&, R&, ObjectMapping&)> copy;
};

template <typename R>
struct Codec<R, std::enable_if_t<TemplateRecord<R>>> {
    using Decoded = std::vector<std::function<void(R&, ObjectMapping&)>>;
    // The whole record is built in the deferred step, once every object of the copy exists.
    static constexpr bool kDeferred = true;
    static std::vector<RecordField<R>>& Fields() {
        static std::vector<RecordField<R>> fields;
        return fields;
    }
    static bool Decode(const Json& j, Decoded& out, std::string& error, FieldDecodeContext& ctx) {
        if (!j.is_object()) {
            error = "expected a record object, found " + JsonKind(j);
            return false;
        }
        Decoded appliers;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const RecordField<R>* field = nullptr;
            for (const auto& f : Fields())
                if (f.name == it.key()) field = &f;
            if (!field) {
                error = "'" + it.key() + "': not a field of the record";
                return false;
            }
            std::function<void(R&, ObjectMapping&)> apply;
            std::string why;
            if (!field->decode(it.value(), apply, why, ctx)) {
                error = "'" + it.key() + "': " + why;
                return false;
            }
            appliers.push_back(std::move(apply));
        }
        out = std::move(appliers);
        return true;
    }
    static R Resolve(const Decoded& d, ObjectMapping& map) {
        R r{};
        for (const auto& apply : d) apply(r, map);
        return r;
    }
    static R Copy(const R& v, ObjectMapping& map) {
        R out = v;
        for (const auto& f : Fields()) f.copy(v, out, map);
        return out;
    }
};

}  // namespace fieldcodec

// ---------------------------------------------------------------- records

// Registers the fields of a record type (see fieldcodec::TemplateRecord):
//   engine::TemplateRecords<Entry>::Field("target", &Entry::target).Field("slot", &Entry::slot);
// Fields of a base record are listed with the derived record's own.
template <typename R>
class TemplateRecords {
public:
    template <typename V, typename C>
    static TemplateRecords Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, R>, "the member must belong to the record type");
        using VC = fieldcodec::Codec<V>;
        auto& fields = fieldcodec::Codec<R>::Fields();
        for (const auto& f : fields)
            if (f.name == name) return {};  // registered already
        fieldcodec::RecordField<R> f;
        f.name = name;
        f.decode = [member](const Json& j, std::function<void(R&, ObjectMapping&)>& out, std::string& error,
                            FieldDecodeContext& ctx) -> bool {
            typename VC::Decoded d{};
            if (!VC::Decode(j, d, error, ctx)) return false;
            // Records resolve in the deferred step, so references are looked up directly.
            out = [d, member](R& r, ObjectMapping& map) { r.*member = VC::Resolve(d, map); };
            return true;
        };
        f.copy = [member](const R& from, R& to, ObjectMapping& map) { to.*member = VC::Copy(from.*member, map); };
        fields.push_back(std::move(f));
        return {};
    }
    // An enumeration written as one of the names (or its number).
    template <typename E, typename C>
    static TemplateRecords Enum(std::string name, E C::*member, std::initializer_list<std::pair<const char*, E>> names) {
        auto& fields = fieldcodec::Codec<R>::Fields();
        for (const auto& f : fields)
            if (f.name == name) return {};
        std::vector<std::pair<std::string, E>> table;
        for (auto& [n, v] : names) table.emplace_back(n, v);
        fieldcodec::RecordField<R> f;
        f.name = name;
        f.decode = [member, table](const Json& j, std::function<void(R&, ObjectMapping&)>& out, std::string& error,
                                   FieldDecodeContext&) -> bool {
            E value{};
            if (!EnumFromJson(j, table, value, error)) return false;
            out = [value, member](R& r, ObjectMapping&) { r.*member = value; };
            return true;
        };
        f.copy = [member](const R& from, R& to, ObjectMapping&) { to.*member = from.*member; };
        fields.push_back(std::move(f));
        return {};
    }
};

// ---------------------------------------------------------------- registration

template <typename T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType* entry) : mEntry(entry) {}

    // A public data member.
    template <typename V, typename C>
    ComponentTypeBuilder& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the component type");
        return Field(
            std::move(name), [member](const T& t) -> const V& { return t.*member; },
            [member](T& t, V v) { t.*member = std::move(v); });
    }

    // A getter (member function or callable taking const T&) and a setter (member function or callable
    // taking T& and the value).
    template <typename G, typename S>
    ComponentTypeBuilder& Field(std::string name, G getter, S setter) {
        using V = std::decay_t<std::invoke_result_t<G, const T&>>;
        using C = fieldcodec::Codec<V>;
        FieldInfo f;
        f.name = name;
        f.decode = [setter](const Json& j, FieldApplier& out, std::string& error,
                                    FieldDecodeContext& ctx) -> bool {
            typename C::Decoded d{};
            if (!C::Decode(j, d, error, ctx)) return false;
            out = [d, setter](Component& c, ObjectMapping& map) {
                T& t = static_cast<T&>(c);
                if constexpr (C::kDeferred) {
                    Ref<Component> life(&c);
                    map.Defer([d, setter, life, &t, &map] {
                        if (life) std::invoke(setter, t, C::Resolve(d, map));
                    });
                } else {
                    std::invoke(setter, t, C::Resolve(d, map));
                }
            };
            return true;
        };
        f.copy = [getter, setter](const Component& from, Component& to, ObjectMapping& map) {
            const T& src = static_cast<const T&>(from);
            T& dst = static_cast<T&>(to);
            if constexpr (C::kDeferred) {
                V value = std::invoke(getter, src);
                Ref<Component> life(&to);
                map.Defer([value, setter, life, &dst, &map] {
                    if (life) std::invoke(setter, dst, C::Copy(value, map));
                });
            } else {
                std::invoke(setter, dst, C::Copy(std::invoke(getter, src), map));
            }
        };
        AddField(std::move(f));
        return *this;
    }

    // An enumeration written as one of the names (or its number).
    template <typename E, typename C>
    ComponentTypeBuilder& Enum(std::string name, E C::*member, std::initializer_list<std::pair<const char*, E>> names) {
        return Enum<E>(
            std::move(name), [member](const T& t) { return t.*member; }, [member](T& t, E v) { t.*member = v; },
            names);
    }
    template <typename E, typename G, typename S>
    ComponentTypeBuilder& Enum(std::string name, G getter, S setter,
                               std::initializer_list<std::pair<const char*, E>> names) {
        std::vector<std::pair<std::string, E>> table;
        for (auto& [n, v] : names) table.emplace_back(n, v);
        FieldInfo f;
        f.name = name;
        f.decode = [setter, table](const Json& j, FieldApplier& out, std::string& error, FieldDecodeContext&) {
            E value{};
            if (!EnumFromJson(j, table, value, error)) return false;
            out = [value, setter](Component& c, ObjectMapping&) { std::invoke(setter, static_cast<T&>(c), value); };
            return true;
        };
        f.copy = [getter, setter](const Component& from, Component& to, ObjectMapping&) {
            std::invoke(setter, static_cast<T&>(to), static_cast<E>(std::invoke(getter, static_cast<const T&>(from))));
        };
        AddField(std::move(f));
        return *this;
    }

    // Takes over the fields (and clone steps) of a registered base type.
    template <typename B>
    ComponentTypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>, "Base<B> needs a base class of the component type");
        InheritFrom(typeid(B));
        return *this;
    }
    // Objects holding this component get a RectTransform.
    ComponentTypeBuilder& RequiresRectTransform() {
        mEntry->requiresRectTransform = true;
        return *this;
    }
    // An extra step when a live component is copied (state that is not a field).
    ComponentTypeBuilder& OnClone(std::function<void(const T& from, T& to)> step) {
        mEntry->cloneSteps.push_back([step = std::move(step)](const Component& f, Component& t) {
            step(static_cast<const T&>(f), static_cast<T&>(t));
        });
        return *this;
    }
    // For static registration: `static const bool kRegistered = ComponentRegistry::Add<X>("X")...Done();`
    bool Done() const { return true; }

private:
    void AddField(FieldInfo f);
    void InheritFrom(std::type_index base);
    ComponentType* mEntry;
};

namespace detail {
// Which registrations run first: the engine's, so game types can name engine bases (Graphic, ScrollSnap)
// whichever order the program's static initialisers ran in.
enum class ModuleRank { Engine, Game };
// One module's registrations: run when the registry is first used (at once if it already is), engine
// modules before game modules.
struct ModuleComponents {
    explicit ModuleComponents(void (*add)(), ModuleRank rank = ModuleRank::Game);
};
}  // namespace detail

class ComponentRegistry {
public:
    // Registers (or replaces) the type under `name`.
    template <typename T>
    static ComponentTypeBuilder<T> Add(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        static_assert(!std::is_base_of_v<Transform, T>, "transforms are part of every object, not registered");
        ComponentType* e = NewEntry(std::move(name), typeid(T));
        e->isBehaviour = std::is_base_of_v<Behaviour, T>;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            e->add = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
            e->make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        return ComponentTypeBuilder<T>(e);
    }
    // Registers a type only as a base of others: its fields are inherited, templates cannot add it.
    template <typename T>
    static ComponentTypeBuilder<T> AddBase(std::string name) {
        ComponentType* e = NewEntry(std::move(name), typeid(T));
        e->isBehaviour = std::is_base_of_v<Behaviour, T>;
        return ComponentTypeBuilder<T>(e);
    }

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index type);
    // The registered type of a live component (its most derived type); nullptr when not registered.
    static const ComponentType* TypeOf(const Component& c);

    // Internal.
    static ComponentType* NewEntry(std::string name, std::type_index type);
};

template <typename T>
void ComponentTypeBuilder<T>::AddField(FieldInfo f) {
    if (f.name == "component" || f.name == "enabled") {
        detail::LogError("ComponentRegistry: '" + mEntry->name + "' cannot have a field named '" + f.name +
                         "' (a reserved template key)");
        return;
    }
    for (auto& existing : mEntry->fields) {
        if (existing.name == f.name) {
            existing = std::move(f);
            return;
        }
    }
    mEntry->fields.push_back(std::move(f));
}

template <typename T>
void ComponentTypeBuilder<T>::InheritFrom(std::type_index base) {
    const ComponentType* b = ComponentRegistry::Find(base);
    if (!b) {
        detail::LogError("ComponentRegistry: '" + mEntry->name + "' names a base type that is not registered");
        return;
    }
    for (const FieldInfo& f : b->fields) AddField(f);
    for (auto& step : b->cloneSteps) mEntry->cloneSteps.push_back(step);
    mEntry->requiresRectTransform |= b->requiresRectTransform;
}

}  // namespace engine
