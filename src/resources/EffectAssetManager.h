#pragma once
// EffectAssetManager: effect templates by name, from the shipped folder "Effect/". A Preload entry that reads
// as an integer is a unit id: it loads the effects that RelativeAssetManager lists for the unit (or for the
// unit it shares its lists with). Templates that are not found are remembered as empty entries.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/assets/GameObjectTemplate.h"
#include "resources/IAssetManager.h"

class EffectAssetManager : public Singleton<EffectAssetManager>, public IAssetManager<engine::GameObjectTemplate> {
public:
    static constexpr const char* SFXPrefix = "sfx_";
    static constexpr const char* kBasePath = "effect/";
    static constexpr const char* kShippedFolder = "Effect/";

    std::string BasePath() override { return kBasePath; }
    void Preload(const std::vector<std::string>& resList, std::function<void(int)> onLoad) override;
    // Loads every common effect, then calls onLoad(0) once.
    void PreloadCommon(std::function<void(int)> onLoad);
    std::shared_ptr<engine::GameObjectTemplate> Load(const std::string& assetName) override;
    void UnloadAll() override { mLoadedAssets.clear(); }

    // Reads an integer the way unit ids are written: optional blanks around an optional sign and digits.
    static bool ParseUnitId(std::string_view text, int& id);

    std::map<std::string, std::shared_ptr<engine::GameObjectTemplate>> mLoadedAssets;

private:
    void LoadInto(const std::string& name);
};
