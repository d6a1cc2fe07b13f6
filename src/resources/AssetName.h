#pragma once
// The naming scheme the asset managers share. A Preload entry gives the resource name (the cache key) and the
// resource path (handed to the resource manager): text managers first give the entry the extension ".txt"
// unless it has it; an entry beginning with the manager's base path ("tables/") loses that prefix in the
// name and keeps it in the path, any other entry keeps its name and gets the prefix in the path.
//   "tables/SongData" and "SongData" -> name "SongData.txt", path "tables/SongData.txt"
#include <string>
#include <string_view>

struct AssetName {
    std::string name;
    std::string path;

    static AssetName Of(std::string entry, std::string_view basePath, bool text);
    static bool EndsWith(std::string_view s, std::string_view suffix);
    static bool StartsWith(std::string_view s, std::string_view prefix);
    // The name without its extension (up to the last "."): "SongData.txt" -> "SongData".
    static std::string WithoutExtension(const std::string& name);
};
