#pragma once
// Reads a shipped text resource by its resource path without extension ("Tables/SongData"), the folder and
// file names matched without regard to case. nullopt when there is no such resource.
#include <optional>
#include <string>
#include <string_view>

class ShippedText {
public:
    static std::optional<std::string> Load(std::string_view resourcePath);
};
