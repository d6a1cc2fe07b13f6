#pragma once
// RelativeAssetManager: the shared asset lists read from the shipped "Common/" JSON files:
//   dependencies.json   {"<unit id>": {"characters": [...], "effect": [...], "sound": [...], "reflectId": ""}}
//   gui_module.json     {"<window name>": ["<module>", ...]}
//   common_effect.json, common_sound.json, common_gui.json   ["<name>", ...]
// Each is the text resource "Common/<file name without .json>". Unit ids and window names match regardless
// of case. The maps and lists start empty and stay so until Init; a file that is missing or malformed logs an
// error and leaves its map or list empty.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "resources/NameCase.h"
#include "resources/OrderedMap.h"
#include "resources/RelativeAsset.h"

class RelativeAssetManager {
public:
    static constexpr const char* BasePath = "Common/";

    // Unit entries in file order, found regardless of case; Set replaces the value of an id already present
    // (keeping its place).
    using DependencyMap = Pelkan::OrderedMap<RelativeAsset, NameCase::Hash, NameCase::Equal>;

    static void Init();

    static std::vector<std::string> GetCommonEffects();
    static std::vector<std::string> GetCommonSounds();
    static std::vector<std::string> GetRelativeEffects(int id);
    static std::vector<std::string> GetRelativeSounds(int id);
    static std::vector<std::string> GetRelativeModules(const std::string& windowName);
    // No character is shared this way: always empty, and `relativeUnits` is emptied.
    static std::vector<std::string> GetRelativeCharacters(int id, std::vector<int>& relativeUnits);
    static void ListToLower(std::vector<std::string>& list);

    static inline DependencyMap dependencyMap;
    static inline std::map<std::string, std::vector<std::string>, NameCase::Less> guiModuleMap;
    static inline std::vector<std::string> commonEffects;
    static inline std::vector<std::string> commonSounds;
    static inline std::vector<std::string> commonGUIs;

private:
    static std::vector<std::string> Prefixed(const char* prefix, const std::vector<std::string>& names);
};
