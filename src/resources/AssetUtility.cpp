/*
 * Tracks preloads with two counters: each Preload method raises the total by the number of results
 * it expects, then hands the asset managers a callback that raises the loaded count. Update
 * compares the two every frame and, once the resource manager is idle as well, runs the waiting
 * callbacks. The total must grow before a manager is called, since a manager may report inside
 * that call.
 */
#include "resources/AssetUtility.h"

#include <algorithm>

#include "core/log/GameLog.h"
#include "engine/core/Handle.h"
#include "resources/CharacterAssetManager.h"
#include "resources/EffectAssetManager.h"
#include "resources/RelativeAssetManager.h"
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
    // The callback can outlive this object; the handle then tests false and the late report is
    // dropped.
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

// Units may share characters, so names are gathered without duplicates, while effects and sounds
// are counted once per id. Two units with three distinct characters between them add 3 + 2 * 2 =
// 7. An id that does not parse adds no character but still counts in both other lists.
void AssetUtility::PreloadUnits(const std::vector<std::string>& charIDs) {
    std::vector<std::string> characters;
    for (const auto& idText : charIDs) {
        int id = 0;
        if (!EffectAssetManager::ParseUnitId(idText, id)) continue;
        std::vector<int> relativeUnits;
        for (auto& name : RelativeAssetManager::GetRelativeCharacters(id, relativeUnits))
            if (std::find(characters.begin(), characters.end(), name) == characters.end()) characters.push_back(name);
    }
    const int characterCount = static_cast<int>(characters.size());
    const int unitCount = static_cast<int>(charIDs.size());
    mTotalCount += characterCount + 2 * unitCount;
    engine::Ref<AssetUtility> self(this);
    auto counter = [self](const char* what, int of) {
        // Keeping `what` as a bare pointer is sound because the callers pass string literals,
        // which live as long as the program.
        return [self, what, of](int index) {
            if (!self) return;
            self->mLoadCount++;
            GameLog::Debug(std::string(what) + std::to_string(index + 1) + "/" + std::to_string(of));
        };
    };
    CharacterAssetManager::Instance()->Preload(characters, counter("Load character: ", characterCount));
    EffectAssetManager::Instance()->Preload(charIDs, counter("Load effects: ", unitCount));
    SoundAssetManager::Instance()->Preload(charIDs, counter("Load sounds: ", unitCount));
}

void AssetUtility::PreloadCommonEffects() {
    mTotalCount += 1;
    engine::Ref<AssetUtility> self(this);
    EffectAssetManager::Instance()->PreloadCommon([self](int index) {
        if (!self) return;
        self->mLoadCount++;
        GameLog::Debug("Load effects: " + std::to_string(index + 1) + "/1");
    });
}

void AssetUtility::Update() {
    if (!mCompleted) {
        if (mLoadCount < mTotalCount) return;
        mCompleted = true;
    }
    // The counts are compared again because a preload started after completion raises the total
    // while mCompleted stays true. With nothing preloaded, 0 < 0 is false and only the resource
    // manager is waited for.
    if (mLoadCount < mTotalCount || !Pelkan::ResmgrNative::Instance()->taskFinished()) return;
    if (onFinish.empty()) return;
    // The list is emptied before the calls, so a callback may call WaitForFinish: its entry joins
    // the fresh list and waits for a later frame instead of changing the vector being walked.
    auto callbacks = std::move(onFinish);
    onFinish.clear();
    for (auto& cb : callbacks)
        if (cb) cb();
}
