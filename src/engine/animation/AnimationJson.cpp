/*
 * Implements the checks of the JSON reader: a failed one writes the full field path and the reason
 * into the caller's error string and answers false, so callers can chain checks with || and stop
 * at the first failure.
 */
#include "engine/animation/AnimationJson.h"

#include <nlohmann/json.hpp>

namespace engine::detail {

bool AnimJsonReader::IsObject() const {
    if (mObject.is_object()) return true;
    mError = (mWhere.empty() ? std::string("the file") : "field '" + mWhere + "'") + ": expected an object, found " +
             JsonKind(mObject);
    return false;
}

// Call this after IsObject, since only the members of a JSON object have keys to walk.
bool AnimJsonReader::OnlyKeys(std::initializer_list<std::string_view> known) const {
    for (auto it = mObject.begin(); it != mObject.end(); ++it) {
        const std::string& key = it.key();
        if (key.starts_with("//")) continue;
        bool ok = false;
        for (std::string_view k : known) ok = ok || k == key;
        if (!ok) return Fail(key, "unknown field");
    }
    return true;
}

const Json* AnimJsonReader::Find(std::string_view key) const {
    auto it = mObject.find(key);
    return it == mObject.end() ? nullptr : &*it;
}

std::string AnimJsonReader::PathOf(std::string_view key) const {
    return mWhere.empty() ? std::string(key) : mWhere + "." + std::string(key);
}

std::string AnimJsonReader::PathOf(std::string_view key, size_t index) const {
    // At the root, key "events" with index 3 gives "events[3]".
    return PathOf(key) + "[" + std::to_string(index) + "]";
}

bool AnimJsonReader::Fail(std::string_view key, const std::string& why) const {
    mError = "field '" + PathOf(key) + "': " + why;
    return false;
}

}  // namespace engine::detail
