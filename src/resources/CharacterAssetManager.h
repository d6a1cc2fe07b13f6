#pragma once
// CharacterAssetManager: character templates by name, from the shipped folder "Characters/". A template that
// is not found is remembered as an empty entry.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/assets/GameObjectTemplate.h"
#include "resources/IAssetManager.h"

class CharacterAssetManager : public Singleton<CharacterAssetManager>,
                              public IAssetManager<engine::GameObjectTemplate> {
public:
    static constexpr const char* kBasePath = "characters/";
    static constexpr const char* kShippedFolder = "Characters/";

    std::string BasePath() override { return kBasePath; }
    void Preload(const std::vector<std::string>& resList, std::function<void(int)> onLoad) override;
    std::shared_ptr<engine::GameObjectTemplate> Load(const std::string& assetName) override;
    void UnloadAll() override { mLoadedAssets.clear(); }

    std::map<std::string, std::shared_ptr<engine::GameObjectTemplate>> mLoadedAssets;
};
