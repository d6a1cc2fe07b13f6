/*
 * Finds asset files by extensionless, case-insensitive path in three indexed folders, loads them
 * with the loader registered for the requested type and caches the results. A synchronous load
 * checks the path, finds the loader and the index entry, tries the cache and only then runs the
 * loader's `load`. The asynchronous path makes the same lookups at once, hands `prepare` (or just
 * reading the bytes) to a worker, and finishes and caches on the main thread. Index, cache and
 * loader table are shared without locks, so a `prepare` stage must stay away from them.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets/JsonAsset.h"
#include "engine/core/AsciiText.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/core/WorkerQueue.h"

namespace fs = std::filesystem;

namespace engine {
namespace detail {
// Provided by the templates module (GameObjectTemplate.cpp): registers the template loader's two stages.
void AddTemplateLoader(const std::function<void(std::type_index, std::string, std::vector<std::string>,
                                                Resources::ErasedLoad, Resources::ErasedFinish)>& add);
}  // namespace detail

namespace {

using ErasedLoad = Resources::ErasedLoad;
using ErasedFinish = Resources::ErasedFinish;

// An empty `prepare` marks a loader registered in one piece: StartAsync then has the worker read
// only the bytes and runs `load` on the main thread.
struct Loader {
    std::string typeName;
    std::vector<std::string> extensions;
    ErasedLoad load;  // the whole load, on the main thread
    // A staged loader's parts: `prepare` may run on a worker, `finish` (optional) runs on the main thread.
    ErasedLoad prepare;
    ErasedFinish finish;
};

// A loader from its two stages; `load` runs them in a row.
Loader Staged(std::string typeName, std::vector<std::string> extensions, ErasedLoad prepare, ErasedFinish finish = {}) {
    // The parameters are moved from here on, so the lambda below must copy the stages out of `l`.
    Loader l{std::move(typeName), std::move(extensions), {}, std::move(prepare), std::move(finish)};
    // Holding its own copies of the stages keeps `load` usable after the Loader is moved or
    // replaced. When `prepare` gives null, `finish` is skipped and the error stays as `prepare`
    // left it.
    l.load = [prepare = l.prepare, finish = l.finish](const AssetSource& src, std::string& error) -> std::shared_ptr<void> {
        auto prepared = prepare(src, error);
        if (!prepared || !finish) return prepared;
        return finish(std::move(prepared), src, error);
    };
    return l;
}

// One file on disk: "ui/Button.PNG" gives stem "ui/Button" and extension ".png". The stem keeps
// its case so that Find can prefer an exact match.
struct IndexEntry {
    std::string stem;       // relative path without extension, as on disk
    std::string extension;  // lower case with the dot
    std::string file;       // absolute path
};

struct State {
    bool indexed = false;
    std::string indexedRoot;  // the folders indexed
    // One key can hold several files of the same folder, differing in extension or in letter case.
    std::unordered_map<std::string, std::vector<IndexEntry>> index;  // key: lower-case stem
    // Keyed by file and type, so one PNG can be cached both as a Texture2D and as a Sprite. The
    // type in the key is what tells which type the void pointer may be cast to.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> cache;
};

// Built on first use, so it exists whatever order the static initialisers run in.
State& S() {
    static State s;
    return s;
}

// Index keys, extensions and lookups must all be folded by this one function, or they stop
// matching each other.
std::string Lower(std::string_view s) { return AsciiLower(s); }

// Paths come from outside input too: keep log lines single and readable.
std::string Printable(std::string_view s) {
    std::string out;
    // The unsigned cast matters: where char is signed, bytes from 0x80 up would be negative and
    // turn into '?'. A 250-byte path comes out as its first 200 bytes plus "...".
    for (char c : s.substr(0, 200)) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    if (s.size() > 200) out += "...";
    return out;
}

// Writes `out` only on success.
bool ReadFile(const std::string& file, std::string& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = std::string("cannot open the file (") + std::strerror(errno) + ")";
        return false;
    }
    std::ostringstream ss;
    // An empty file sets the fail bit of `ss`, which is not tested, so it reads as empty text and
    // counts as success.
    ss << in.rdbuf();
    if (in.bad()) {
        error = "cannot read the file";
        return false;
    }
    out = std::move(ss).str();
    return true;
}

bool ParseJson(const AssetSource& src, Json& out, std::string& error) {
    auto parsed = ParseJsonFile(src, error);
    if (!parsed) return false;
    out = std::move(*parsed);
    return true;
}

// First stage of both the Texture2D and the Sprite loader. It may run on a worker, so it uses
// nothing but its arguments. The void pointer it returns holds a Texture2D, which later stages
// rely on when they cast it back.
std::shared_ptr<void> DecodeTexture(const AssetSource& src, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!src.ReadBytes(bytes, error)) return nullptr;
    auto tex = Texture2D::FromPNG(bytes, &error);
    if (tex) tex->SetName(src.name);
    return tex;
}

// Declared ahead because the sprite loader's finish stage needs it.
std::shared_ptr<void> CachedOrAdopted(const std::string& file, std::type_index type, std::shared_ptr<void> asset);

// Runs while the static in Loaders() is being initialised, so it must fill the map it is given and
// never call Loaders() itself.
void AddBuiltins(std::map<std::type_index, Loader>& loaders) {
    // The order of extensions is a ranking: with both "a.txt" and "a.json" present, "a" as a
    // TextAsset is the .txt file.
    loaders[typeid(TextAsset)] = Staged(
        "TextAsset", {".txt", ".json", ".bytes", ".csv", ".tsv", ".xml", ".html", ".htm", ".yaml", ".md"},
        [](const AssetSource& src, std::string& error) -> std::shared_ptr<void> {
            std::string text;
            if (!src.ReadText(text, error)) return nullptr;
            return std::make_shared<TextAsset>(std::move(text), src.name);
        });
    loaders[typeid(JsonAsset)] = Staged("JsonAsset", {".json", ".asset"},
                                        [](const AssetSource& src, std::string& error) -> std::shared_ptr<void> {
                                            auto j = ParseJsonFile(src, error);
                                            if (!j) return nullptr;
                                            return std::make_shared<JsonAsset>(std::move(*j), src.name);
                                        });
    // There is no finish stage, so the decoded texture itself is the asset.
    loaders[typeid(Texture2D)] = Staged("Texture2D", {".png"}, &DecodeTexture);
    // Sprite atlases (.atlas index + PNG): see SpriteAtlas.h. The index and the texture are read and decoded
    // off the main thread; the sprites are made on it. Audio clips and materials are registered by their own
    // modules.
    loaders[typeid(SpriteAtlas)] = Staged(
        "SpriteAtlas", {SpriteAtlas::kIndexExtension},
        [](const AssetSource& src, std::string& error) -> std::shared_ptr<void> { return SpriteAtlas::Prepare(src, error); },
        [](std::shared_ptr<void> prepared, const AssetSource& src, std::string& error) -> std::shared_ptr<void> {
            return SpriteAtlas::Finish(*std::static_pointer_cast<SpriteAtlas::Prepared>(prepared), src, error);
        });
    // A PNG loaded as a sprite covers the whole texture, pivot at the centre, 100 pixels per unit. The PNG is
    // decoded off the main thread; the sprite is made on it, over the texture Load<Texture2D> gives for the
    // same file (from a bundle, over the entry's own texture).
    loaders[typeid(Sprite)] = Staged(
        "Sprite", {".png"}, &DecodeTexture,
        [](std::shared_ptr<void> prepared, const AssetSource& src, std::string& error) -> std::shared_ptr<void> {
            // For a file, the decoded texture goes into the cache as the Texture2D of that file;
            // if one is there already, that one is used and the new one is dropped. A memory
            // source skips this, as its texture is not to be shared under a file's key.
            auto tex = std::static_pointer_cast<Texture2D>(
                src.memory ? prepared : CachedOrAdopted(src.file, typeid(Texture2D), prepared));
            if (!tex) {
                error = "the texture could not be read";
                return nullptr;
            }
            auto sprite = Sprite::Create(
                tex, Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())), {0.5f, 0.5f},
                100.0f, 0, SpriteMeshType::FullRect);
            if (sprite) sprite->SetName(src.name);
            return sprite;
        });
    // A sprite over a texture that is loaded already does not decode the PNG again.
    loaders[typeid(Sprite)].load = [prepare = loaders[typeid(Sprite)].prepare, finish = loaders[typeid(Sprite)].finish](
                                       const AssetSource& src, std::string& error) -> std::shared_ptr<void> {
        // Used by synchronous loads only: StartAsync runs the two stages itself, so it decodes
        // first and leaves it to the finish stage to pick the cached texture.
        std::shared_ptr<void> tex;
        if (!src.memory)
            if (auto it = S().cache.find({src.file, typeid(Texture2D)}); it != S().cache.end()) tex = it->second;
        if (!tex) tex = prepare(src, error);
        return tex ? finish(std::move(tex), src, error) : nullptr;
    };
    detail::AddTemplateLoader(
        [&](std::type_index t, std::string name, std::vector<std::string> exts, ErasedLoad prepare, ErasedFinish finish) {
            // A type registered already is replaced. Nothing on this route lowers the extensions,
            // so they have to arrive in lower case to match the index.
            loaders[t] = Staged(std::move(name), std::move(exts), std::move(prepare), std::move(finish));
        });
}

// The first call registers the built-in loaders, so they are in place before any other
// registration, which can then replace them.
std::map<std::type_index, Loader>& Loaders() {
    static std::map<std::type_index, Loader> loaders = [] {
        std::map<std::type_index, Loader> l;
        AddBuiltins(l);
        return l;
    }();
    return loaders;
}

// Indexes one folder; a stem found here replaces what earlier folders gave for it.
void IndexFolder(const std::string& folder) {
    auto& s = S();
    std::error_code ec;
    fs::path root(folder);
    // An unset or absent folder is skipped silently and adds nothing.
    if (folder.empty() || !fs::is_directory(root, ec)) return;
    // Stems met in this folder so far. They separate siblings, which are kept together, from files
    // of earlier folders, which are dropped: "a.png" and "a.json" side by side both stay, but an
    // "a.txt" in a later folder removes both.
    std::unordered_set<std::string> seen;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        std::string filename = p.filename().string();
        if (filename.empty() || filename[0] == '.') {
            // A folder whose name starts with a dot is skipped with everything below it.
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(ec)) continue;
        // The generic form has '/' on every platform, as NormalizePath produces for the paths
        // looked up.
        std::string rel = p.lexically_relative(root).generic_string();
        std::string ext = Lower(p.extension().string());
        // Lowering keeps the length, so the size of `ext` fits the original name: "ui/Button.PNG"
        // has 13 characters, less 4 leaves "ui/Button". Only the last extension goes, so "a.b.png"
        // has the stem "a.b".
        std::string stem = rel.substr(0, rel.size() - ext.size());
        std::string key = Lower(stem);
        auto& entries = s.index[key];
        // The push follows at once, so no key is left with an empty list; LoadAllErased depends on
        // that when it calls front().
        if (seen.insert(key).second) entries.clear();
        entries.push_back({stem, ext, p.string()});
    }
    if (ec) Log::Warning("Resources: listing " + folder + " stopped early: " + ec.message());
}

// The shipped Resources folder, then the build's generated one (newer than any stale copy in the source tree),
// then the overlay, which wins over both.
std::string IndexKey() {
    // All three paths go into the key, so a change to any one of them makes EnsureIndex build the
    // index again.
    return Application::resourcesPath() + '\n' + Application::generatedResourcesPath() + '\n' +
           Application::overlayResourcesPath();
}

// Invalidates every IndexEntry pointer obtained from Find. The asset cache is left as it is.
void BuildIndex() {
    auto& s = S();
    s.index.clear();
    s.indexedRoot = IndexKey();
    s.indexed = true;
    // The order sets the priority, as each folder replaces the stems of those before it.
    IndexFolder(Application::resourcesPath());
    IndexFolder(Application::generatedResourcesPath());
    IndexFolder(Application::overlayResourcesPath());
}

void EnsureIndex() {
    auto& s = S();
    if (!s.indexed || s.indexedRoot != IndexKey()) BuildIndex();
}

// The result points into the index and is good only until the next rebuild; copy what is needed
// before running a loader. Null means that no file of that stem has an extension the loader takes.
const IndexEntry* Find(const std::string& path, const Loader& loader) {
    EnsureIndex();
    auto it = S().index.find(Lower(path));
    if (it == S().index.end()) return nullptr;
    const IndexEntry* best = nullptr;
    std::tuple<bool, size_t, std::string> bestKey;
    for (const IndexEntry& e : it->second) {
        auto ext = std::find(loader.extensions.begin(), loader.extensions.end(), e.extension);
        if (ext == loader.extensions.end()) continue;
        // Smaller is better: exact letter case first, then the loader's extension order, then the
        // file path, which makes ties predictable. For "ui/Button" as a TextAsset,
        // "ui/Button.json" gives (false, 1) and beats "ui/button.txt" with (true, 0).
        std::tuple<bool, size_t, std::string> key{e.stem != path,
                                                  static_cast<size_t>(ext - loader.extensions.begin()), e.file};
        // The test of `best` is needed because the default `bestKey` (false, 0, "") sorts before
        // any real key.
        if (!best || key < bestKey) {
            best = &e;
            bestKey = std::move(key);
        }
    }
    return best;
}

// The pointer leads into the loader table, where registering the type again overwrites the Loader
// in place. Callers therefore copy the functions they are about to run.
const Loader* LoaderFor(std::type_index type) {
    auto& loaders = Loaders();
    auto it = loaders.find(type);
    if (it == loaders.end()) {
        Log::Error("Resources: no loader is registered for the type " + TypeName::Of(type));
        return nullptr;
    }
    return &it->second;
}

// Logs the refusal itself, so callers just return; `norm` is untouched on failure.
bool Checked(std::string_view path, std::string& norm) {
    std::string why;
    if (Resources::NormalizePath(path, norm, &why)) return true;
    Log::Error("Resources: refused the path '" + Printable(path) + "': " + why);
    return false;
}

void LogLoadFailure(const AssetSource& src, const std::string& typeName, const std::string& error) {
    Log::Error("Resources: cannot load '" + src.path + src.extension + "' as " + typeName + ": " +
               (error.empty() ? std::string("the loader gave nothing") : error));
}

// Path and name take the spelling on disk, not the one requested: a request for "UI/button" can
// give the path "ui/Button" and the name "Button".
AssetSource SourceOf(const IndexEntry& entry) {
    AssetSource src;
    src.path = entry.stem;
    src.file = entry.file;
    src.extension = entry.extension;
    size_t slash = src.path.rfind('/');
    src.name = slash == std::string::npos ? src.path : src.path.substr(slash + 1);
    return src;
}

// Runs a loader stage, turning an exception into an error.
template <typename F>
std::shared_ptr<void> Guarded(F&& stage, std::string& error) {
    // Only exceptions derived from std::exception are caught; others pass through. A stage that
    // returns null keeps the error it set itself.
    try {
        return stage();
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

// What the cache holds for (file, type), or `asset` once it is cached there.
std::shared_ptr<void> CachedOrAdopted(const std::string& file, std::type_index type, std::shared_ptr<void> asset) {
    // The first asset stored wins, so all callers share one object. `asset` is copied in because
    // the next line still needs it if the slot exists but is null.
    auto [it, inserted] = S().cache.try_emplace(std::make_pair(file, type), asset);
    if (!inserted && !it->second) it->second = std::move(asset);
    return it->second;
}

// Completes a load; the result and `done` are set first, so the callback already sees a finished
// load.
void Answer(detail::AsyncLoad& load, std::shared_ptr<void> result) {
    load.result = std::move(result);
    load.done = true;
    if (!load.callback) return;
    // Moving the callback out and clearing the member keeps it from running twice and frees its
    // captures afterwards, which might include the load itself.
    auto callback = std::move(load.callback);
    load.callback = nullptr;
    try {
        callback(load.result);
    } catch (const std::exception& e) {
        Log::Error("Resources: the LoadAsync callback of '" + Printable(load.path) + "' failed: " + e.what());
    }
}

// Drops assets and index but keeps the registered loaders and the miss listener. The next lookup
// builds the index anew.
[[maybe_unused]] const int kResetHook = Engine::AddToResetSlot(ResetSlot::Resources, [] {
    auto& s = S();
    s.cache.clear();
    s.index.clear();
    s.indexed = false;
});

}  // namespace

// Memory comes first, then bytes a worker has read ahead, then the file. A one-piece loader
// started by StartAsync thus gets its data here without touching the disk on the main thread.
bool AssetSource::ReadBytes(std::vector<uint8_t>& out, std::string& error) const {
    if (memory || preread) {
        out = memory ? *memory : *preread;
        return true;
    }
    std::string data;
    if (!ReadFile(file, data, error)) return false;
    out.assign(data.begin(), data.end());
    return true;
}

// Same order of sources as ReadBytes. The bytes are passed on unchanged, with no conversion of
// encoding or line ends.
bool AssetSource::ReadText(std::string& out, std::string& error) const {
    if (memory || preread) {
        const auto& bytes = memory ? *memory : *preread;
        out.assign(bytes.begin(), bytes.end());
        return true;
    }
    return ReadFile(file, out, error);
}

// Turns "ui\\.//Button/" into "ui/Button"; `out` is written only on success.
bool Resources::NormalizePath(std::string_view path, std::string& out, std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (path.find('\0') != std::string_view::npos) return fail("it contains a NUL character");
    std::string p(path);
    // Must come before the checks below, so that a leading backslash is refused like a leading
    // '/'.
    std::replace(p.begin(), p.end(), '\\', '/');
    if (!p.empty() && p[0] == '/') return fail("absolute paths are not allowed");
    if (p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0])))
        return fail("absolute paths are not allowed");
    std::string result;
    size_t start = 0;
    // With `<=` an empty path or a trailing slash gives one last empty segment, which is skipped.
    // After the final segment `start` is size + 1, which ends the loop.
    while (start <= p.size()) {
        size_t slash = p.find('/', start);
        if (slash == std::string::npos) slash = p.size();
        std::string_view seg(p.data() + start, slash - start);
        start = slash + 1;
        if (seg.empty() || seg == ".") continue;
        // Refused wherever it stands, even in "a/../b", which would stay inside.
        if (seg == "..") return fail("'..' would leave the Resources folder");
        if (!result.empty()) result += '/';
        result += seg;
    }
    if (result.empty()) return fail("the path is empty");
    out = std::move(result);
    return true;
}

namespace {
Resources::MissListener& MissListenerSlot() {
    static Resources::MissListener listener;
    return listener;
}
// Called when the index has no fitting file, not for refused paths or failed loads. The listener
// gets the path as the caller wrote it.
void TellMiss(const std::string& typeName, std::string_view path) {
    if (const auto& listener = MissListenerSlot()) listener(typeName, std::string(path));
}
}  // namespace

void Resources::SetMissListener(MissListener listener) { MissListenerSlot() = std::move(listener); }

// Failures are not cached, so the next call tries again.
std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path) {
    std::string norm;
    if (!Checked(path, norm)) return nullptr;
    const Loader* loader = LoaderFor(type);
    if (!loader) return nullptr;
    const IndexEntry* entry = Find(norm, *loader);
    if (!entry) {
        TellMiss(loader->typeName, path);
        return nullptr;
    }
    // Copies the file path now, since `entry` may dangle once the loader has run.
    auto key = std::make_pair(entry->file, type);
    if (auto it = S().cache.find(key); it != S().cache.end()) return it->second;

    // Copies: the loader may load other assets (and so rebuild the index).
    const std::string typeName = loader->typeName;
    const ErasedLoad load = loader->load;
    const AssetSource src = SourceOf(*entry);
    std::string error;
    std::shared_ptr<void> asset = Guarded([&] { return load(src, error); }, error);
    if (!asset) {
        LogLoadFailure(src, typeName, error);
        return nullptr;
    }
    S().cache[key] = asset;
    return asset;
}

std::vector<std::shared_ptr<void>> Resources::LoadAllErased(std::type_index type, std::string_view folder) {
    std::string prefix;
    // These spellings mean the whole tree and have to bypass NormalizePath, which would refuse
    // them as empty or absolute.
    bool everything = folder.empty() || folder == "/" || folder == ".";
    if (!everything) {
        if (!Checked(folder, prefix)) return {};
        // The slash keeps "ui" from also matching "uikit/...".
        prefix = Lower(prefix) + "/";
    }
    const Loader* loader = LoaderFor(type);
    if (!loader) return {};
    // Has to happen before the loop: Find would otherwise rebuild the index while it is being
    // iterated.
    EnsureIndex();
    // Stems are collected first and loaded later, because a loader may rebuild the index.
    std::vector<std::string> stems;
    for (auto& [key, entries] : S().index) {
        if (!everything && key.compare(0, prefix.size(), prefix) != 0) continue;
        // Any entry's stem leads to the whole group, as the lookup ignores case. Each group gives
        // at most one asset, the one Find ranks best.
        if (Find(entries.front().stem, *loader)) stems.push_back(entries.front().stem);
    }
    // The hash map has no useful order; sorting makes the result repeatable.
    std::sort(stems.begin(), stems.end(), [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
    std::vector<std::shared_ptr<void>> out;
    for (auto& stem : stems)
        if (auto a = LoadErased(type, stem)) out.push_back(std::move(a));
    return out;
}

// Consults the index only: the file is not opened, so true does not promise that a load succeeds.
// The miss listener is not told.
bool Resources::ExistsErased(std::type_index type, std::string_view path) {
    std::string norm;
    if (!Checked(path, norm)) return false;
    const Loader* loader = LoaderFor(type);
    return loader && Find(norm, *loader) != nullptr;
}

std::shared_ptr<detail::AsyncLoad> Resources::StartAsync(std::type_index type, std::string_view path,
                                                         std::function<void(const std::shared_ptr<void>&)> done) {
    auto state = std::make_shared<detail::AsyncLoad>();
    state->type = type;
    state->path = std::string(path);
    state->frame = Time::frameCount();
    state->callback = std::move(done);

    // The file is found now, on the main thread (the index is main-thread state); what is cached, missing or
    // refused is answered in the next frame without a worker.
    std::string norm;
    const Loader* loader = Checked(path, norm) ? LoaderFor(type) : nullptr;
    const IndexEntry* entry = loader ? Find(norm, *loader) : nullptr;
    if (!entry) {
        if (loader) TellMiss(loader->typeName, path);
        WorkerQueue::Post({}, [state] { Answer(*state, nullptr); });
        return state;
    }
    auto key = std::make_pair(entry->file, type);
    if (auto it = S().cache.find(key); it != S().cache.end()) {
        // The captured pointer keeps the asset alive even if it is unloaded before the answer is
        // delivered.
        WorkerQueue::Post({}, [state, asset = it->second] { Answer(*state, asset); });
        return state;
    }

    // Shared by the worker step and the main-thread step without a lock; this relies on the second
    // running after the first has ended.
    struct Job {
        AssetSource src;
        std::string typeName;
        ErasedLoad prepare;  // off the main thread: a staged loader's first stage, or else reading the bytes
        ErasedFinish finish;
        ErasedLoad load;  // on the main thread, for loaders that are not staged
        std::shared_ptr<void> prepared;
        std::string error;
    };
    auto job = std::make_shared<Job>();
    // Everything is copied into the job, since `entry` and `loader` may have changed by the time
    // it runs.
    job->src = SourceOf(*entry);
    job->typeName = loader->typeName;
    job->prepare = loader->prepare;
    job->finish = loader->finish;
    // A set `load` is what tells the main-thread step that the loader is not staged.
    if (!loader->prepare) job->load = loader->load;
    WorkerQueue::Post(
        [job] {
            if (job->prepare) {
                job->prepared = Guarded([&] { return job->prepare(job->src, job->error); }, job->error);
                return;
            }
            std::string bytes;
            if (ReadFile(job->src.file, bytes, job->error))
                job->src.preread = std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
        },
        [state, job, key] {
            // A load that finished meanwhile (this one's twin, or a Load) keeps its asset.
            if (auto it = S().cache.find(key); it != S().cache.end()) return Answer(*state, it->second);
            std::shared_ptr<void> asset;
            if (job->load) {
                // Without `preread` the worker's read failed; the asset stays null and the error
                // from ReadFile is logged below.
                if (job->src.preread) asset = Guarded([&] { return job->load(job->src, job->error); }, job->error);
            } else if (job->prepared) {
                asset = job->finish ? Guarded([&] { return job->finish(std::move(job->prepared), job->src, job->error); },
                                              job->error)
                                    : std::move(job->prepared);
            }
            if (!asset) {
                LogLoadFailure(job->src, job->typeName, job->error);
                return Answer(*state, nullptr);
            }
            // The cache is consulted again because the finish stage can itself have loaded the
            // same asset.
            Answer(*state, CachedOrAdopted(key.first, key.second, std::move(asset)));
        });
    return state;
}

// Removes each cache entry holding this asset; it lives on while others still refer to it, and a
// later load makes a new one.
void Resources::UnloadErased(const void* asset) {
    if (!asset) return;
    std::erase_if(S().cache, [asset](const auto& kv) { return kv.second.get() == asset; });
}

int Resources::UnloadUnusedAssets() {
    int total = 0;
    // Dropping one asset can free another it held (a sprite's texture): repeat until nothing changes.
    for (;;) {
        // A count of 1 means that only the cache holds the asset. With an unused sprite over a
        // texture, the texture starts at 2 and goes after the sprite, in the same pass or the next
        // depending on key order; the total is 2.
        size_t n = std::erase_if(S().cache, [](const auto& kv) { return kv.second.use_count() == 1; });
        if (n == 0) break;
        total += static_cast<int>(n);
    }
    return total;
}

// Counts pairs of file and type, so one PNG loaded as a Sprite adds two: the sprite and its
// texture.
size_t Resources::cachedCount() { return S().cache.size(); }

// Only the index is renewed. A cached asset is still returned after its file has changed, until it
// is unloaded.
void Resources::Refresh() { BuildIndex(); }

void Resources::RegisterErased(std::type_index type, std::string typeName, std::vector<std::string> extensions,
                               ErasedLoad load) {
    for (auto& e : extensions) e = Lower(e);
    // Assets already cached for the type stay, even if a different loader made them.
    Loaders()[type] = {std::move(typeName), std::move(extensions), std::move(load), {}, {}};
}

// `prepare` may run on a worker, so loading other assets belongs in `finish`.
void Resources::RegisterStagedErased(std::type_index type, std::string typeName, std::vector<std::string> extensions,
                                     ErasedLoad prepare, ErasedFinish finish) {
    for (auto& e : extensions) e = Lower(e);
    Loaders()[type] = Staged(std::move(typeName), std::move(extensions), std::move(prepare), std::move(finish));
}

bool Resources::HasLoaderErased(std::type_index type) { return Loaders().contains(type); }

// Bypasses index and cache for the requested asset, and reports failure through `error` instead of
// the log.
std::shared_ptr<void> Resources::LoadFromSourceErased(std::type_index type, const AssetSource& src, std::string& error) {
    auto& loaders = Loaders();
    auto it = loaders.find(type);
    if (it == loaders.end()) {
        error = "no loader is registered for the type " + TypeName::Of(type);
        return nullptr;
    }
    // A copy, so that the function survives if the loader registers its type again while running.
    const ErasedLoad load = it->second.load;
    std::shared_ptr<void> asset = Guarded([&] { return load(src, error); }, error);
    if (!asset && error.empty()) error = "the loader gave nothing";
    return asset;
}

// Uses find rather than operator[], which would register an empty loader for an unknown type.
std::vector<std::string> Resources::ExtensionsOf(std::type_index type) {
    auto& loaders = Loaders();
    auto it = loaders.find(type);
    return it == loaders.end() ? std::vector<std::string>{} : it->second.extensions;
}

// Touches no shared state, so prepare stages can call it on a worker. An empty file is a parse
// error, not a null value.
std::shared_ptr<Json> ParseJsonFile(const AssetSource& src, std::string& error) {
    std::string text;
    if (!src.ReadText(text, error)) return nullptr;
    try {
        return std::make_shared<Json>(Json::parse(text));
    } catch (const Json::parse_error& e) {
        error = std::string("invalid JSON: ") + e.what();
        return nullptr;
    }
}

bool ReadScriptable(const AssetSource& src, ScriptableAsset& asset, std::string& error) {
    Json j;
    if (!ParseJson(src, j, error)) return false;
    return ReadScriptable(j, src, asset, error);
}

// After a failure the asset can be partly filled, since Read runs before the check; discard it
// then.
bool ReadScriptable(const Json& j, const AssetSource& src, ScriptableAsset& asset, std::string& error) {
    asset.SetName(src.name);
    JsonReader reader(j);
    asset.Read(reader);
    if (!reader.ok()) {
        error = reader.error();
        return false;
    }
    // Unknown keys, such as a misspelt field name, cause a warning but do not fail the load.
    auto unread = reader.UnreadKeys();
    if (!unread.empty()) {
        std::string list;
        for (auto& k : unread) list += (list.empty() ? "" : ", ") + k;
        Log::Warning("Resources: '" + src.path + src.extension + "' has fields that are not read: " + list);
    }
    return true;
}

// If the JSON is valid but not an object, `data` has already been overwritten: "[1, 2]" returns
// false and leaves the array there.
bool ReadJsonObject(const AssetSource& src, Json& data, std::string& error) {
    if (!ParseJson(src, data, error)) return false;
    if (!data.is_object()) {
        error = "expected one JSON object";
        return false;
    }
    return true;
}

}  // namespace engine
