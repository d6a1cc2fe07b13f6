#include "resources/TextAssetManager.h"

#include "core/Const.h"
#include "core/log/GameLog.h"
#include "data/TableParser.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "resources/AssetName.h"
#include "resources/ResmgrNative.h"

namespace {
constexpr const char* kShippedFolder = "Tables/";
}

void TextAssetManager::Preload(const std::vector<std::string>& resList, std::function<void(int)> onLoad) {
    Preload(resList, std::move(onLoad), nullptr);
}

void TextAssetManager::Preload(const std::vector<std::string>& resList, OnLoad onLoad, OnProgress) {
    for (size_t i = 0; i < resList.size(); ++i) {
        const int index = static_cast<int>(i);
        if (resList[i].empty()) {
            if (onLoad) onLoad(index);
            continue;
        }
        AssetName n = AssetName::Of(resList[i], BasePath(), true);
        if (mLoadedAssets.contains(n.name)) {
            if (onLoad) onLoad(index);
            continue;
        }
        if (auto shipped = engine::Resources::Load<engine::TextAsset>(kShippedFolder + AssetName::WithoutExtension(n.name))) {
            mLoadedAssets[n.name] = shipped;
            if (onLoad) onLoad(index);
            continue;
        }
        Pelkan::ResmgrNative::Instance()->LoadTextAsset(
            Const::RES_GROUP, n.path, n.name, [path = n.path, index, onLoad](const std::string& text, const std::string& tag) {
                if (text.empty()) {
                    GameLog::Warn("Load Tables error: Not Found Note in bundle: <color=magenta>[{0}-{1}]</color>", path, tag);
                    if (onLoad) onLoad(-1);
                    return;
                }
                TextAssetManager::Instance()->mLoadedAssets[tag] =
                    std::make_shared<engine::TextAsset>(text, AssetName::WithoutExtension(tag));
                if (onLoad) onLoad(index);
            });
    }
}

engine::TextAssetPtr TextAssetManager::Load(const std::string& assetName) {
    std::string name = AssetName::EndsWith(assetName, ".txt") ? assetName : assetName + ".txt";
    if (auto it = mLoadedAssets.find(name); it != mLoadedAssets.end()) return it->second;
    if (auto shipped = engine::Resources::Load<engine::TextAsset>(kShippedFolder + AssetName::WithoutExtension(name))) {
        mLoadedAssets[name] = shipped;
        return shipped;
    }
    GameLog::Warn("Load Notes error: Not Found Text: <color=magenta>[{0}]</color>", name);
    return nullptr;
}

void TextAssetManager::UpdateFiles(const std::vector<std::string>& resList) {
    for (const auto& entry : resList) {
        if (entry.empty()) continue;
        std::string path = AssetName::EndsWith(entry, ".txt") ? entry : entry + ".txt";
        if (!AssetName::StartsWith(path, BasePath())) path = BasePath() + path;
        engine::Log::Error("Down Load Files  " + path);
        Pelkan::ResmgrNative::Instance()->LoadFromRemote(Const::RES_GROUP + "/" + path, path, nullptr, nullptr, true);
    }
}

void TextAssetManager::InstallTableLoader() {
    TableParser::SetTextLoader([](const std::string& tableName) -> std::optional<std::string> {
        auto asset = TextAssetManager::Instance()->Load(tableName);
        if (!asset) return std::nullopt;
        std::string_view text = asset->text();
        if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
        return std::string(text);
    });
}
