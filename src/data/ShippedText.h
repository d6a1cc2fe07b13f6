#pragma once
// A shipped text resource by its resource path without extension ("Tables/SongData", any case), as text:
// a UTF-8 byte-order mark is dropped. nullopt when there is no such resource (or the path leaves the
// resources folder).
#include <optional>
#include <string>
#include <string_view>

class ShippedText {
public:
    static std::optional<std::string> Load(std::string_view resourcePath);
};
