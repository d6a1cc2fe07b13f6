#pragma once
// Configuration table texts by name. Lookup order: the cache, the shipped resource "Tables/<name>", then the
// group "game-111" of the resource manager (its shipped or downloaded copy; never a download here). So a
// table shipped as a resource always wins over a downloaded one of the same name: only tables that exist
// solely in the group can be replaced by a hot update.
//
// Load answers from the cache or the shipped resources alone: a table that only the group holds is readable
// after a Preload of it. InstallTableLoader makes Load the table parser's source of table texts.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/assets/TextAsset.h"
#include "resources/IAssetManager.h"

class TextAssetManager : public Singleton<TextAssetManager>, public IAssetManager<engine::TextAsset> {
public:
    using OnLoad = std::function<void(int index)>;
    using OnProgress = std::function<void(float)>;

    std::string BasePath() override { return "tables/"; }
    // onLoad(index) once per entry (at once for a cached or shipped table, later for a group one); onLoad(-1)
    // when the group had no text for it.
    void Preload(const std::vector<std::string>& resList, std::function<void(int)> onLoad) override;
    void Preload(const std::vector<std::string>& resList, OnLoad onLoad, OnProgress onProgress);
    engine::TextAssetPtr Load(const std::string& assetName) override;
    void UnloadAll() override { mLoadedAssets.clear(); }
    // Asks the content server for each named table again (into the cache folder).
    void UpdateFiles(const std::vector<std::string>& resList);

    // TableParser reads its tables through Load from now on (a byte-order mark dropped).
    static void InstallTableLoader();

    std::map<std::string, engine::TextAssetPtr> mLoadedAssets;  // resource name (with ".txt") -> text
};
