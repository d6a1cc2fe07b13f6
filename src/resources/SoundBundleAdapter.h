#pragma once
// Connects the audio clip loader to the resource kit: its bundle loads go through the bundle cache's group
// load (ResourceManager::LoadAssetAsync) and its file checks to the resource manager.
#include "engine/assets/AssetBundle.h"
#include "resources/SoundAssetManager.h"

class AssetSoundBundle : public SoundBundle {
public:
    explicit AssetSoundBundle(engine::AssetBundlePtr bundle) : mBundle(std::move(bundle)) {}
    engine::AudioClipPtr LoadAudioClip(const std::string& name) override;
    void Unload(bool unloadAllLoadedObjects) override;
    const engine::AssetBundlePtr& bundle() const { return mBundle; }

private:
    engine::AssetBundlePtr mBundle;
};

class SoundBundleAdapter {
public:
    // Installs the bundle load and the file check into SoundAssetManager's services (the others are kept).
    static void Install();
};
