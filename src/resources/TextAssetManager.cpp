/*
 * Serves table texts from a cache, then from the shipped resources, and on a preload from the
 * resource manager's group. Preload supplies the walk in textpreload with this manager's folders,
 * cache and fetch step, and fetched texts land in the same mLoadedAssets that Load reads. Load
 * itself never asks the group, so a table held only there must be preloaded before the table
 * parser asks for it.
 */
#include "resources/TextAssetManager.h"

#include "core/Const.h"
#include "core/FileUtility.h"
#include "core/log/GameLog.h"
#include "data/TableParser.h"
#include "engine/core/Log.h"
#include "engine/assets/Resources.h"
#include "resources/AssetName.h"
#include "resources/ResmgrNative.h"
#include "resources/TextPreload.h"

namespace {
constexpr const char* kShippedFolder = "Tables/";
}

void TextAssetManager::Preload(const std::vector<std::string>& resList, std::function<void(int)> onLoad) {
    Preload(resList, std::move(onLoad), nullptr);
}

void TextAssetManager::Preload(const std::vector<std::string>& resList, OnLoad onLoad, OnProgress) {
    // The outer lambda may hold onLoad by reference because the walk calls it before returning.
    // The inner one copies path, index and onLoad, since the answer can arrive after this call has
    // ended.
    textpreload::Preload(resList, BasePath(), kShippedFolder, mLoadedAssets, onLoad, [&onLoad](const AssetName& n, int index) {
        Pelkan::ResmgrNative::Instance()->LoadTextAsset(
            Const::RES_GROUP, n.path, n.name, [path = n.path, index, onLoad](const std::string& text, const std::string& tag) {
                textpreload::StoreFetchedText(TextAssetManager::Instance()->mLoadedAssets, "Tables", path, text, tag, index,
                                              onLoad);
            });
    });
}

engine::TextAssetPtr TextAssetManager::Load(const std::string& assetName) {
    // Cache keys carry the extension while resource paths do not: "Items" and "Items.txt" share
    // the key "Items.txt" and the resource "Tables/Items".
    std::string name = AssetName::EndsWith(assetName, ".txt") ? assetName : assetName + ".txt";
    if (auto it = mLoadedAssets.find(name); it != mLoadedAssets.end()) return it->second;
    if (auto shipped = engine::Resources::Load<engine::TextAsset>(kShippedFolder + AssetName::WithoutExtension(name))) {
        mLoadedAssets[name] = shipped;
        return shipped;
    }
    // A miss is not cached, so a later Preload can still supply the table; until then each Load
    // searches and warns again.
    GameLog::Warn("Load Notes error: Not Found Text: <color=magenta>[{0}]</color>", name);
    return nullptr;
}

void TextAssetManager::UpdateFiles(const std::vector<std::string>& resList) {
    for (const auto& entry : resList) {
        if (entry.empty()) continue;
        const std::string path = AssetName::Of(entry, BasePath(), true).path;
        engine::Log::Error("Down Load Files  " + path);
        // Nothing here touches mLoadedAssets, so a text already cached keeps being served until
        // UnloadAll.
        Pelkan::ResmgrNative::Instance()->LoadFromRemote(Const::RES_GROUP + "/" + path, path, nullptr, nullptr, true);
    }
}

void TextAssetManager::InstallTableLoader() {
    TableParser::SetTextLoader([](const std::string& tableName) -> std::optional<std::string> {
        auto asset = TextAssetManager::Instance()->Load(tableName);
        // An absent table gives nullopt, which the parser can tell apart from a table whose text
        // is empty.
        if (!asset) return std::nullopt;
        return std::string(FileUtility::SkipBom(asset->text()));
    });
}
