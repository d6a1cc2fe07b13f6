#pragma once
// The audio clip loader: finds, loads and keeps the game's clips by name (effects, menu music, catalogue
// songs) and holds the clip of the player's own imported song.
//
// Lookup order of Preload: the cache, then the shipped "Sounds/SoundFX/<name>" (at once), then the shipped
// "Sounds/Songs/<name>" (a later frame), then the asset bundle "sounds/<name>" of the group "resources" through
// the resource manager. Bundle-loaded clips are kept up to 3 x the device tier (3, 6 or 9), oldest dropped.
//
// The resource manager's bundle loads and file checks, the device tier and the hint box reach this class
// through Services (see SetServices); start-up installs them. Without them no bundle is ever found, no group
// file exists and a hint goes to the log; the device tier is Utils::GetPhoneLevel unless a service gives it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/audio/AudioClip.h"

// An asset bundle as the clip loader uses it.
class SoundBundle {
public:
    virtual ~SoundBundle() = default;
    // The bundle's audio clip asset of that name, or none.
    virtual engine::AudioClipPtr LoadAudioClip(const std::string& name) = 0;
    // Releases the bundle; with false, assets already taken from it stay usable.
    virtual void Unload(bool unloadAllLoadedObjects) = 0;
};
using SoundBundlePtr = std::shared_ptr<SoundBundle>;

class SoundAssetManager : public Singleton<SoundAssetManager> {
public:
    using OnLoad = std::function<void(int index)>;
    using OnProgress = std::function<void(float progress)>;

    struct Services {
        // The resource manager's LoadAssetBundleAsync(group, path, tag, handler(bundle or none, tag), progress);
        // the handler runs on the main thread in a later frame.
        std::function<void(const std::string& group, const std::string& path, const std::string& tag,
                           std::function<void(SoundBundlePtr, const std::string& tag)> handler, OnProgress progress)>
            loadAssetBundleAsync;
        // The resource manager's CheckFileExist(group, path).
        std::function<bool(const std::string& group, const std::string& path)> checkFileExist;
        // The device tier 1..3; Utils::GetPhoneLevel when unset.
        std::function<int()> phoneLevel;
        // Shows the hint box with the localized text of a key.
        std::function<void(const std::string& key)> showHint;
    };

    SoundAssetManager();

    static void SetServices(Services services);
    static const Services& services();

    std::string BasePath() const { return "sounds/"; }

    // onLoad(index) once the entry's clip is ready (also for an empty entry, and for a bundle without the clip);
    // onLoad(-1) when no bundle holds it.
    void Preload(const std::vector<std::string>& resList, OnLoad onLoad);
    void Preload(const std::vector<std::string>& resList, OnLoad onLoad, OnProgress onProgress);
    // The cached clip, else the shipped one (effects, then songs) loaded at once; none with a warning, once.
    engine::AudioClipPtr Load(const std::string& assetName);
    // Whether the cache has an entry for the name (an empty entry counts).
    bool HasAudioCache(const std::string& clipName) const;
    // Forgets the name's clip and releases its bundle.
    void RemoveAudioClip(const std::string& name);
    // Trims the bundle-loaded clips to the device budget, oldest first.
    void ClearAB();
    // Unloads and forgets every cached clip; names beginning with "bgm" are only forgotten.
    void UnloadAll();

    // Reads the own song's audio file (a path or "file://" URL) unless it is the current one.
    void PreLoadDIY(const std::string& audioPath, std::function<void()> onFinish, std::function<void()> onFailed);
    engine::AudioClipPtr LoadDIY() const { return AudioDIY; }
    void SetDIYAudio(engine::AudioClipPtr ac, const std::string& acPath);

    bool CheckFileExist(const std::string& path);
    void Predown(const std::string& path);

    // The own-song charts' folder (the writable data folder + "/DIYNotes").
    static std::string DIYNotePath();

    engine::AudioClipPtr AudioDIY;
    std::string currentDIYPath;

    // The cache, names whose clip came out of a bundle (oldest first) and those bundles, position by position.
    std::map<std::string, engine::AudioClipPtr> mLoadedClips;
    std::vector<std::string> audioCache;
    std::vector<SoundBundlePtr> abCache;

private:
    void PreloadOne(const std::string& entry, int index, const OnLoad& onLoad, const OnProgress& onProgress);
    void OnBundle(SoundBundlePtr bundle, const std::string& path, const std::string& name, int index,
                  const OnLoad& onLoad);
    int PhoneLevel() const;
};
