/*
 * A map of remote values, seeded with defaults on construction.
 */
#include "core/InMemoryRemoteData.h"

#include "core/RemoteData.h"

InMemoryRemoteData::InMemoryRemoteData() { RestoreDefaults(); }

const RemoteValue* InMemoryRemoteData::Find(std::string_view key) const {
    auto it = mValues.find(key);
    // Points into the map: a later Set on this key changes the value seen through it, while
    // RestoreDefaults leaves it dangling.
    return it == mValues.end() ? nullptr : &it->second;
}

void InMemoryRemoteData::Set(std::string_view key, RemoteValue value) {
    auto it = mValues.find(key);
    if (it == mValues.end()) mValues.emplace(std::string(key), std::move(value));
    else it->second = std::move(value);
}

void InMemoryRemoteData::RestoreDefaults() {
    mValues.clear();
    for (RemoteData::Key key : RemoteData::kAllKeys) mValues.emplace(RemoteData::Name(key), RemoteData::Default(key));
}
