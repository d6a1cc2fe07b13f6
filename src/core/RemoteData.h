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
        Ad_Show_PlayTime,
        Ad_Show_PlayCount,
        Ad_Show_SwitchTab,
        Ad_Show_SwitchTab1,
        Ad_Show_BackMain,
        Ad_Show_FirstAdiCount,
        Xmas_Triple_Snowflake,
        Xmas_Over_Time,
        Revive_Text,
        rate_switcher,
    };
    // Every key with its name in the value map and its built-in default (an integer or a text).
    struct KeyInfo {
        Key key;
        std::string_view name;
        std::variant<int, std::string_view> defaultValue;
    };
    static constexpr KeyInfo kKeys[] = {
        {Key::Ad_Show_PlayTime, "Ad_Show_PlayTime", 60},
        {Key::Ad_Show_PlayCount, "Ad_Show_PlayCount", 1},
        {Key::Ad_Show_SwitchTab, "Ad_Show_SwitchTab", 1},
        {Key::Ad_Show_SwitchTab1, "Ad_Show_SwitchTab1", 0},
        {Key::Ad_Show_BackMain, "Ad_Show_BackMain", 0},
        {Key::Ad_Show_FirstAdiCount, "Ad_Show_FirstAdiCount", 2},
        {Key::Xmas_Triple_Snowflake, "Xmas_Triple_Snowflake", 0},
        {Key::Xmas_Over_Time, "Xmas_Over_Time", std::string_view("2020_1_4_0_0_0")},
        {Key::Revive_Text, "Revive_Text", std::string_view("revive_last_checkpoint")},
        {Key::rate_switcher, "rate_switcher", 0},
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
    // The key's float value, under GetInt's rule: a value of another type is logged as an error and the
    // key's default answers as a float (0 for a text default).
    static float GetFloat(Key key);
    // GetInt equals 1.
    static bool GetBool(Key key);
    // The key's text split at "|", its first two parts read as integers; any failure gives {0, 0}.
    static std::array<float, 2> GetFloatArray(Key key);
    // The key's text; nullopt when its value is not a text. A store that lacks the key answers the default.
    static std::optional<std::string> GetString(Key key);
    // The key of a name in the value map (exact, case-sensitive); nullopt for a name outside the list.
    static std::optional<Key> FromName(std::string_view name);

    // The store the values are read from.
    static const IRemoteDataStore& Store();
    // Installs the store to read from (nullptr: a fresh default store).
    static void SetStore(std::shared_ptr<const IRemoteDataStore> store);
    // The default store while it is installed, so a fetch can write into it; nullptr after SetStore.
    static InMemoryRemoteData* DefaultStore();
};
