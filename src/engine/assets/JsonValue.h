#pragma once
// Reading engine values from JSON, shared by setting assets and templates. Each `FromJson` overload returns
// false with a short reason in `error` ("expected a number") and leaves `out` unchanged on failure.
//
// Forms accepted:
//   bool: true/false            int: an integral number in range     float/double: any number
//   string: a string            Vector2/3/4: [x, y(, z(, w))] or {"x": .., "y": .., ...}
//   Quaternion: [x, y, z] Euler degrees, [x, y, z, w] or {"x", "y", "z", "w"}
//   Color: [r, g, b(, a)] in 0..1, {"r", "g", "b"(, "a")} or "#RRGGBB" / "#RRGGBBAA"
//   Rect: [x, y, width, height] or {"x", "y", "width", "height"}
//   std::vector<T>: an array of T
// Only the JSON declarations are included: the templates below take their JSON type as a parameter, so they
// are checked where they are used, and the callers' sources include <nlohmann/json.hpp> themselves.
#include <cstdint>
#include <string>
#include <vector>

#include <concepts>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace engine {

using Json = nlohmann::json;

bool FromJson(const Json& j, bool& out, std::string& error);
bool FromJson(const Json& j, int& out, std::string& error);
bool FromJson(const Json& j, long long& out, std::string& error);
bool FromJson(const Json& j, float& out, std::string& error);
bool FromJson(const Json& j, double& out, std::string& error);
bool FromJson(const Json& j, std::string& out, std::string& error);
bool FromJson(const Json& j, Vector2& out, std::string& error);
bool FromJson(const Json& j, Vector3& out, std::string& error);
bool FromJson(const Json& j, Vector4& out, std::string& error);
bool FromJson(const Json& j, Quaternion& out, std::string& error);
bool FromJson(const Json& j, Color& out, std::string& error);
bool FromJson(const Json& j, Rect& out, std::string& error);

template <typename T, typename J>
    requires std::same_as<J, Json>
bool FromJson(const J& j, std::vector<T>& out, std::string& error) {
    if (!j.is_array()) {
        error = "expected an array";
        return false;
    }
    std::vector<T> values;
    values.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        T v{};
        std::string why;
        if (!FromJson(j[i], v, why)) {
            error = "[" + std::to_string(i) + "]: " + why;
            return false;
        }
        values.push_back(std::move(v));
    }
    out = std::move(values);
    return true;
}

// The value as JSON text, for messages.
std::string JsonText(const Json& j);

// An enumeration written as one of the names of `names` (pairs of name and value) or as its number.
template <typename E, typename Names, typename J>
    requires std::same_as<J, Json>
bool EnumFromJson(const J& j, const Names& names, E& out, std::string& error) {
    if (j.is_string()) {
        const std::string text = j.template get<std::string>();
        for (auto& [n, v] : names)
            if (text == n) {
                out = v;
                return true;
            }
    } else if (j.is_number_integer()) {
        out = static_cast<E>(j.template get<int>());
        return true;
    }
    std::string choices;
    for (auto& [n, v] : names) choices += (choices.empty() ? "" : ", ") + std::string(n);
    error = "expected one of " + choices + ", found " + JsonText(j);
    return false;
}

// "#RRGGBB" or "#RRGGBBAA" (the '#' optional); false for anything else.
bool ParseHexColor(const std::string& text, Color& out);

// A short description of a JSON value's kind for messages ("a string", "an object").
std::string JsonKind(const Json& j);

}  // namespace engine
