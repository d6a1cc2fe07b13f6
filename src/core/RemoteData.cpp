/*
 * Reads typed settings by key: the key becomes a name through kKeys, the name is looked up in the
 * current store, and a missing entry falls back to the table's default. The getters differ on a
 * wrongly typed entry: GetInt and GetFloat log it and use the default, while GetString returns
 * nothing. GetBool and GetFloatArray build on GetInt and GetString and so inherit those rules. The
 * store sits in one shared slot, which each read consults afresh.
 */
#include "core/RemoteData.h"

#include <charconv>

#include "core/InMemoryRemoteData.h"
#include "core/ServiceSlot.h"
#include "core/log/GameLog.h"

namespace {

using StoreSlot = ServiceSlot<const IRemoteDataStore, InMemoryRemoteData>;

StoreSlot& Slot() {
    static StoreSlot slot;
    return slot;
}

// The case numbers follow the order of RemoteValue's alternatives, so reordering that variant
// means changing them too. The text serves only the error logs.
const char* TypeName(const RemoteValue& value) {
    switch (value.index()) {
        case 0: return "Int32";
        case 1: return "Double";
        case 2: return "Boolean";
        default: return "String";
    }
}

}  // namespace

std::string_view RemoteData::Name(Key key) {
    for (const KeyInfo& info : kKeys)
        if (info.key == key) return info.name;
    return "";
}

RemoteValue RemoteData::Default(Key key) {
    for (const KeyInfo& info : kKeys) {
        if (info.key != key) continue;
        if (const int* number = std::get_if<int>(&info.defaultValue)) return *number;
        return std::string(std::get<std::string_view>(info.defaultValue));
    }
    return 0;
}

int RemoteData::GetInt(Key key) {
    const RemoteValue* value = Store().Find(Name(key));
    if (value) {
        if (const int* number = std::get_if<int>(value)) return *number;
        GameLog::Error("RemoteData: {0} holds a {1}, not an integer; using its default", Name(key), TypeName(*value));
    }
    const RemoteValue fallback = Default(key);
    const int* number = std::get_if<int>(&fallback);
    return number ? *number : 0;
}

// Only a stored double is taken; a stored integer is logged and passed over, though an integer
// default is converted.
float RemoteData::GetFloat(Key key) {
    const RemoteValue* value = Store().Find(Name(key));
    if (value) {
        if (const double* number = std::get_if<double>(value)) return static_cast<float>(*number);
        GameLog::Error("RemoteData: {0} holds a {1}, not a float; using its default", Name(key), TypeName(*value));
    }
    const RemoteValue fallback = Default(key);
    if (const int* number = std::get_if<int>(&fallback)) return static_cast<float>(*number);
    if (const double* number = std::get_if<double>(&fallback)) return static_cast<float>(*number);
    return 0.0f;
}

// Only 1 is true; 0, 2 and -1 all read as false.
bool RemoteData::GetBool(Key key) { return GetInt(key) == 1; }

// "3|7" gives {3, 7}, and "3|7|9" drops the 9. "5", "3|" and "1.5|2" give {0, 0}, because both
// parts must be present and parse completely as integers.
std::array<float, 2> RemoteData::GetFloatArray(Key key) {
    const std::optional<std::string> text = GetString(key);
    if (!text) return {0.0f, 0.0f};
    std::array<float, 2> out{};
    std::string_view rest(*text);
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t bar = rest.find('|');
        if (bar == std::string_view::npos && i == 0) return {0.0f, 0.0f};
        const std::string_view part = rest.substr(0, bar);
        int number = 0;
        const auto result = std::from_chars(part.data(), part.data() + part.size(), number);
        if (part.empty() || result.ec != std::errc() || result.ptr != part.data() + part.size()) return {0.0f, 0.0f};
        out[i] = static_cast<float>(number);
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    }
    return out;
}

std::optional<RemoteData::Key> RemoteData::FromName(std::string_view name) {
    for (const KeyInfo& info : kKeys)
        if (info.name == name) return info.key;
    return std::nullopt;
}

std::optional<std::string> RemoteData::GetString(Key key) {
    const RemoteValue* value = Store().Find(Name(key));
    // Kept at function scope because value may point at it until the text is copied out.
    const RemoteValue fallback = Default(key);
    if (!value) value = &fallback;
    if (const std::string* text = std::get_if<std::string>(value)) return *text;
    return std::nullopt;
}

const IRemoteDataStore& RemoteData::Store() { return *Slot().Get(); }

void RemoteData::SetStore(std::shared_ptr<const IRemoteDataStore> store) { Slot().Set(std::move(store)); }

InMemoryRemoteData* RemoteData::DefaultStore() { return Slot().DefaultService(); }
