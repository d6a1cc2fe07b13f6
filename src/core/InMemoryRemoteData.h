#pragma once
// The remote-configuration value map kept in memory: it holds the built-in default of every key of
// RemoteData::Key from the moment it is made, and values set later (the fetched ones) replace them.
#include <map>
#include <string>
#include <string_view>

#include "core/IRemoteDataStore.h"

class InMemoryRemoteData : public IRemoteDataStore {
public:
    InMemoryRemoteData();

    const RemoteValue* Find(std::string_view key) const override;
    // Adds or replaces the value of a key name.
    void Set(std::string_view key, RemoteValue value);
    // Puts every key back to its built-in default and forgets keys without one.
    void RestoreDefaults();

private:
    std::map<std::string, RemoteValue, std::less<>> mValues;
};
