#pragma once
// The asset-bundle cache: bundles of the main group ("game-111") loaded once through the resource manager and
// kept by their path in lower case, so their assets can be taken out later by name. Pinned bundles stay
// loaded when everything else is unloaded.
//
// A load answers each caller once: with the cached bundle at once, or with the loaded bundle (none when it
// could not be had) in a later frame. A second caller of a path whose load is under way waits for that load.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "resources/ResInfo.h"

namespace Pelkan {

class ResourceManager {
public:
    using BundleCallback = std::function<void(engine::AssetBundlePtr bundle)>;
    using ProgressCallback = ResInfo::ProgressCallback;

    static void LoadAssetBundleAsync(const std::string& path, BundleCallback callback, ProgressCallback progress,
                                     bool pin);
    static void LoadAssetBundleAsync(const std::string& path, BundleCallback callback, ProgressCallback progress) {
        LoadAssetBundleAsync(path, std::move(callback), std::move(progress), false);
    }
    static void LoadAssetBundle(const std::string& path, BundleCallback callback) {
        LoadAssetBundleAsync(path, std::move(callback), nullptr, false);
    }
    static void LoadAssetBundle(const std::string& path, BundleCallback callback, bool pin) {
        LoadAssetBundleAsync(path, std::move(callback), nullptr, pin);
    }
    // When the path is loaded: calls back with the bundle (when a callback is given) and answers true.
    static bool LoadAssetBundleInternal(const std::string& path, const BundleCallback& callback);
    // The loaded bundle of the path in lower case; none logs "Fail to load bundle, <path>".
    static engine::AssetBundlePtr GetLoadedAssetBundle(const std::string& path);
    // The loaded bundle of the path as given (no case folding).
    static engine::AssetBundlePtr GetAssetBundleInfo(const std::string& path);

    // The named asset of a loaded bundle, or none (logged when the bundle is not loaded).
    template <typename T>
    static std::shared_ptr<T> LoadAsset(const std::string& bundlePath, const std::string& assetName) {
        return std::static_pointer_cast<T>(LoadAssetErased(bundlePath, assetName, typeid(T)));
    }
    static std::shared_ptr<void> LoadAssetErased(const std::string& bundlePath, const std::string& assetName,
                                                 std::type_index type);
    // Loads the bundle (not pinned), then calls back with its named asset; a failed bundle load is not answered.
    static void LoadAssetAsync(const std::string& bundlePath, const std::string& assetName, std::type_index type,
                               std::function<void(std::shared_ptr<void>)> callback);
    // The resource manager's LoadAssetBundleAsync with these arguments; the bundle is not cached here.
    static void LoadAssetAsync(const std::string& group, const std::string& path, const std::string& tag,
                               ResInfo::BundleCallback callback, ProgressCallback progress);

    static void UnloadAssetBundle(const std::string& path, bool unloadAllLoadedObjects);
    // Unloads every bundle that is not pinned.
    static void UnloadAllAssetBunblde();
    // Writes the bytes into the cache folder at the path (creating its folder, replacing an older file).
    static bool SaveToCache(const std::string& path, const std::vector<uint8_t>& bytes);

    // Paths whose load is under way, each with the callers waiting for it.
    static std::map<std::string, std::vector<BundleCallback>> mLoadingAssetBundles;
    static std::map<std::string, engine::AssetBundlePtr> mLoadedAssetBundles;
    static std::map<std::string, engine::AssetBundlePtr> mDontUnloadAssetBundles;
};

}  // namespace Pelkan
