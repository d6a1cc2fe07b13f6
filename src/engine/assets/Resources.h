#pragma once
// Built-in resources: assets under Application::resourcesPath() (assets/Resources/), loaded by their path
// without extension. A file of the overlay folder (Application::overlayResourcesPath) replaces the shipped file
// of the same path. Paths are case-insensitive ("Tables/SongData" and "tables/songdata" name the same file);
// when two files differ only in case, the one whose spelling matches exactly wins, then the first by name.
//
//   auto text = Resources::Load<TextAsset>("Tables/SongData");        // Tables/SongData.txt
//   auto tex  = Resources::Load<Texture2D>("Covers/cover_1");         // Covers/cover_1.png
//   Resources::LoadAsync<TextAsset>("Notes/song", [](TextAssetPtr t) { ... });   // answered in a later frame
//   auto t = co_await Resources::LoadAsync<TextAsset>("Notes/song");  // inside a Routine
//
// Each asset type has one loader, registered with the file extensions it reads; the loader of the asked type
// picks the file. Built in: TextAsset (.txt .json .bytes .csv .tsv .xml .html .htm .yaml .md), JsonAsset
// (.json .asset), Texture2D and Sprite (.png), GameObjectTemplate (.prefab), AudioClip (.wav .ogg .mp3 .flac).
// Other modules add theirs with RegisterLoader (atlases) and typed setting assets with RegisterScriptable.
//
// LoadAsync reads and decodes on the engine's worker queue (WorkerQueue.h): a loader registered in stages
// (RegisterStagedLoader) prepares the asset there and finishes it on the main thread; for any other loader the
// file's bytes are read there and the loader runs on the main thread. The main-thread parts run when the
// answer is delivered, under the queue's per-frame budget. Answers come in a later frame, never the asking one.
//
// A missing asset answers empty without a log line; a file that exists but cannot be read or parsed answers
// empty and logs an error naming the file. Paths must stay inside the Resources folder: absolute paths and
// ".." segments are refused with an error. Loaded assets are cached, so loading the same path twice gives the
// same object, until Unload/UnloadUnusedAssets (or Engine::Reset) drops it from the cache; the memory goes
// when the last holder lets go. The folder is indexed on first use and again when its location changes;
// call Refresh after adding files to it at run time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

// The file a loader is asked to read.
struct AssetSource {
    std::string path;       // resource path of the file, as spelled on disk, without extension
    std::string file;       // absolute file path
    std::string extension;  // lower case, with the dot (".png")
    std::string name;       // last path segment without extension
    // The file's bytes when it does not come from disk (an entry of an asset bundle); `file` then only names
    // it in messages. Loaders read through ReadBytes/ReadText, or check this before opening `file`.
    std::shared_ptr<const std::vector<uint8_t>> memory;
    // The bytes of `file` read ahead on a worker (asynchronous loads); ReadBytes/ReadText give them instead of
    // opening the file again. Other files next to it are still read from disk.
    std::shared_ptr<const std::vector<uint8_t>> preread;
    bool ReadBytes(std::vector<uint8_t>& out, std::string& error) const;
    bool ReadText(std::string& out, std::string& error) const;
};

template <typename T>
using AssetLoadFn = std::function<std::shared_ptr<T>(const AssetSource&, std::string& error)>;

// The off-main-thread part of a staged loader: reads and decodes `src` into P, touching nothing else.
template <typename P>
using AssetPrepareFn = std::function<std::shared_ptr<P>(const AssetSource&, std::string& error)>;
// The main-thread part: makes the asset from what `prepare` gave.
template <typename T, typename P>
using AssetFinishFn = std::function<std::shared_ptr<T>(std::shared_ptr<P>, const AssetSource&, std::string& error)>;

template <typename T>
class ResourceRequest;

namespace detail {
struct AsyncLoad {
    std::type_index type = typeid(void);
    std::string path;
    long long frame = 0;
    bool done = false;
    std::shared_ptr<void> result;
    std::function<void(const std::shared_ptr<void>&)> callback;
};
}  // namespace detail

class Resources {
public:
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
    }

    // Starts a load answered in a later frame (before that frame's Update): `done` gets the asset, or empty.
    template <typename T>
    static ResourceRequest<T> LoadAsync(std::string_view path, std::function<void(std::shared_ptr<T>)> done = {}) {
        std::function<void(const std::shared_ptr<void>&)> cb;
        if (done) cb = [done = std::move(done)](const std::shared_ptr<void>& a) { done(std::static_pointer_cast<T>(a)); };
        return ResourceRequest<T>(StartAsync(typeid(T), path, std::move(cb)));
    }

    // Every asset of type T in the folder and its sub-folders, ordered by path.
    template <typename T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& p : LoadAllErased(typeid(T), folder)) out.push_back(std::static_pointer_cast<T>(p));
        return out;
    }

    // Whether Load<T>(path) would find a file (it is not read).
    template <typename T>
    static bool Exists(std::string_view path) {
        return ExistsErased(typeid(T), path);
    }

    // Drops the asset from the cache: the next Load reads the file again.
    template <typename T>
    static void Unload(const std::shared_ptr<T>& asset) {
        UnloadErased(asset.get());
    }
    template <typename T>
    static void UnloadAsset(const std::shared_ptr<T>& asset) {
        UnloadErased(asset.get());
    }
    // Drops every cached asset that nobody else holds; returns how many were dropped.
    static int UnloadUnusedAssets();
    static size_t cachedCount();

    // Re-reads the folder (files added or removed at run time).
    static void Refresh();

    // Told of every Load and LoadAsync that finds no file for its type (the loader's type name and the path as
    // asked), for developer tools that list what a screen asked for and did not get; empty: nobody is told.
    using MissListener = std::function<void(const std::string& typeName, const std::string& path)>;
    static void SetMissListener(MissListener listener);

    // The canonical form of a resource path ("a/b/c": no empty or "." segments, '\' read as '/'); false with a
    // reason for an empty path, an absolute path, a ".." segment or a NUL character.
    static bool NormalizePath(std::string_view path, std::string& out, std::string* why = nullptr);

    // Registers (or replaces) the loader of type T. Extensions are lower case with the dot; earlier ones are
    // preferred when a path has several files.
    template <typename T>
    static void RegisterLoader(std::string typeName, std::vector<std::string> extensions, AssetLoadFn<T> load) {
        RegisterErased(typeid(T), std::move(typeName), std::move(extensions),
                       [load = std::move(load)](const AssetSource& src, std::string& error) -> std::shared_ptr<void> {
                           return load(src, error);
                       });
    }
    // Registers (or replaces) a loader in two stages: `prepare` may run on a worker thread (asynchronous loads),
    // `finish` runs on the main thread. Without `finish`, what `prepare` gives is the asset (P must be T).
    template <typename T, typename P = T>
    static void RegisterStagedLoader(std::string typeName, std::vector<std::string> extensions,
                                     std::type_identity_t<AssetPrepareFn<P>> prepare,
                                     std::type_identity_t<AssetFinishFn<T, P>> finish = {}) {
        ErasedFinish erasedFinish;
        if (finish)
            erasedFinish = [finish = std::move(finish)](std::shared_ptr<void> prepared, const AssetSource& src,
                                                        std::string& error) -> std::shared_ptr<void> {
                return finish(std::static_pointer_cast<P>(std::move(prepared)), src, error);
            };
        RegisterStagedErased(typeid(T), std::move(typeName), std::move(extensions),
                             [prepare = std::move(prepare)](const AssetSource& src, std::string& error)
                                 -> std::shared_ptr<void> { return prepare(src, error); },
                             std::move(erasedFinish));
    }
    // Registers a typed setting asset read from .json/.asset files; a JsonAsset type whose files hold one JSON
    // object, handed over unchanged. Both are defined in JsonAsset.h (include it to call them), so this header
    // stays free of JSON.
    template <typename T>
    static void RegisterScriptable(std::string typeName);
    template <typename T>
    static void RegisterJsonObject(std::string typeName);
    template <typename T>
    static bool HasLoader() {
        return HasLoaderErased(typeid(T));
    }

    // Type-erased forms behind the templates above.
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
    static std::vector<std::shared_ptr<void>> LoadAllErased(std::type_index type, std::string_view folder);
    static bool ExistsErased(std::type_index type, std::string_view path);
    static std::shared_ptr<detail::AsyncLoad> StartAsync(std::type_index type, std::string_view path,
                                                         std::function<void(const std::shared_ptr<void>&)> done);
    static void UnloadErased(const void* asset);
    using ErasedLoad = std::function<std::shared_ptr<void>(const AssetSource&, std::string&)>;
    using ErasedFinish = std::function<std::shared_ptr<void>(std::shared_ptr<void>, const AssetSource&, std::string&)>;
    static void RegisterErased(std::type_index type, std::string typeName, std::vector<std::string> extensions,
                               ErasedLoad load);
    static void RegisterStagedErased(std::type_index type, std::string typeName, std::vector<std::string> extensions,
                                     ErasedLoad prepare, ErasedFinish finish);
    static bool HasLoaderErased(std::type_index type);
    // Runs the registered loader of `type` on a source that is not in the Resources folder (asset bundles);
    // nothing is cached. Empty with the reason in `error` when there is no loader or it fails.
    static std::shared_ptr<void> LoadFromSourceErased(std::type_index type, const AssetSource& src, std::string& error);
    // The file extensions the loader of `type` reads, preferred first; empty when there is no loader.
    static std::vector<std::string> ExtensionsOf(std::type_index type);
};

// A pending asynchronous load. `co_await` on it inside a Routine resumes once it is answered and gives the
// asset (or empty).
template <typename T>
class ResourceRequest {
public:
    ResourceRequest() = default;
    explicit ResourceRequest(std::shared_ptr<detail::AsyncLoad> state) : mState(std::move(state)) {}

    bool isDone() const { return !mState || mState->done; }
    float progress() const { return isDone() ? 1.0f : 0.0f; }
    std::shared_ptr<T> asset() const {
        return mState ? std::static_pointer_cast<T>(mState->result) : nullptr;
    }

    struct Awaiter {
        std::shared_ptr<detail::AsyncLoad> state;
        bool await_ready() const noexcept { return !state || state->done; }
        void await_suspend(Routine::Handle h) const {
            detail::SetWait(h, WaitKind::Until, 0);
            h.promise().wait.predicate = [s = state] { return s->done; };
        }
        std::shared_ptr<T> await_resume() const {
            return state ? std::static_pointer_cast<T>(state->result) : nullptr;
        }
    };
    Awaiter operator co_await() const { return Awaiter{mState}; }

private:
    std::shared_ptr<detail::AsyncLoad> mState;
};

}  // namespace engine
