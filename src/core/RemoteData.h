#pragma once
// The remote-configuration values the game reads, each with a built-in default that holds until a fetched value
// replaces it.
//
//   int count = RemoteData::GetInt(RemoteData::Key::Ad_Show_FirstAdiCount);   // 2 until fetched
//
// Values are read from the installed store at every access. Until the services layer installs its own store,
// an InMemoryRemoteData with the defaults answers. Engine::Reset puts a fresh default store back.
// Main thread only.
#include <array>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/IRemoteDataStore.h"

class InMemoryRemoteData;

class RemoteData {
public:
    enum class Key {
        Ad_Show_SwitchTab,
        Ad_Show_SwitchTab1,
        Ad_Show_BackMain,
        Ad_Show_FirstAdiCount,
        Xmas_Triple_Snowflake,
        Xmas_Over_Time,
    };
    // Every key with its name in the value map and its built-in default (an integer or a text).
    struct KeyInfo {
        Key key;
        std::string_view name;
        std::variant<int, std::string_view> defaultValue;
    };
    static constexpr KeyInfo kKeys[] = {
        {Key::Ad_Show_SwitchTab, "Ad_Show_SwitchTab", 1},
        {Key::Ad_Show_SwitchTab1, "Ad_Show_SwitchTab1", 0},
        {Key::Ad_Show_BackMain, "Ad_Show_BackMain", 0},
        {Key::Ad_Show_FirstAdiCount, "Ad_Show_FirstAdiCount", 2},
        {Key::Xmas_Triple_Snowflake, "Xmas_Triple_Snowflake", 0},
        {Key::Xmas_Over_Time, "Xmas_Over_Time", std::string_view("2020_1_4_0_0_0")},
    };
    static constexpr auto kAllKeys = [] {
        std::array<Key, std::size(kKeys)> keys{};
        for (size_t i = 0; i < keys.size(); ++i) keys[i] = kKeys[i].key;
        return keys;
    }();

    // The key's name in the value map ("Ad_Show_SwitchTab").
    static std::string_view Name(Key key);
    // The key's built-in default.
    static RemoteValue Default(Key key);

    // The key's integer value. A value that is not an integer is logged as an error and the built-in default
    // answers (so does a store that lacks the key).
    static int GetInt(Key key);
    // The key's text; nullopt when its value is not a text. A store that lacks the key answers the default.
    static std::optional<std::string> GetString(Key key);

    // The store the values are read from.
    static const IRemoteDataStore& Store();
    // Installs the store to read from (nullptr: a fresh default store).
    static void SetStore(std::shared_ptr<const IRemoteDataStore> store);
    // The default store while it is installed, so a fetch can write into it; nullptr after SetStore.
    static InMemoryRemoteData* DefaultStore();
};
