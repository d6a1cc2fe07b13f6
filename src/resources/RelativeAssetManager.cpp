/*
 * Loads the shared asset lists once through Init and answers lookups from static maps and lists
 * afterwards. Each source file goes through LoadData and is checked for shape before its result
 * replaces the static one. The reflectId shares are then resolved inside dependencyMap, so the
 * getters never follow a share themselves. Getters return fresh copies with a folder prefix added;
 * before Init they find nothing and answer with empty lists.
 */
#include "resources/RelativeAssetManager.h"

#include <nlohmann/json.hpp>

#include "core/log/GameLog.h"
#include "engine/core/Loop.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"

// Ordered: unit entries keep their file order, which decides how shares resolve.
using json = nlohmann::ordered_json;

namespace {

// Registered during static initialisation. The lists are static and would otherwise outlive an
// engine reset; after the hook has run, Init must be called again before lookups find anything.
[[maybe_unused]] const int kResetHook = engine::Engine::AddResetHook([] {
    RelativeAssetManager::dependencyMap.Clear();
    RelativeAssetManager::guiModuleMap.clear();
    RelativeAssetManager::commonEffects.clear();
    RelativeAssetManager::commonSounds.clear();
    RelativeAssetManager::commonGUIs.clear();
});

// The JSON of "Common/<fileName>"; false (logged) when missing or not JSON.
bool LoadData(const std::string& fileName, json& out) {
    // The resource path carries no extension: "common_gui.json" becomes "Common/common_gui".
    std::string stem = fileName;
    if (stem.size() > 5 && stem.compare(stem.size() - 5, 5, ".json") == 0) stem.resize(stem.size() - 5);
    std::string path = std::string(RelativeAssetManager::BasePath) + stem;
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) {
        GameLog::Error("RelativeAssetManager: the list " + path + " is missing");
        return false;
    }
    // The false argument turns parse exceptions off, so bad JSON comes back as a discarded value
    // that has to be tested before use.
    out = json::parse(text->text(), nullptr, false);
    if (out.is_discarded()) {
        GameLog::Error("RelativeAssetManager: the list " + path + " is not valid JSON");
        return false;
    }
    return true;
}

// All or nothing: the texts are gathered in a local vector, so ["a", 1] returns false and leaves
// `out` as it was. An empty array is valid and empties `out`.
bool ReadStrings(const json& j, std::vector<std::string>& out) {
    if (!j.is_array()) return false;
    std::vector<std::string> v;
    for (auto& e : j) {
        if (!e.is_string()) return false;
        v.push_back(e.get<std::string>());
    }
    out = std::move(v);
    return true;
}

void Malformed(const std::string& file, const std::string& why) {
    GameLog::Error("RelativeAssetManager: " + std::string(RelativeAssetManager::BasePath) + file + ": " + why);
}

// Clears first, so a failed reload leaves an empty list instead of the previous one.
void ReadList(const std::string& file, std::vector<std::string>& out) {
    out.clear();
    json j;
    if (!LoadData(file, j)) return;
    if (!ReadStrings(j, out)) Malformed(file, "expected an array of texts");
}

}  // namespace

// Can be called again: every map and list is emptied before its file is read. Shares are resolved
// last because they need all unit entries in place.
void RelativeAssetManager::Init() {
    dependencyMap.Clear();
    guiModuleMap.clear();

    json deps;
    if (LoadData("dependencies.json", deps)) {
        // Filled aside and moved in only when every unit is well formed, so one bad entry rejects
        // the whole file and dependencyMap stays empty.
        DependencyMap map;
        bool ok = deps.is_object();
        std::string why = "expected an object of unit entries";
        for (auto it = deps.begin(); ok && it != deps.end(); ++it) {
            const json& e = it.value();
            RelativeAsset asset;
            if (!e.is_object()) {
                ok = false;
                why = "unit '" + it.key() + "' must be an object";
                break;
            }
            for (auto [key, list] : {std::pair{"characters", &asset.characters}, std::pair{"effect", &asset.effect},
                                     std::pair{"sound", &asset.sound}}) {
                // `e` is const, and operator[] on a const object must not be given an absent key,
                // hence contains() first. A null field counts as absent. The loop goes on after a
                // bad field, so `why` names the last one found in the unit.
                if (e.contains(key) && !e[key].is_null() && !ReadStrings(e[key], *list)) {
                    ok = false;
                    why = "unit '" + it.key() + "': field '" + key + "' must be an array of texts";
                }
            }
            if (e.contains("reflectId") && !e["reflectId"].is_null()) {
                if (e["reflectId"].is_string()) {
                    asset.reflectId = e["reflectId"].get<std::string>();
                } else {
                    ok = false;
                    why = "unit '" + it.key() + "': field 'reflectId' must be a text";
                }
            }
            // Ids that differ only in case are one entry: the later value replaces the earlier one
            // but keeps its place, which matters for the share order below.
            if (ok) map.Set(it.key(), std::move(asset));
        }
        if (ok) dependencyMap = std::move(map);
        else Malformed("dependencies.json", why);
    }

    json gui;
    if (LoadData("gui_module.json", gui)) {
        std::map<std::string, std::vector<std::string>, NameCase::Less> map;
        bool ok = gui.is_object();
        std::string why = "expected an object of window entries";
        for (auto it = gui.begin(); ok && it != gui.end(); ++it) {
            std::vector<std::string> modules;
            if (!ReadStrings(it.value(), modules)) {
                ok = false;
                why = "window '" + it.key() + "' must list texts";
            } else {
                // Window names equal but for case share one entry, and the later list wins.
                map[it.key()] = std::move(modules);
            }
        }
        if (ok) guiModuleMap = std::move(map);
        else Malformed("gui_module.json", why);
    }

    ReadList("common_effect.json", commonEffects);
    ReadList("common_sound.json", commonSounds);
    ReadList("common_gui.json", commonGUIs);

    // Shares, in file order: an entry takes what its reflected entry holds at that moment.
    for (auto& [id, asset] : dependencyMap) {
        // One pass, so chains depend on file order. If A reflects B and B reflects C, A listed
        // first gets only B's own names; with B listed first, A also gets those B took from C.
        if (asset.reflectId.empty()) continue;
        const RelativeAsset* reflected = dependencyMap.Find(asset.reflectId);
        if (!reflected) {
            GameLog::Error("RelativeAssetManager: unit '" + id + "' shares the lists of unit '" + asset.reflectId +
                           "', which is not listed");
            continue;
        }
        // Inserting a vector's own range into itself is undefined, so a self-reflecting entry
        // needs the copy; its ["a"] then becomes ["a", "a"]. Duplicates are not removed.
        RelativeAsset copy = *reflected;  // the entry may reflect itself
        asset.characters.insert(asset.characters.end(), copy.characters.begin(), copy.characters.end());
        asset.effect.insert(asset.effect.end(), copy.effect.begin(), copy.effect.end());
        asset.sound.insert(asset.sound.end(), copy.sound.begin(), copy.sound.end());
    }

    // Only the common lists are lowered; unit and window lists keep the case of their files.
    ListToLower(commonEffects);
    ListToLower(commonSounds);
    ListToLower(commonGUIs);
}

std::vector<std::string> RelativeAssetManager::Prefixed(const char* prefix, const std::vector<std::string>& names) {
    std::vector<std::string> out;
    out.reserve(names.size());
    for (auto& n : names) out.push_back(prefix + n);
    return out;
}

std::vector<std::string> RelativeAssetManager::GetCommonEffects() { return Prefixed("effect/", commonEffects); }
std::vector<std::string> RelativeAssetManager::GetCommonSounds() { return Prefixed("sound/", commonSounds); }

// The id is looked up as plain decimal text, so 12 finds "12" but not "012". An unknown id gives
// an empty list without a log line.
std::vector<std::string> RelativeAssetManager::GetRelativeEffects(int id) {
    const RelativeAsset* asset = dependencyMap.Find(std::to_string(id));
    return asset ? Prefixed("effect/", asset->effect) : std::vector<std::string>{};
}

std::vector<std::string> RelativeAssetManager::GetRelativeSounds(int id) {
    const RelativeAsset* asset = dependencyMap.Find(std::to_string(id));
    return asset ? Prefixed("sound/", asset->sound) : std::vector<std::string>{};
}

// Unlike the unit lookups, an unknown window name is logged as a warning. A window listed with no
// modules returns empty silently.
std::vector<std::string> RelativeAssetManager::GetRelativeModules(const std::string& windowName) {
    auto it = guiModuleMap.find(windowName);
    if (it == guiModuleMap.end()) {
        GameLog::Warn("Load GUI error: Not Found in bundle: <color=magenta>[{0}]</color>", windowName);
        return {};
    }
    return Prefixed("gui/", it->second);
}

std::vector<std::string> RelativeAssetManager::GetRelativeCharacters(int, std::vector<int>& relativeUnits) {
    relativeUnits.clear();
    return {};
}

void RelativeAssetManager::ListToLower(std::vector<std::string>& list) {
    for (auto& s : list) s = NameCase::Lower(s);
}
