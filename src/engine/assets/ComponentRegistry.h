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
// Registration is explicit: each library has one registration function (library::<name>::Register, in its
// Library.h) that adds its types, and the program calls them in a fixed order at start-up, the engine's first
// so game types can name engine bases (Graphic, ScrollSnap). Nothing registers from a static initialiser: a
// type no registration function names is unknown to templates.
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
#include <cstring>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <new>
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

// One field of a record, with the record's type erased (the record is passed by address).
struct RecordField {
    using Applier = std::function<void(void*, ObjectMapping&)>;
    std::string name;
    std::function<bool(const Json&, Applier&, std::string&, FieldDecodeContext&)> decode;
    std::function<void(const void*, void*, ObjectMapping&)> copy;
};

// Reads a record's JSON object into one applier per field present.
bool DecodeRecord(const Json& j, const std::vector<RecordField>& fields, std::vector<RecordField::Applier>& out,
                  std::string& error, FieldDecodeContext& ctx);

template <typename R>
struct Codec<R, std::enable_if_t<TemplateRecord<R>>> {
    using Decoded = std::vector<RecordField::Applier>;
    // The whole record is built in the deferred step, once every object of the copy exists.
    static constexpr bool kDeferred = true;
    static std::vector<RecordField>& Fields() {
        static std::vector<RecordField> fields;
        return fields;
    }
    static bool Decode(const Json& j, Decoded& out, std::string& error, FieldDecodeContext& ctx) {
        return DecodeRecord(j, Fields(), out, error, ctx);
    }
    static R Resolve(const Decoded& d, ObjectMapping& map) {
        R r{};
        for (const auto& apply : d) apply(&r, map);
        return r;
    }
    static R Copy(const R& v, ObjectMapping& map) {
        R out = v;
        for (const auto& f : Fields()) f.copy(&v, &out, map);
        return out;
    }
};

}  // namespace fieldcodec

// ---------------------------------------------------------------- field access

// How a field is read and written on a component, with the component's type erased: a pair of plain function
// pointers instantiated per component type and value type, and the member pointers or callables they use,
// kept in a slot. The decoding and copying above are then compiled once per value type, not once per field.
namespace fieldaccess {

struct Slot {
    alignas(std::max_align_t) unsigned char bytes[32];
    std::shared_ptr<const void> callable;  // getters and setters too large or not trivially copyable
};

template <typename V>
struct Access {
    V (*get)(const Component&, const Slot&) = nullptr;
    void (*set)(Component&, V, const Slot&) = nullptr;
    Slot slot{};
    V Get(const Component& c) const { return get(c, slot); }
    void Set(Component& c, V v) const { set(c, std::move(v), slot); }
};

template <typename T, typename V>
V GetMember(const Component& c, const Slot& s) {
    V T::*member;
    std::memcpy(&member, s.bytes, sizeof member);
    return static_cast<const T&>(c).*member;
}
template <typename T, typename V>
void SetMember(Component& c, V v, const Slot& s) {
    V T::*member;
    std::memcpy(&member, s.bytes, sizeof member);
    static_cast<T&>(c).*member = std::move(v);
}

template <typename T, typename V>
Access<V> Member(V T::*member) {
    static_assert(sizeof member <= sizeof(Slot::bytes));
    Access<V> a;
    a.get = &GetMember<T, V>;
    a.set = &SetMember<T, V>;
    std::memcpy(a.slot.bytes, &member, sizeof member);
    return a;
}

template <typename G, typename S>
struct Accessors {
    G getter;
    S setter;
};
template <typename G, typename S>
constexpr bool kInSlot = sizeof(Accessors<G, S>) <= sizeof(Slot::bytes) &&
                         alignof(Accessors<G, S>) <= alignof(std::max_align_t) &&
                         std::is_trivially_copyable_v<Accessors<G, S>> &&
                         std::is_trivially_destructible_v<Accessors<G, S>>;

template <typename G, typename S>
const Accessors<G, S>& AccessorsIn(const Slot& s) {
    if constexpr (kInSlot<G, S>) return *std::launder(reinterpret_cast<const Accessors<G, S>*>(s.bytes));
    else return *static_cast<const Accessors<G, S>*>(s.callable.get());
}
template <typename T, typename V, typename G, typename S>
V GetWith(const Component& c, const Slot& s) {
    return static_cast<V>(std::invoke(AccessorsIn<G, S>(s).getter, static_cast<const T&>(c)));
}
template <typename T, typename V, typename G, typename S>
void SetWith(Component& c, V v, const Slot& s) {
    std::invoke(AccessorsIn<G, S>(s).setter, static_cast<T&>(c), std::move(v));
}

// A getter (member function or callable taking const T&) and a setter (member function or callable taking
// T& and the value).
template <typename T, typename V, typename G, typename S>
Access<V> Callables(G getter, S setter) {
    Access<V> a;
    a.get = &GetWith<T, V, G, S>;
    a.set = &SetWith<T, V, G, S>;
    if constexpr (kInSlot<G, S>)
        ::new (static_cast<void*>(a.slot.bytes)) Accessors<G, S>{std::move(getter), std::move(setter)};
    else
        a.slot.callable = std::make_shared<const Accessors<G, S>>(Accessors<G, S>{std::move(getter), std::move(setter)});
    return a;
}

// The decoding and copying of a field of value type V.
template <typename V>
FieldInfo MakeField(std::string name, const Access<V>& access) {
    using C = fieldcodec::Codec<V>;
    FieldInfo f;
    f.name = std::move(name);
    f.decode = [access](const Json& j, FieldApplier& out, std::string& error, FieldDecodeContext& ctx) -> bool {
        typename C::Decoded d{};
        if (!C::Decode(j, d, error, ctx)) return false;
        out = [d, access](Component& c, ObjectMapping& map) {
            if constexpr (C::kDeferred) {
                Ref<Component> life(&c);
                map.Defer([d, access, life, &c, &map] {
                    if (life) access.Set(c, C::Resolve(d, map));
                });
            } else {
                access.Set(c, C::Resolve(d, map));
            }
        };
        return true;
    };
    f.copy = [access](const Component& from, Component& to, ObjectMapping& map) {
        if constexpr (C::kDeferred) {
            V value = access.Get(from);
            Ref<Component> life(&to);
            map.Defer([value, access, life, &to, &map] {
                if (life) access.Set(to, C::Copy(value, map));
            });
        } else {
            access.Set(to, C::Copy(access.Get(from), map));
        }
    };
    return f;
}

// Enumerations are decoded and copied as numbers by one piece of code; only the conversions are typed.
struct EnumAccess {
    using ErasedFn = void (*)();
    long long (*get)(const Component&, const EnumAccess&) = nullptr;
    void (*set)(Component&, long long, const EnumAccess&) = nullptr;
    ErasedFn typedGet = nullptr, typedSet = nullptr;  // the Access<E> functions the ones above call
    Slot slot{};
};
using EnumNames = std::vector<std::pair<std::string, long long>>;

// An enumeration written as one of the names (or its number).
FieldInfo MakeEnumField(std::string name, const EnumAccess& access, EnumNames names);

template <typename E>
long long GetEnum(const Component& c, const EnumAccess& a) {
    return static_cast<long long>(reinterpret_cast<E (*)(const Component&, const Slot&)>(a.typedGet)(c, a.slot));
}
template <typename E>
void SetEnum(Component& c, long long v, const EnumAccess& a) {
    reinterpret_cast<void (*)(Component&, E, const Slot&)>(a.typedSet)(c, static_cast<E>(v), a.slot);
}
template <typename E>
EnumNames NumberedNames(const std::vector<std::pair<std::string, E>>& table) {
    EnumNames names;
    for (const auto& [n, v] : table) names.emplace_back(n, static_cast<long long>(v));
    return names;
}
template <typename E>
FieldInfo MakeEnum(std::string name, const Access<E>& access, const std::vector<std::pair<std::string, E>>& table) {
    EnumAccess a;
    a.get = &GetEnum<E>;
    a.set = &SetEnum<E>;
    a.typedGet = reinterpret_cast<EnumAccess::ErasedFn>(access.get);
    a.typedSet = reinterpret_cast<EnumAccess::ErasedFn>(access.set);
    a.slot = access.slot;
    return MakeEnumField(std::move(name), a, NumberedNames(table));
}

// Common value types, compiled once in the engine.
extern template FieldInfo MakeField<bool>(std::string, const Access<bool>&);
extern template FieldInfo MakeField<int>(std::string, const Access<int>&);
extern template FieldInfo MakeField<float>(std::string, const Access<float>&);
extern template FieldInfo MakeField<std::string>(std::string, const Access<std::string>&);
extern template FieldInfo MakeField<Vector2>(std::string, const Access<Vector2>&);
extern template FieldInfo MakeField<Vector3>(std::string, const Access<Vector3>&);
extern template FieldInfo MakeField<Color>(std::string, const Access<Color>&);
extern template FieldInfo MakeField<std::vector<std::string>>(std::string, const Access<std::vector<std::string>>&);

// References to objects of the template (GameObject*, component pointers, Ref<T>, and lists of them) are all
// decoded and copied by one piece of code over Object pointers; only the lookup and the conversions are
// typed.
template <typename V, typename Enable = void>
struct ObjectKind {
    static constexpr bool kIs = false;
};
template <typename V>
struct ObjectKind<V, std::enable_if_t<fieldcodec::kIsObjectPointer<V>>> {
    static constexpr bool kIs = true;
    using O = std::remove_cv_t<std::remove_pointer_t<V>>;
    static Object* ToObject(V v) { return const_cast<O*>(v); }
    static V FromObject(Object* o) { return static_cast<O*>(o); }
};
template <typename V>
struct ObjectKind<V, std::enable_if_t<fieldcodec::IsRef<V>::value>> {
    static constexpr bool kIs = true;
    using O = std::remove_cv_t<std::remove_pointer_t<decltype(std::declval<V>().get())>>;
    static Object* ToObject(const V& v) { return const_cast<O*>(v.get()); }
    static V FromObject(Object* o) { return V(static_cast<O*>(o)); }
};

template <typename V>
struct ObjectListKind {
    static constexpr bool kIs = false;
};
template <typename E, typename A>
struct ObjectListKind<std::vector<E, A>> {
    static constexpr bool kIs = ObjectKind<E>::kIs;
};

struct ObjectAccess {
    using ErasedFn = void (*)();
    Object* (*get)(const Component&, const ObjectAccess&) = nullptr;
    void (*set)(Component&, Object*, const ObjectAccess&) = nullptr;
    std::vector<Object*> (*getList)(const Component&, const ObjectAccess&) = nullptr;
    void (*setList)(Component&, std::vector<Object*>, const ObjectAccess&) = nullptr;
    // The referenced kind of object on an object of the template, and the copy of an original of that kind
    // (the original itself when it lies outside the copied tree).
    Object* (*find)(GameObject*) = nullptr;
    Object* (*copyOf)(Object*, ObjectMapping&) = nullptr;
    ErasedFn typedGet = nullptr, typedSet = nullptr;  // the Access<V> functions the ones above call
    Slot slot{};
};

FieldInfo MakeObjectField(std::string name, const ObjectAccess& access);
FieldInfo MakeObjectListField(std::string name, const ObjectAccess& access);

template <typename O>
Object* FindObject(GameObject* go) {
    return fieldcodec::ResolveObject<O>(go);
}
template <typename O>
Object* CopyOfObject(Object* original, ObjectMapping& map) {
    return fieldcodec::CopyObject<O>(static_cast<O*>(original), map);
}

template <typename V>
Object* GetObject(const Component& c, const ObjectAccess& a) {
    return ObjectKind<V>::ToObject(reinterpret_cast<V (*)(const Component&, const Slot&)>(a.typedGet)(c, a.slot));
}
template <typename V>
void SetObject(Component& c, Object* o, const ObjectAccess& a) {
    reinterpret_cast<void (*)(Component&, V, const Slot&)>(a.typedSet)(c, ObjectKind<V>::FromObject(o), a.slot);
}
template <typename V>
std::vector<Object*> GetObjects(const Component& c, const ObjectAccess& a) {
    std::vector<Object*> out;
    for (const auto& e : reinterpret_cast<V (*)(const Component&, const Slot&)>(a.typedGet)(c, a.slot))
        out.push_back(ObjectKind<typename V::value_type>::ToObject(e));
    return out;
}
template <typename V>
void SetObjects(Component& c, std::vector<Object*> objects, const ObjectAccess& a) {
    V values;
    for (Object* o : objects) values.push_back(ObjectKind<typename V::value_type>::FromObject(o));
    reinterpret_cast<void (*)(Component&, V, const Slot&)>(a.typedSet)(c, std::move(values), a.slot);
}

// The field for any value type: references through the shared object code, the rest through MakeField.
template <typename V>
FieldInfo Make(std::string name, const Access<V>& access) {
    if constexpr (ObjectKind<V>::kIs || ObjectListKind<V>::kIs) {
        ObjectAccess o;
        o.typedGet = reinterpret_cast<ObjectAccess::ErasedFn>(access.get);
        o.typedSet = reinterpret_cast<ObjectAccess::ErasedFn>(access.set);
        o.slot = access.slot;
        if constexpr (ObjectKind<V>::kIs) {
            using O = typename ObjectKind<V>::O;
            o.get = &GetObject<V>;
            o.set = &SetObject<V>;
            o.find = &FindObject<O>;
            o.copyOf = &CopyOfObject<O>;
            return MakeObjectField(std::move(name), o);
        } else {
            using O = typename ObjectKind<typename V::value_type>::O;
            o.getList = &GetObjects<V>;
            o.setList = &SetObjects<V>;
            o.find = &FindObject<O>;
            o.copyOf = &CopyOfObject<O>;
            return MakeObjectListField(std::move(name), o);
        }
    } else {
        return MakeField<V>(std::move(name), access);
    }
}

}  // namespace fieldaccess

// ---------------------------------------------------------------- records

namespace fieldaccess {

template <typename R, typename V>
V& RecordMember(void* record, const Slot& s) {
    V R::*member;
    std::memcpy(&member, s.bytes, sizeof member);
    return static_cast<R*>(record)->*member;
}

// The decoding and copying of a record field of value type V. Records resolve in the deferred step, so
// references are looked up directly.
template <typename V>
fieldcodec::RecordField MakeRecordField(std::string name, V& (*ref)(void*, const Slot&), const Slot& slot) {
    using VC = fieldcodec::Codec<V>;
    fieldcodec::RecordField f;
    f.name = std::move(name);
    f.decode = [ref, slot](const Json& j, fieldcodec::RecordField::Applier& out, std::string& error,
                           FieldDecodeContext& ctx) -> bool {
        typename VC::Decoded d{};
        if (!VC::Decode(j, d, error, ctx)) return false;
        out = [d, ref, slot](void* r, ObjectMapping& map) { ref(r, slot) = VC::Resolve(d, map); };
        return true;
    };
    f.copy = [ref, slot](const void* from, void* to, ObjectMapping& map) {
        ref(to, slot) = VC::Copy(ref(const_cast<void*>(from), slot), map);
    };
    return f;
}

// The record form of MakeEnumField: the record's enumeration is written and read as a number by `store` and `load`.
fieldcodec::RecordField MakeRecordEnumField(std::string name, void (*store)(void*, long long, const Slot&),
                                            long long (*load)(const void*, const Slot&), const Slot& slot,
                                            EnumNames names);

template <typename R, typename E>
void StoreRecordEnum(void* record, long long v, const Slot& s) {
    RecordMember<R, E>(record, s) = static_cast<E>(v);
}
template <typename R, typename E>
long long LoadRecordEnum(const void* record, const Slot& s) {
    return static_cast<long long>(RecordMember<R, E>(const_cast<void*>(record), s));
}

template <typename R, typename V>
Slot RecordSlot(V R::*member) {
    static_assert(sizeof member <= sizeof(Slot::bytes));
    Slot slot{};
    std::memcpy(slot.bytes, &member, sizeof member);
    return slot;
}

}  // namespace fieldaccess

// Registers the fields of a record type (see fieldcodec::TemplateRecord):
//   engine::TemplateRecords<Entry>::Field("target", &Entry::target).Field("slot", &Entry::slot);
// Fields of a base record are listed with the derived record's own.
template <typename R>
class TemplateRecords {
public:
    template <typename V, typename C>
    static TemplateRecords Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, R>, "the member must belong to the record type");
        if (!Has(name))
            Fields().push_back(fieldaccess::MakeRecordField<V>(std::move(name), &fieldaccess::RecordMember<R, V>,
                                                               fieldaccess::RecordSlot<R, V>(member)));
        return {};
    }
    // An enumeration written as one of the names (or its number).
    template <typename E, typename C>
    static TemplateRecords Enum(std::string name, E C::*member, std::initializer_list<std::pair<const char*, E>> names) {
        static_assert(std::is_base_of_v<C, R>, "the member must belong to the record type");
        if (Has(name)) return {};
        fieldaccess::EnumNames table;
        for (auto& [n, v] : names) table.emplace_back(n, static_cast<long long>(v));
        Fields().push_back(fieldaccess::MakeRecordEnumField(std::move(name), &fieldaccess::StoreRecordEnum<R, E>,
                                                            &fieldaccess::LoadRecordEnum<R, E>,
                                                            fieldaccess::RecordSlot<R, E>(member), std::move(table)));
        return {};
    }

private:
    static std::vector<fieldcodec::RecordField>& Fields() { return fieldcodec::Codec<R>::Fields(); }
    static bool Has(const std::string& name) {
        for (const auto& f : Fields())
            if (f.name == name) return true;  // registered already
        return false;
    }
};

// ---------------------------------------------------------------- registration

namespace detail {
// Adds the field, or replaces the one of that name; reserved names are refused with an error.
void AddField(ComponentType& entry, FieldInfo f);
// Copies the fields, clone steps and RectTransform need of a registered base type.
void InheritFrom(ComponentType& entry, std::type_index base);
}  // namespace detail

template <typename T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType* entry) : mEntry(entry) {}

    // A public data member.
    template <typename V, typename C>
    ComponentTypeBuilder& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the component type");
        AddField(fieldaccess::Make<V>(std::move(name), fieldaccess::Member<T, V>(member)));
        return *this;
    }

    // A getter (member function or callable taking const T&) and a setter (member function or callable
    // taking T& and the value).
    template <typename G, typename S>
    ComponentTypeBuilder& Field(std::string name, G getter, S setter) {
        using V = std::decay_t<std::invoke_result_t<G, const T&>>;
        AddField(fieldaccess::Make<V>(std::move(name),
                                      fieldaccess::Callables<T, V>(std::move(getter), std::move(setter))));
        return *this;
    }

    // An enumeration written as one of the names (or its number).
    template <typename E, typename C>
    ComponentTypeBuilder& Enum(std::string name, E C::*member, std::initializer_list<std::pair<const char*, E>> names) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the component type");
        AddField(fieldaccess::MakeEnum<E>(std::move(name), fieldaccess::Member<T, E>(member), Table(names)));
        return *this;
    }
    template <typename E, typename G, typename S>
    ComponentTypeBuilder& Enum(std::string name, G getter, S setter,
                               std::initializer_list<std::pair<const char*, E>> names) {
        AddField(fieldaccess::MakeEnum<E>(
            std::move(name), fieldaccess::Callables<T, E>(std::move(getter), std::move(setter)), Table(names)));
        return *this;
    }
    // The same with a table of names built elsewhere.
    template <typename E, typename G, typename S>
    ComponentTypeBuilder& Enum(std::string name, G getter, S setter, std::vector<std::pair<std::string, E>> table) {
        AddField(fieldaccess::MakeEnum<E>(
            std::move(name), fieldaccess::Callables<T, E>(std::move(getter), std::move(setter)), table));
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
    template <typename E>
    static std::vector<std::pair<std::string, E>> Table(std::initializer_list<std::pair<const char*, E>> names) {
        std::vector<std::pair<std::string, E>> table;
        for (auto& [n, v] : names) table.emplace_back(n, v);
        return table;
    }
    void AddField(FieldInfo f) { detail::AddField(*mEntry, std::move(f)); }
    void InheritFrom(std::type_index base) { detail::InheritFrom(*mEntry, base); }
    ComponentType* mEntry;
};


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
    // Every registered name, sorted.
    static std::vector<std::string> Names();
    // The registered type of a live component (its most derived type); nullptr when not registered.
    static const ComponentType* TypeOf(const Component& c);

    // Internal.
    static ComponentType* NewEntry(std::string name, std::type_index type);
};

}  // namespace engine
