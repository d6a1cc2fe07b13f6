#pragma once
// An asset bundle: one zip file holding several named assets (see assets/README.md, "Asset bundles").
//
//   auto bundle = AssetBundle::LoadFromMemory(bytes, "sounds/1001_demo_pulse");
//   auto clip = bundle->LoadAsset<AudioClip>("1001_demo_pulse");     // by name ...
//   auto icon = bundle->LoadAsset<Sprite>("icons/star");             // ... or by its path in the bundle
//   bundle->Unload(false);
//
// Every zip entry is one asset file, named by its path inside the zip. The asset types are the engine's usual
// ones: the loader that Resources has registered for the asked type reads the entry (a .ogg as AudioClip, a
// .png as Texture2D or Sprite, a .txt as TextAsset, a .prefab as GameObjectTemplate ...). A name is matched
// without case: first as a full entry path with its extension, then as a path without extension, then as the
// last path piece without extension; when several entries match, the asked type's preferred extension wins,
// then the first by path. Loaded assets are kept by the bundle, so asking twice gives the same object.
//
// Opening checks the whole archive: a damaged zip, an entry whose name is absolute or holds "..", or contents
// beyond the size limits make the load fail with a reason (nothing is thrown). Entries are read into memory
// when the bundle opens, so the bundle's bytes need not be kept.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class AssetBundle {
public:
    // Limits on what one bundle may unpack to.
    static constexpr uint64_t kMaxEntryBytes = 256ull << 20;
    static constexpr uint64_t kMaxTotalBytes = 1ull << 30;
    static constexpr size_t kMaxEntries = 65536;

    // One file to pack: its path inside the bundle (with extension) and its bytes.
    struct Entry {
        std::string path;
        std::vector<uint8_t> bytes;
    };

    // Opens a bundle from the bytes of its zip file; `name` names it in messages. Empty (with the reason in
    // `error`) when the bytes are no acceptable bundle.
    static std::shared_ptr<AssetBundle> LoadFromMemory(const std::vector<uint8_t>& bytes, std::string name = {},
                                                       std::string* error = nullptr);
    static std::shared_ptr<AssetBundle> LoadFromMemory(const uint8_t* data, size_t size, std::string name = {},
                                                       std::string* error = nullptr);
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::string* error = nullptr);

    // Writes a bundle of `entries` (entry order kept, fixed time stamps, so equal entries give equal bytes).
    // False with the reason when a path is unsafe or repeated, or the archive cannot be written.
    static bool Pack(const std::vector<Entry>& entries, std::vector<uint8_t>& out, std::string* error = nullptr);

    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& name() const { return mName; }
    // Entry paths as stored, in archive order.
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view name) const;

    // The named asset as T, or empty (a missing name answers empty quietly; an entry the loader cannot read
    // logs an error naming the bundle and the entry).
    template <typename T>
    std::shared_ptr<T> LoadAsset(std::string_view name) {
        return std::static_pointer_cast<T>(LoadAssetErased(typeid(T), name));
    }
    std::shared_ptr<void> LoadAssetErased(std::type_index type, std::string_view name);

    // Lets go of the entries and of the assets loaded from them; later loads answer empty. Assets a caller
    // still holds stay valid either way (their memory goes with the last holder), so the flag changes nothing.
    void Unload(bool unloadAllLoadedObjects);
    bool isUnloaded() const { return mUnloaded; }

private:
    struct File {
        std::string path;       // as stored
        std::string stem;       // lower case, without extension
        std::string extension;  // lower case, with the dot
        std::string leaf;       // lower case last piece without extension
        std::shared_ptr<const std::vector<uint8_t>> bytes;
    };
    AssetBundle() = default;
    const File* Find(std::string_view name, const std::vector<std::string>& extensions) const;

    std::string mName;
    std::vector<File> mFiles;
    std::map<std::pair<size_t, std::type_index>, std::shared_ptr<void>> mLoaded;
    bool mUnloaded = false;
};

using AssetBundlePtr = std::shared_ptr<AssetBundle>;

}  // namespace engine
