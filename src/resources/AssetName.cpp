/*
 * Derives a cache name and a load path from one entry by adding or cutting the base path.
 */
#include "resources/AssetName.h"

bool AssetName::EndsWith(std::string_view s, std::string_view suffix) { return s.ends_with(suffix); }

bool AssetName::StartsWith(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }

AssetName AssetName::Of(std::string entry, std::string_view basePath, bool text) {
    if (text && !EndsWith(entry, ".txt")) entry += ".txt";
    if (StartsWith(entry, basePath)) return {entry.substr(basePath.size()), entry};
    return {entry, std::string(basePath) + entry};
}

std::string AssetName::WithoutExtension(const std::string& name) {
    // Only the last dot counts: "a.b.txt" becomes "a.b", and "SongData" stays unchanged.
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}
