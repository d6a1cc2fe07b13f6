/*
 * Serves note texts from two separate stores. Shipped and fetched texts go through the textpreload
 * helpers into mLoadedAssets, while the player's own notes are read from DIYNotePath into
 * mDIYAssetsNotes. Both Load overloads and LoadDIY look in memory only, so the matching preload
 * has to come first. DIYFile is the one place that turns a note name into a path, for reading and
 * deleting alike.
 */
#include "resources/NoteAssetManager.h"

#include <filesystem>

#include "core/Const.h"
#include "core/FileUtility.h"
#include "core/log/GameLog.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/assets/Resources.h"
#include "resources/AssetName.h"
#include "resources/ResmgrNative.h"
#include "resources/TextPreload.h"

namespace {
constexpr const char* kShippedFolder = "Notes/";
}

NoteAssetManager::NoteAssetManager() : DIYNotePath(engine::Application::persistentDataPath() + "/DIYNotes") {}

void NoteAssetManager::Preload(const std::vector<std::string>& resList, std::function<void(int)> onLoad) {
    Preload(resList, std::move(onLoad), nullptr);
}

void NoteAssetManager::Preload(const std::vector<std::string>& resList, OnLoad onLoad, OnProgress onProgress) {
    // The callback given to LoadAssetTextAsync holds copies of the path, index and onLoad, because
    // the text may arrive after this call has returned and its parameters are gone.
    textpreload::Preload(resList, BasePath(), kShippedFolder, mLoadedAssets, onLoad,
                         [&onLoad, &onProgress](const AssetName& n, int index) {
                             Pelkan::ResmgrNative::Instance()->LoadAssetTextAsync(
                                 Const::RES_GROUP1(), n.path, n.name,
                                 [path = n.path, index, onLoad](const std::string& text, const std::string& tag) {
                                     textpreload::StoreFetchedText(NoteAssetManager::Instance()->mLoadedAssets,
                                                                   "Notes", path, text, tag, index, onLoad);
                                 },
                                 onProgress);
                         });
}

engine::TextAssetPtr NoteAssetManager::Load(const std::string& assetName) {
    // Stored keys carry the extension, so "song_1" and "song_1.txt" find the same entry.
    std::string name = AssetName::EndsWith(assetName, ".txt") ? assetName : assetName + ".txt";
    if (auto it = mLoadedAssets.find(name); it != mLoadedAssets.end()) return it->second;
    GameLog::Warn("Load Notes error: Not Found Text: <color=magenta>[{0}]</color>", name);
    return nullptr;
}

engine::TextAssetPtr NoteAssetManager::Load(const std::string& assetName, bool isDIY) {
    if (!isDIY) return Load(assetName);
    auto it = mDIYAssetsNotes.find(assetName);
    // An unknown note gives an asset with empty text, not null as the other overload does; LoadDIY
    // is the way to tell a missing note from an empty one.
    return std::make_shared<engine::TextAsset>(it == mDIYAssetsNotes.end() ? std::string() : it->second, assetName);
}

std::optional<std::string> NoteAssetManager::DIYFile(const std::string& name) const {
    // A name has to be a single file name: an empty one, or one with a separator such as "a/b",
    // gives no path, and callers treat that like a missing file.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return std::nullopt;
    return FileUtility::JoinUnder(DIYNotePath, name + ".txt");
}

void NoteAssetManager::PreLoadDIY(const std::string& name, std::function<void()> onFailed) {
    std::error_code ec;
    auto file = DIYFile(name);
    if (file && std::filesystem::is_regular_file(*file, ec)) {
        // A file that exists but cannot be read falls through to the failure path below. A text
        // kept from an earlier successful preload is not removed then.
        if (auto text = FileUtility::SafeReadAllText(*file)) {
            mDIYAssetsNotes[name] = std::move(*text);
            return;
        }
    }
    if (onFailed) onFailed();
    engine::Log::Error("bucunzai note");
}

std::optional<std::string> NoteAssetManager::LoadDIY(const std::string& name) const {
    auto it = mDIYAssetsNotes.find(name);
    if (it == mDIYAssetsNotes.end()) return std::nullopt;
    return it->second;
}

// Removes the file only; a text already preloaded stays in memory. A bad name or missing file is
// silently ignored.
void NoteAssetManager::DeleteDIYNote(const std::string& fileName) {
    std::error_code ec;
    auto file = DIYFile(fileName);
    if (file && std::filesystem::is_regular_file(*file, ec)) FileUtility::SafeDeleteFile(*file);
}

void NoteAssetManager::Predown(const std::string& path) {
    const std::string p = AssetName::Of(path, BasePath(), true).path;
    // Asked of the main group, where charts are not listed: in practice the chart is always preloaded.
    if (!Pelkan::ResmgrNative::Instance()->CheckFileExist(Const::RES_GROUP, p)) Preload({p}, nullptr);
}
