/*
 * Wraps engine bundles as SoundBundle and routes the clip loader's bundle loads and file checks to
 * the resource kit. Install has to run before a preload can reach any bundle.
 */
#include "resources/SoundBundleAdapter.h"

#include "resources/ResmgrNative.h"
#include "resources/ResourceManager.h"

engine::AudioClipPtr AssetSoundBundle::LoadAudioClip(const std::string& name) {
    return mBundle ? mBundle->LoadAsset<engine::AudioClip>(name) : nullptr;
}

void AssetSoundBundle::Unload(bool unloadAllLoadedObjects) {
    if (mBundle) mBundle->Unload(unloadAllLoadedObjects);
}

void SoundBundleAdapter::Install() {
    // SetServices replaces the whole struct, so the current one is copied and only two members
    // change; phoneLevel and showHint survive.
    SoundAssetManager::Services services = SoundAssetManager::services();
    services.loadAssetBundleAsync = [](const std::string& group, const std::string& path, const std::string& tag,
                                       std::function<void(SoundBundlePtr, const std::string&)> handler,
                                       SoundAssetManager::OnProgress progress) {
        Pelkan::ResourceManager::LoadAssetAsync(
            group, path, tag,
            [handler](engine::AssetBundlePtr bundle, const std::string& answerTag) {
                if (!handler) return;
                // A missing bundle is passed on as null, not as a wrapper around null, because
                // SoundAssetManager::OnBundle tests the pointer to report the failure.
                handler(bundle ? std::make_shared<AssetSoundBundle>(std::move(bundle)) : nullptr, answerTag);
            },
            std::move(progress));
    };
    services.checkFileExist = [](const std::string& group, const std::string& path) {
        return Pelkan::ResmgrNative::Instance()->CheckFileExist(group, path);
    };
    SoundAssetManager::SetServices(std::move(services));
}
