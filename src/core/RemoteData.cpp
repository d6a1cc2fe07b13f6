#include "core/RemoteData.h"

#include "core/InMemoryRemoteData.h"
#include "core/ServiceSlot.h"
#include "core/log/GameLog.h"

namespace {

using StoreSlot = ServiceSlot<const IRemoteDataStore, InMemoryRemoteData>;

StoreSlot& Slot() {
    static StoreSlot slot;
    return slot;
}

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

std::optional<std::string> RemoteData::GetString(Key key) {
    const RemoteValue* value = Store().Find(Name(key));
    const RemoteValue fallback = Default(key);
    if (!value) value = &fallback;
    if (const std::string* text = std::get_if<std::string>(value)) return *text;
    return std::nullopt;
}

const IRemoteDataStore& RemoteData::Store() { return *Slot().Get(); }

void RemoteData::SetStore(std::shared_ptr<const IRemoteDataStore> store) { Slot().Set(std::move(store)); }

InMemoryRemoteData* RemoteData::DefaultStore() { return Slot().DefaultService(); }
