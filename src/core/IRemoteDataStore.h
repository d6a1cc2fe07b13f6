#pragma once
// Where the remote-configuration values live: a map from key name to value. The remote-configuration client
// (services layer) fills one with the values it fetches; RemoteData reads it.
#include <string>
#include <string_view>
#include <variant>

using RemoteValue = std::variant<int, double, bool, std::string>;

class IRemoteDataStore {
public:
    virtual ~IRemoteDataStore() = default;
    // The value held under the key name, or nullptr when the store has none.
    virtual const RemoteValue* Find(std::string_view key) const = 0;
};
