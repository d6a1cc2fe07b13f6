#pragma once
// Internal: reading the animation module's JSON files (clips and controllers) with errors that name the field
// ("states[2].speed: expected a number"). Keys starting with "//" are comments; any other key the reader does
// not take is an error, so a misspelt field never goes unnoticed.
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonValue.h"

namespace engine::detail {

class AnimJsonReader {
public:
    // `where` names the object being read ("" for the file's root, "states[2]" below it).
    AnimJsonReader(const Json& object, std::string where, std::string& error)
        : mObject(object), mWhere(std::move(where)), mError(error) {}

    // True when the value is a JSON object; else sets the error.
    bool IsObject() const;
    // Fails on a key outside `known`.
    bool OnlyKeys(std::initializer_list<std::string_view> known) const;
    bool Has(std::string_view key) const { return mObject.contains(key); }
    const Json* Find(std::string_view key) const;

    // Reads `key` into `out` when present; `required` makes a missing key an error.
    template <typename T>
    bool Read(std::string_view key, T& out, bool required = false) const {
        const Json* v = Find(key);
        if (!v) {
            if (required) return Fail(key, "missing");
            return true;
        }
        std::string why;
        if (!FromJson(*v, out, why)) return Fail(key, why);
        return true;
    }
    // The field path of `key` ("states[2].speed").
    std::string PathOf(std::string_view key) const;
    std::string PathOf(std::string_view key, size_t index) const;
    // Sets the error "<field path>: <why>" and answers false.
    bool Fail(std::string_view key, const std::string& why) const;

private:
    const Json& mObject;
    std::string mWhere;
    std::string& mError;
};

}  // namespace engine::detail
