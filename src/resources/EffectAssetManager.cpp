/*
 * Keeps effect templates in one map keyed by name and answers lookups from it. Preload turns each
 * entry into names, either through a unit's effect list or by lower-casing a path, and LoadInto
 * stores the template for each name. Nothing is deferred, so the callbacks run before Preload
 * returns. Load hands the same map to TemplateCache.
 */
#include "resources/EffectAssetManager.h"

#include <charconv>

#include "core/log/GameLog.h"
#include "engine/assets/Resources.h"
#include "resources/NameCase.h"
#include "resources/RelativeAssetManager.h"
#include "resources/TemplateCache.h"

// from_chars takes a leading minus but no plus, so the plus is stripped by hand: " +12 " gives 12,
// while "+-5" and "++5" are refused. On failure `id` is left unchanged.
bool EffectAssetManager::ParseUnitId(std::string_view text, int& id) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    bool entrySigned = !text.empty() && text.front() == '+';
    if (entrySigned) text.remove_prefix(1);
    if (text.empty() || text.front() == '+' || (entrySigned && text.front() == '-')) return false;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text and fit an int; otherwise an entry such as "12abc" stays
    // an effect name.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    id = value;
    return true;
}

void EffectAssetManager::LoadInto(const std::string& name) {
    mLoadedAssets[name] = engine::Resources::Load<engine::GameObjectTemplate>(kShippedFolder + name);
}

void EffectAssetManager::Preload(const std::vector<std::string>& resList, std::function<void(int)> onLoad) {
    for (size_t i = 0; i < resList.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string& entry = resList[i];
        if (entry.empty()) {
            if (onLoad) onLoad(index);
            continue;
        }
        int id = 0;
        if (ParseUnitId(entry, id)) {
            // The unit's own effects, or those of the unit it shares its lists with.
            const auto& units = RelativeAssetManager::dependencyMap;
            // Going back through the integer normalises the key: "007" looks up "7".
            const RelativeAsset* unit = units.Find(std::to_string(id));
            // The redirect is followed one step only; an unknown unit loads nothing, yet its
            // callback still runs.
            const RelativeAsset* target = !unit || unit->reflectId.empty() ? unit : units.Find(unit->reflectId);
            if (target)
                for (const auto& effectName : target->effect) LoadInto(effectName);
        } else {
            std::string name = NameCase::Lower(entry);
            if (NameCase::StartsWith(name, kBasePath)) name.erase(0, std::string_view(kBasePath).size());
            LoadInto(name);
        }
        if (onLoad) onLoad(index);
    }
}

void EffectAssetManager::PreloadCommon(std::function<void(int)> onLoad) {
    for (std::string name : RelativeAssetManager::GetCommonEffects()) {
        if (NameCase::StartsWith(name, kBasePath)) name.erase(0, std::string_view(kBasePath).size());
        LoadInto(name);
    }
    if (onLoad) onLoad(0);
}

std::shared_ptr<engine::GameObjectTemplate> EffectAssetManager::Load(const std::string& assetName) {
    return TemplateCache::Load(mLoadedAssets, kShippedFolder, assetName, "Effect");
}
