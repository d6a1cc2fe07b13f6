#pragma once
// List helpers: activation, search by name, sums, joins, random and last element, and conversions between
// lists of scene objects and of components. Operations that return a list return the one they receive.
//
// Elements may be raw pointers or engine::Ref handles; a Ref whose object was destroyed counts as missing
// (nullptr), as does a null pointer.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/DataExtension.h"
#include "core/GameObjectExtension.h"
#include "core/log/TextFormat.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

class IListExtension {
public:
    // ---- activation (by difference, see GameObjectExtension) ----

    template <typename List>
    static List& Active(List& list, bool activeState) {
        for (auto& e : list)
            if (engine::GameObject* go = GO(e)) GameObjectExtension::Active(go, activeState);
        return list;
    }
    template <typename List>
    static List& ActiveGOs(List& list, bool activeState) { return Active(list, activeState); }
    // Elements below index `num` active, the others inactive.
    template <typename List>
    static List& ActivePart(List& list, int num) {
        int index = 0;
        for (auto& e : list) {
            if (engine::GameObject* go = GO(e)) GameObjectExtension::Active(go, index < num);
            ++index;
        }
        return list;
    }

    // ---- search ----

    template <typename List, typename T>
    static bool HasElement(const List& list, const T& t) { return GetIndex(list, t) >= 0; }
    template <typename List, typename T>
    static int GetIndex(const List& list, const T& t) {
        int index = 0;
        for (auto& e : list) {
            if (e == t) return index;
            ++index;
        }
        return -1;
    }
    // The first element whose name equals `eName`; nullptr when none does.
    template <typename List>
    static auto FindElement(const List& list, std::string_view eName) {
        using Ptr = decltype(Raw(*std::begin(list)));
        for (auto& e : list)
            if (auto* p = Raw(e); p && DataExtension::QuickEquals(p->name(), eName)) return static_cast<Ptr>(p);
        return static_cast<Ptr>(nullptr);
    }
    // Every element whose name starts with `prefix`, in list order.
    template <typename List>
    static auto FindElements(const List& list, std::string_view prefix) {
        std::vector<decltype(Raw(*std::begin(list)))> out;
        for (auto& e : list)
            if (auto* p = Raw(e); p && DataExtension::QuickStartsWith(p->name(), prefix)) out.push_back(p);
        return out;
    }
    template <typename List>
    static bool HasSameNameElement(const List& list, std::string_view tName) {
        return FindElement(list, tName) != nullptr;
    }

    // ---- numbers and text ----

    static int Sum(const std::vector<int>& list) {
        int total = 0;
        for (int v : list) total += v;
        return total;
    }
    static float Sum(const std::vector<float>& list) {
        float total = 0.0f;
        for (float v : list) total += v;
        return total;
    }
    // The elements' text forms separated by `separator`; empty text for an empty list.
    template <typename List>
    static std::string Jion(const List& list, std::string_view separator) {
        std::string out;
        bool first = true;
        for (const auto& e : list) {
            if (!first) out += separator;
            first = false;
            out += FormatArg(e).Render("");
        }
        return out;
    }

    // ---- elements ----

    // The element at a uniform random index (the list must not be empty).
    template <typename List>
    static const auto& GetRandomElement(const List& list) {
        return *(std::begin(list) + engine::Random::Range(0, static_cast<int>(std::size(list))));
    }
    template <typename List>
    static const auto& LastElement(const List& list) { return *(std::end(list) - 1); }

    // ---- transforms ----

    // The first child transform of each element (nullptr for an element without children), in list order.
    template <typename List>
    static std::vector<engine::Transform*> GetFirstChildList(const List& list) {
        std::vector<engine::Transform*> out;
        for (auto& e : list) {
            engine::GameObject* go = GO(e);
            out.push_back(go && go->transform()->childCount() > 0 ? go->transform()->GetChild(0) : nullptr);
        }
        return out;
    }
    template <typename List>
    static List& SetScale(List& list, float scale) {
        for (auto& e : list)
            if (engine::GameObject* go = GO(e)) go->transform()->SetLocalScale({scale, scale, scale});
        return list;
    }

    // Enables or disables the collider of each element's scene object.
    template <typename List>
    static List& EnableAllCollider(List& list, bool enabled) {
        for (auto& e : list)
            if (engine::GameObject* go = GO(e)) GameObjectExtension::EnableCollider(go, enabled);
        return list;
    }

    // ---- conversions ----

    // The T component of each element's scene object, in order; nullptr where there is none.
    template <typename T, typename List>
    static std::vector<T*> ToTList(const List& list) {
        std::vector<T*> out;
        for (auto& e : list) {
            engine::GameObject* go = GO(e);
            out.push_back(go ? go->GetComponent<T>() : nullptr);
        }
        return out;
    }
    template <typename List>
    static std::vector<engine::GameObject*> ToGOList(const List& list) {
        std::vector<engine::GameObject*> out;
        for (auto& e : list) out.push_back(GO(e));
        return out;
    }

    // The raw pointer of an element (nullptr when missing).
    template <typename T>
    static T* Raw(T* p) { return p; }
    template <typename T>
    static T* Raw(const engine::Ref<T>& r) { return r.get(); }
    // The scene object of an element: the object itself, or a component's object.
    template <typename E>
    static engine::GameObject* GO(const E& e) {
        auto* p = Raw(e);
        if (!p) return nullptr;
        if constexpr (std::is_base_of_v<engine::GameObject, std::remove_cv_t<std::remove_pointer_t<decltype(p)>>>) {
            return p;
        } else {
            return p->gameObject();
        }
    }
};
