/*
 * Fills and reads one map of character templates keyed by bare name. Preload walks a list and
 * reports each index through onLoad, found or not, while Load hands the same map to TemplateCache
 * for a single name.
 */
#include "resources/CharacterAssetManager.h"

#include "core/log/GameLog.h"
#include "engine/assets/Resources.h"
#include "resources/NameCase.h"
#include "resources/TemplateCache.h"

void CharacterAssetManager::Preload(const std::vector<std::string>& resList, std::function<void(int)> onLoad) {
    for (size_t i = 0; i < resList.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string& entry = resList[i];
        if (entry.empty()) {
            if (onLoad) onLoad(index);
            continue;
        }
        std::string name, path;
        // An entry "characters/hero" gives the name "hero", a plain "Hero" keeps its case as the
        // key; path serves just the warning.
        if (NameCase::StartsWith(entry, kBasePath)) {
            name = entry.substr(std::string_view(kBasePath).size());
            path = entry;
        } else {
            name = entry;
            path = kBasePath + NameCase::Lower(entry);
        }
        auto it = mLoadedAssets.find(name);
        // An empty entry from an earlier miss is looked up again here.
        if (it == mLoadedAssets.end() || !it->second) {
            auto prefab = engine::Resources::Load<engine::GameObjectTemplate>(kShippedFolder + name);
            if (!prefab)
                GameLog::Warn("Load Charactor error: Not Found Prefab: <color=magenta>[{0}-{1}]</color>", path, name);
            mLoadedAssets[name] = std::move(prefab);
        }
        if (onLoad) onLoad(index);
    }
}

std::shared_ptr<engine::GameObjectTemplate> CharacterAssetManager::Load(const std::string& assetName) {
    return TemplateCache::Load(mLoadedAssets, kShippedFolder, assetName, "Charactor");
}
