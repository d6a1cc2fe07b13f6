/*
 * Resolves clip names to audio clips and keeps them in one map. A preload tries the map, the
 * effects folder and the songs folder, and only then asks the installed services for a bundle,
 * whose answer arrives in OnBundle. There the bundle and its clip name are appended to abCache and
 * audioCache together, because ClearAB and RemoveAudioClip rely on equal positions in both. The
 * player's own song takes a separate route: a coroutine decodes it and sets AudioDIY and
 * currentDIYPath. SetServices has to run before the first preload that needs a bundle.
 */
#include "resources/SoundAssetManager.h"

#include <algorithm>
#include <filesystem>

#include "core/Const.h"
#include "core/Utils.h"
#include "core/log/GameLog.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/assets/Resources.h"
#include "engine/core/Routine.h"
#include "resources/AssetName.h"
#include "resources/NoteAssetManager.h"

namespace {

constexpr const char* kSoundsPrefix = "sounds/";
constexpr const char* kEffectsFolder = "Sounds/SoundFX/";
constexpr const char* kSongsFolder = "Sounds/Songs/";

SoundAssetManager::Services& ServicesRef() {
    static SoundAssetManager::Services services;
    return services;
}

// A local path from a path or "file://" URL.
// Own songs are stored as "file://" followed by the path as it is, not percent-encoded, so a name may hold
// "%41" or "#": that path itself is read when such a file exists; otherwise the text is read as a file URL.
std::string LocalPath(const std::string& audioPath) {
    constexpr std::string_view kFilePrefix = "file://";
    if (audioPath.starts_with(kFilePrefix)) {
        const std::string plain = audioPath.substr(kFilePrefix.size());
        std::error_code ec;
        if (std::filesystem::is_regular_file(plain, ec)) return plain;
    }
    std::string path;
    if (engine::AudioDecoder::FileUrlToPath(audioPath, path)) return path;
    return audioPath;
}

// Path and callbacks are taken by value because the coroutine outlives the call; references could
// dangle once it suspends.
engine::Routine ReadDIY(std::string audioPath, std::function<void()> onFinish, std::function<void()> onFailed) {
    auto request = engine::AudioDecoder::DecodeFileAsync(LocalPath(audioPath));
    // A named awaitable: GCC 12 mishandles temporaries with captures inside co_await expressions.
    engine::Until decoded{[request] { return request->isDone(); }};
    co_await decoded;
    auto* manager = SoundAssetManager::Instance();
    if (request->clip()) {
        manager->SetDIYAudio(request->clip(), audioPath);
        if (onFinish) onFinish();
        co_return;
    }
    engine::Log::Warning("SoundAssetManager: own song unreadable: " + request->error());
    // Clearing the path too makes the next PreLoadDIY of the same song read it again instead of
    // taking the shortcut for the current one.
    manager->SetDIYAudio(nullptr, "");
    auto& hint = SoundAssetManager::services().showHint;
    if (hint) hint("unable_to_find_mp3_file");
    else GameLog::Warn("unable_to_find_mp3_file");
    // The generated chart goes only when the audio file itself is gone: a file that exists but cannot be read
    // now (still being copied, locked) keeps its chart for the next try.
    std::error_code ec;
    // exists() returns false both for a missing file and for a check that failed, but only the
    // failed check sets ec, and then the chart stays.
    const std::string local = LocalPath(audioPath);
    if (!local.empty() && !std::filesystem::exists(local, ec) && !ec)
        NoteAssetManager::Instance()->DeleteDIYNote(engine::AudioDecoder::ClipNameFromPath(local));
    if (onFailed) onFailed();
}

}  // namespace

SoundAssetManager::SoundAssetManager() = default;

void SoundAssetManager::SetServices(Services services) { ServicesRef() = std::move(services); }
const SoundAssetManager::Services& SoundAssetManager::services() { return ServicesRef(); }

std::string SoundAssetManager::DIYNotePath() { return NoteAssetManager::Instance()->DIYNotePath; }

// The clamp keeps the ClearAB budget between 3 and 9: a reported tier of 0 counts as 1, so some
// bundle songs are still kept.
int SoundAssetManager::PhoneLevel() const {
    int level = services().phoneLevel ? services().phoneLevel() : Utils::GetPhoneLevel();
    return std::clamp(level, 1, 3);
}

void SoundAssetManager::Preload(const std::vector<std::string>& resList, OnLoad onLoad) {
    Preload(resList, std::move(onLoad), nullptr);
}

// Callbacks need not come in list order: for a cached or effects clip onLoad runs before this
// returns, for the rest later. An empty list calls nothing, and the -1 of a failure does not tell
// which entry it was.
void SoundAssetManager::Preload(const std::vector<std::string>& resList, OnLoad onLoad, OnProgress onProgress) {
    for (size_t i = 0; i < resList.size(); ++i) PreloadOne(resList[i], static_cast<int>(i), onLoad, onProgress);
}

void SoundAssetManager::PreloadOne(const std::string& entry, int index, const OnLoad& onLoad,
                                   const OnProgress& onProgress) {
    if (entry.empty()) {
        if (onLoad) onLoad(index);
        return;
    }
    const AssetName split = AssetName::Of(entry, kSoundsPrefix, false);
    const std::string& name = split.name;
    const std::string& path = split.path;

    // A null entry, left by a failed Load, is not a hit here: the search goes on and can replace
    // it with a real clip, which Load then returns.
    if (auto it = mLoadedClips.find(name); it != mLoadedClips.end() && it->second) {
        if (onLoad) onLoad(index);
        return;
    }
    if (auto clip = engine::Resources::Load<engine::AudioClip>(kEffectsFolder + name)) {
        mLoadedClips[name] = clip;
        if (onLoad) onLoad(index);
        return;
    }
    // The lambda copies the strings and callbacks, since `split` and the caller's arguments may be
    // gone when the answer arrives.
    engine::Resources::LoadAsync<engine::AudioClip>(
        kSongsFolder + name, [name, path, index, onLoad, onProgress](engine::AudioClipPtr clip) {
            auto* self = SoundAssetManager::Instance();
            if (clip) {
                self->mLoadedClips[name] = clip;
                if (onLoad) onLoad(index);
                return;
            }
            auto& load = services().loadAssetBundleAsync;
            auto handler = [path, index, onLoad](SoundBundlePtr bundle, const std::string& tag) {
                SoundAssetManager::Instance()->OnBundle(std::move(bundle), path, tag, index, onLoad);
            };
            if (load) load(Const::RES_GROUP1(), path, name, handler, onProgress);
            else handler(nullptr, name);  // no resource manager: no group holds the bundle
        });
}

void SoundAssetManager::OnBundle(SoundBundlePtr bundle, const std::string& path, const std::string& name, int index,
                                 const OnLoad& onLoad) {
    if (!bundle) {
        GameLog::Warn("Load Sound error: Not Found bundle: <color=magenta>[{0}-{1}]</color>", path, name);
        if (onLoad) onLoad(-1);
        return;
    }
    auto clip = bundle->LoadAudioClip(name);
    if (!clip) {
        GameLog::Warn("Load Sound error: Not Found in bundle: <color=magenta>[{0}-{1}]</color>", path, name);
    } else {
        GameLog::Debug("Load Sound Success: bundle: <color=magenta>[{0}-{1}]</color>", path, name);
        mLoadedClips[name] = clip;
    }
    // A bundle without the clip enters both lists too: it is loaded, so it has to be unloaded
    // later, and it takes a place in the budget.
    abCache.push_back(std::move(bundle));
    audioCache.push_back(name);
    if (onLoad) onLoad(index);
}

// A miss is remembered: the null result stays in the map, so later calls return it without
// searching or warning again until the entry is replaced or erased. Bundles are not searched here;
// a bundle song has to be preloaded first.
engine::AudioClipPtr SoundAssetManager::Load(const std::string& assetName) {
    if (auto it = mLoadedClips.find(assetName); it != mLoadedClips.end()) return it->second;
    for (const char* folder : {kEffectsFolder, kSongsFolder}) {
        auto clip = engine::Resources::Load<engine::AudioClip>(folder + assetName);
        mLoadedClips[assetName] = clip;
        if (clip) return clip;
    }
    GameLog::Warn("Fail load sound prefab from assetbundle: <color=orange>[{0}]</color>", assetName);
    return nullptr;
}

bool SoundAssetManager::HasAudioCache(const std::string& clipName) const { return mLoadedClips.contains(clipName); }

void SoundAssetManager::RemoveAudioClip(const std::string& name) {
    mLoadedClips.erase(name);
    auto it = std::find(audioCache.begin(), audioCache.end(), name);
    if (it == audioCache.end()) return;
    // Both vectors lose the same position: with audioCache {a, b, c}, removing b erases index 1 in
    // each, so c still lines up with its bundle. A name that did not come from a bundle has
    // already returned above.
    size_t pos = static_cast<size_t>(it - audioCache.begin());
    if (pos < abCache.size()) {
        if (abCache[pos]) abCache[pos]->Unload(false);
        abCache.erase(abCache.begin() + static_cast<std::ptrdiff_t>(pos));
    }
    audioCache.erase(it);
}

// Tier 1 gives a budget of 3, so of five names the two oldest go. SoundManager::ClearRuntimeClip
// calls this first, then unloads the songs whose map entry is gone.
void SoundAssetManager::ClearAB() {
    const size_t budget = static_cast<size_t>(3 * PhoneLevel());
    while (audioCache.size() > budget) {
        mLoadedClips.erase(audioCache.front());
        if (!abCache.empty()) {
            if (abCache.front()) abCache.front()->Unload(false);
            abCache.erase(abCache.begin());
        }
        audioCache.erase(audioCache.begin());
    }
}

void SoundAssetManager::UnloadAll() {
    for (auto& [name, clip] : mLoadedClips)
        if (clip && !name.starts_with("bgm")) engine::Resources::UnloadAsset(clip);
    mLoadedClips.clear();
}

void SoundAssetManager::PreLoadDIY(const std::string& audioPath, std::function<void()> onFinish,
                                   std::function<void()> onFailed) {
    // Without the empty check, an empty path would equal the empty currentDIYPath of "no song" and
    // report success with no clip.
    if (!audioPath.empty() && audioPath == currentDIYPath) {
        if (onFinish) onFinish();
        return;
    }
    engine::Routines::Start(ReadDIY(audioPath, std::move(onFinish), std::move(onFailed)), nullptr, "PreLoadDIY");
}

void SoundAssetManager::SetDIYAudio(engine::AudioClipPtr ac, const std::string& acPath) {
    engine::Log::Info("own song audio: " + (acPath.empty() ? std::string("none") : acPath));
    AudioDIY = std::move(ac);
    currentDIYPath = acPath;
}

bool SoundAssetManager::CheckFileExist(const std::string& path) {
    std::string p = AssetName::Of(path, kSoundsPrefix, false).path;
    auto& check = services().checkFileExist;
    if (check && (check(Const::RES_GROUP1(), p) || check(Const::RES_GROUP, p))) return true;
    GameLog::Debug("(ResmgrNative) File {0} Exist False", p);
    return false;
}

// Asks only about the group that Preload's bundle load uses, whereas CheckFileExist accepts either
// group. The load it starts reports to nobody; its result is just the cached clip.
void SoundAssetManager::Predown(const std::string& path) {
    std::string p = AssetName::Of(path, kSoundsPrefix, false).path;
    auto& check = services().checkFileExist;
    if (check && check(Const::RES_GROUP1(), p)) {
        GameLog::Debug("(ResmgrNative) File {0} Exist True", p);
        return;
    }
    GameLog::Debug("(ResmgrNative) File {0} Exist False", p);
    Preload({p}, nullptr);
}
