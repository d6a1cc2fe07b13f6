/*
 * Caches asset bundles by lower-case path and lets callers of one path share a single load. A
 * request is answered from the loaded map if it can be, else joins the load under way, and only
 * otherwise starts one in ResmgrNative, whose answer fills the maps and runs the waiting callers.
 * Asset look-ups and unloading work on the loaded map; the pinned map is consulted only when
 * everything is unloaded.
 */
#include "resources/ResourceManager.h"

#include "core/Const.h"
#include "core/log/GameLog.h"
#include "engine/core/Loop.h"
#include "resources/ResPath.h"
#include "resources/ResmgrNative.h"

namespace Pelkan {

std::map<std::string, std::vector<ResourceManager::BundleCallback>> ResourceManager::mLoadingAssetBundles;
std::map<std::string, engine::AssetBundlePtr> ResourceManager::mLoadedAssetBundles;
std::map<std::string, engine::AssetBundlePtr> ResourceManager::mDontUnloadAssetBundles;

namespace {
// The maps are static and would otherwise carry their entries across an engine reset. Waiting
// callers are dropped without an answer.
[[maybe_unused]] const int kResetHook = engine::Engine::AddResetHook([] {
    ResourceManager::mLoadingAssetBundles.clear();
    ResourceManager::mLoadedAssetBundles.clear();
    ResourceManager::mDontUnloadAssetBundles.clear();
});
}  // namespace

void ResourceManager::LoadAssetBundleAsync(const std::string& path, BundleCallback callback, ProgressCallback progress,
                                           bool pin) {
    const std::string lower = ResPath::ToLower(path);
    if (LoadAssetBundleInternal(lower, callback)) return;
    // For example, "UI/Main" requested while "ui/main" is loading folds to the same key, so
    // try_emplace reports an existing entry and the caller only joins its list.
    auto [waiting, fresh] = mLoadingAssetBundles.try_emplace(lower);
    // Listed before the load starts, so that even an answer given inside the call below would find
    // this caller.
    waiting->second.push_back(std::move(callback));
    if (!fresh) return;  // answered with the load under way
    ResmgrNative::Instance()->LoadAssetBundleAsync(
        Const::RES_GROUP, lower, lower,
        [pin](engine::AssetBundlePtr bundle, const std::string& tag) {
            const std::string key = ResPath::ToLower(tag);
            std::vector<BundleCallback> callers;
            if (auto it = mLoadingAssetBundles.find(key); it != mLoadingAssetBundles.end()) {
                // The list is taken out and its entry erased before any caller runs. A callback
                // that asks for the path again after a failure therefore starts a new load instead
                // of growing the list being walked.
                callers = std::move(it->second);
                mLoadingAssetBundles.erase(it);
            }
            if (bundle) {
                // Stored before the callers run, so a callback can already take assets from the
                // bundle by path.
                mLoadedAssetBundles.try_emplace(key, bundle);
                if (pin) mDontUnloadAssetBundles.try_emplace(key, bundle);
            }
            for (auto& cb : callers)
                if (cb) cb(bundle);
        },
        std::move(progress));
}

bool ResourceManager::LoadAssetBundleInternal(const std::string& path, const BundleCallback& callback) {
    auto it = mLoadedAssetBundles.find(path);
    if (it == mLoadedAssetBundles.end()) return false;
    if (callback) callback(it->second);
    return true;
}

engine::AssetBundlePtr ResourceManager::GetLoadedAssetBundle(const std::string& path) {
    auto it = mLoadedAssetBundles.find(ResPath::ToLower(path));
    if (it != mLoadedAssetBundles.end()) return it->second;
    GameLog::Error("Fail to load bundle, {0}", path);
    return nullptr;
}

// The key must already be in lower case, as the map's keys are. A miss is not logged, since
// UnloadAssetBundle treats a path that is not loaded as nothing to do.
engine::AssetBundlePtr ResourceManager::GetAssetBundleInfo(const std::string& path) {
    auto it = mLoadedAssetBundles.find(path);
    return it == mLoadedAssetBundles.end() ? nullptr : it->second;
}

std::shared_ptr<void> ResourceManager::LoadAssetErased(const std::string& bundlePath, const std::string& assetName,
                                                       std::type_index type) {
    // A miss is logged twice: by GetLoadedAssetBundle with the lower-case path, then here with the
    // path as given and the asset name.
    auto bundle = GetLoadedAssetBundle(ResPath::ToLower(bundlePath));
    if (!bundle) {
        GameLog::Error("Fail to load asset from resouse manager, {0}-{1}", bundlePath, assetName);
        return nullptr;
    }
    return bundle->LoadAssetErased(type, assetName);
}

void ResourceManager::LoadAssetAsync(const std::string& bundlePath, const std::string& assetName, std::type_index type,
                                     std::function<void(std::shared_ptr<void>)> callback) {
    LoadAssetBundleAsync(bundlePath, [assetName, type, callback](engine::AssetBundlePtr bundle) {
        if (bundle && callback) callback(bundle->LoadAssetErased(type, assetName));
    }, nullptr, false);
}

void ResourceManager::LoadAssetAsync(const std::string& group, const std::string& path, const std::string& tag,
                                     ResInfo::BundleCallback callback, ProgressCallback progress) {
    ResmgrNative::Instance()->LoadAssetBundleAsync(
        group, path, tag,
        [path, callback](engine::AssetBundlePtr bundle, const std::string& answerTag) {
            if (callback) callback(std::move(bundle), answerTag);
            GameLog::Debug("(ResmgrNative)加载资源 {0} 完成", path);
        },
        std::move(progress));
}

void ResourceManager::UnloadAssetBundle(const std::string& path, bool unloadAllLoadedObjects) {
    const std::string lower = ResPath::ToLower(path);
    auto bundle = GetAssetBundleInfo(lower);
    if (!bundle) return;
    bundle->Unload(unloadAllLoadedObjects);
    // With the entry gone, the next request for this path loads the bundle anew instead of being
    // handed the unloaded one.
    mLoadedAssetBundles.erase(lower);
    GameLog::Debug("AssetBundle [" + lower + "] has been unloaded successfully，unloadAllLoadedObjects = " +
                   (unloadAllLoadedObjects ? "True" : "False"));
}

// Loads under way are not touched, so their bundles still enter the loaded map when they are
// answered.
void ResourceManager::UnloadAllAssetBunblde() {
    for (auto it = mLoadedAssetBundles.begin(); it != mLoadedAssetBundles.end();) {
        if (mDontUnloadAssetBundles.contains(it->first)) {
            ++it;
            continue;
        }
        it->second->Unload(true);
        // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
        it = mLoadedAssetBundles.erase(it);
    }
}

bool ResourceManager::SaveToCache(const std::string& path, const std::vector<uint8_t>& bytes) {
    return ResmgrNative::Instance()->SaveToCache(path, bytes);
}

}  // namespace Pelkan
