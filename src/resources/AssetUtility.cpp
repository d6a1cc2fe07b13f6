#include "resources/AssetUtility.h"

#include "core/log/GameLog.h"
#include "engine/Handle.h"
#include "resources/NoteAssetManager.h"
#include "resources/ResmgrNative.h"
#include "resources/SoundAssetManager.h"

AssetUtility* AssetUtility::Create() {
    auto* utility = engine::Object::FindObjectOfType<AssetUtility>();
    if (!utility) utility = engine::GameObject::Create("AssetUtility")->AddComponent<AssetUtility>();
    utility->mTotalCount = 0;
    utility->mLoadCount = 0;
    utility->mCompleted = false;
    return utility;
}

void AssetUtility::WaitForFinish(std::function<void()> finish) { onFinish.push_back(std::move(finish)); }

void AssetUtility::PreloadNote(const std::vector<std::string>& notes) {
    const int count = static_cast<int>(notes.size());
    // Counted before the preload: shipped charts report inside the call.
    mTotalCount += count;
    engine::Ref<AssetUtility> self(this);
    NoteAssetManager::Instance()->Preload(notes, [self, count](int index) {
        if (!self) return;
        self->mLoadCount++;
        GameLog::Info("Load Notes: " + std::to_string(index + 1) + "/" + std::to_string(count));
    });
}

void AssetUtility::PreloadSong(const std::vector<std::string>& songs) {
    const int count = static_cast<int>(songs.size());
    mTotalCount += count;
    engine::Ref<AssetUtility> self(this);
    SoundAssetManager::Instance()->Preload(songs, [self, count](int index) {
        if (!self) return;
        self->mLoadCount++;
        GameLog::Info("Load sounds: " + std::to_string(index + 1) + "/" + std::to_string(count));
    });
}

void AssetUtility::Update() {
    if (!mCompleted) {
        if (mLoadCount < mTotalCount) return;
        mCompleted = true;
    }
    if (mLoadCount < mTotalCount || !Pelkan::ResmgrNative::Instance()->taskFinished()) return;
    if (onFinish.empty()) return;
    auto callbacks = std::move(onFinish);
    onFinish.clear();
    for (auto& cb : callbacks)
        if (cb) cb();
}
