#include "engine/assets/AssetBundle.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"
#include "engine/assets/Resources.h"

namespace engine {

namespace {

// An entry path that stays inside the bundle: relative, no "..", no empty piece, no backslash or NUL.
bool SafeEntryPath(std::string_view path, std::string& why) {
    if (path.empty()) return why = "an entry has an empty name", false;
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos)
        return why = "the entry name '" + std::string(path) + "' holds a backslash or NUL", false;
    if (path.front() == '/') return why = "the entry name '" + std::string(path) + "' is absolute", false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view piece = path.substr(start, slash - start);
        if (piece == "..") return why = "the entry name '" + std::string(path) + "' leaves the bundle", false;
        if (piece.empty() || piece == ".")
            return why = "the entry name '" + std::string(path) + "' has an empty piece", false;
        start = slash + 1;
    }
    return true;
}

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

}  // namespace

AssetBundle::~AssetBundle() = default;

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadFromMemory(bytes, path, error);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(const std::vector<uint8_t>& bytes, std::string name,
                                                         std::string* error) {
    return LoadFromMemory(bytes.data(), bytes.size(), std::move(name), error);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(const uint8_t* data, size_t size, std::string name,
                                                         std::string* error) {
    if (!data || size == 0) {
        Fail(error, "the bundle is empty");
        return nullptr;
    }
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* src = zip_source_buffer_create(data, size, 0, &zerr);
    if (!src) {
        Fail(error, std::string("cannot read the bundle: ") + zip_error_strerror(&zerr));
        zip_error_fini(&zerr);
        return nullptr;
    }
    zip_t* za = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
    if (!za) {
        Fail(error, std::string("not a zip archive: ") + zip_error_strerror(&zerr));
        zip_source_free(src);
        zip_error_fini(&zerr);
        return nullptr;
    }
    zip_error_fini(&zerr);
    struct Closer {
        zip_t* za;
        ~Closer() { zip_discard(za); }
    } closer{za};

    auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle());
    bundle->mName = std::move(name);
    zip_int64_t count = zip_get_num_entries(za, 0);
    if (count < 0 || static_cast<uint64_t>(count) > kMaxEntries) {
        Fail(error, "the bundle has too many entries");
        return nullptr;
    }
    uint64_t total = 0;
    std::set<std::string> seen;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE)) {
            Fail(error, "entry " + std::to_string(i) + " cannot be read: " + zip_strerror(za));
            return nullptr;
        }
        std::string path = st.name;
        if (!path.empty() && path.back() == '/') continue;  // a folder
        std::string why;
        if (!SafeEntryPath(path, why)) {
            Fail(error, why);
            return nullptr;
        }
        if (st.size > kMaxEntryBytes || total + st.size > kMaxTotalBytes) {
            Fail(error, "the entry '" + path + "' is larger than a bundle may hold");
            return nullptr;
        }
        if (!seen.insert(AsciiLower(path)).second) {
            Fail(error, "the entry '" + path + "' appears twice");
            return nullptr;
        }
        total += st.size;
        auto content = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(st.size));
        zip_file_t* zf = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
        if (!zf) {
            Fail(error, "the entry '" + path + "' cannot be opened: " + zip_strerror(za));
            return nullptr;
        }
        zip_int64_t got = content->empty() ? 0 : zip_fread(zf, content->data(), content->size());
        // One byte more must give nothing: the stated size is the real one.
        uint8_t extra = 0;
        zip_int64_t more = zip_fread(zf, &extra, 1);
        bool ok = got == static_cast<zip_int64_t>(content->size()) && more == 0;
        std::string zipError = ok ? std::string() : zip_file_strerror(zf);
        zip_fclose(zf);
        if (!ok) {
            Fail(error, "the entry '" + path + "' is damaged: " + zipError);
            return nullptr;
        }
        File f;
        f.path = path;
        std::string lower = AsciiLower(path);
        size_t slash = lower.rfind('/');
        size_t dot = lower.rfind('.');
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1)) {
            f.stem = lower.substr(0, dot);
            f.extension = lower.substr(dot);
        } else {
            f.stem = lower;
        }
        f.leaf = slash == std::string::npos ? f.stem : f.stem.substr(slash + 1);
        f.bytes = std::move(content);
        bundle->mFiles.push_back(std::move(f));
    }
    return bundle;
}

bool AssetBundle::Pack(const std::vector<Entry>& entries, std::vector<uint8_t>& out, std::string* error) {
    std::set<std::string> seen;
    for (const auto& e : entries) {
        std::string why;
        if (!SafeEntryPath(e.path, why)) return Fail(error, why);
        if (!seen.insert(AsciiLower(e.path)).second) return Fail(error, "the entry '" + e.path + "' appears twice");
    }
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &zerr);
    if (!buffer) {
        std::string text = zip_error_strerror(&zerr);
        zip_error_fini(&zerr);
        return Fail(error, "cannot make the archive: " + text);
    }
    zip_source_keep(buffer);  // still read after zip_close
    zip_t* za = zip_open_from_source(buffer, ZIP_TRUNCATE, &zerr);
    if (!za) {
        std::string text = zip_error_strerror(&zerr);
        zip_error_fini(&zerr);
        zip_source_free(buffer);
        return Fail(error, "cannot make the archive: " + text);
    }
    zip_error_fini(&zerr);
    // 1 January 2000, 00:00: a fixed stamp keeps equal content byte-for-byte equal.
    constexpr time_t kStamp = 946684800;
    for (const auto& e : entries) {
        zip_source_t* data = zip_source_buffer(za, e.bytes.empty() ? nullptr : e.bytes.data(), e.bytes.size(), 0);
        zip_int64_t idx = data ? zip_file_add(za, e.path.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (idx < 0) {
            if (data) zip_source_free(data);
            std::string text = zip_strerror(za);
            zip_discard(za);
            zip_source_free(buffer);
            return Fail(error, "cannot add '" + e.path + "': " + text);
        }
        zip_file_set_mtime(za, static_cast<zip_uint64_t>(idx), kStamp, 0);
    }
    if (zip_close(za) != 0) {
        std::string text = zip_strerror(za);
        zip_discard(za);
        zip_source_free(buffer);
        return Fail(error, "cannot write the archive: " + text);
    }
    out.clear();
    zip_stat_t st;
    zip_stat_init(&st);
    bool ok = zip_source_open(buffer) == 0;
    if (ok && zip_source_stat(buffer, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
        out.resize(static_cast<size_t>(st.size));
        ok = out.empty() || zip_source_read(buffer, out.data(), out.size()) == static_cast<zip_int64_t>(out.size());
    } else {
        ok = false;
    }
    zip_source_close(buffer);
    zip_source_free(buffer);
    if (!ok) return Fail(error, "cannot read the written archive back");
    return true;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& f : mFiles) names.push_back(f.path);
    return names;
}

const AssetBundle::File* AssetBundle::Find(std::string_view name, const std::vector<std::string>& extensions) const {
    std::string key = AsciiLower(name);
    while (!key.empty() && key.front() == '/') key.erase(key.begin());
    // A full entry path with its extension.
    for (const auto& f : mFiles)
        if (f.stem + f.extension == key && !f.extension.empty() &&
            (extensions.empty() || std::find(extensions.begin(), extensions.end(), f.extension) != extensions.end()))
            return &f;
    auto pick = [&](auto matches) -> const File* {
        const File* best = nullptr;
        size_t bestRank = 0;
        for (const auto& f : mFiles) {
            if (!matches(f)) continue;
            size_t rank = 0;
            if (!extensions.empty()) {
                auto it = std::find(extensions.begin(), extensions.end(), f.extension);
                if (it == extensions.end()) continue;
                rank = static_cast<size_t>(it - extensions.begin());
            }
            if (!best || rank < bestRank) {
                best = &f;
                bestRank = rank;
            }
        }
        return best;
    };
    if (const File* byStem = pick([&](const File& f) { return f.stem == key; })) return byStem;
    return pick([&](const File& f) { return f.leaf == key; });
}

bool AssetBundle::Contains(std::string_view name) const { return !mUnloaded && Find(name, {}) != nullptr; }

std::shared_ptr<void> AssetBundle::LoadAssetErased(std::type_index type, std::string_view name) {
    if (mUnloaded) return nullptr;
    const File* f = Find(name, Resources::ExtensionsOf(type));
    if (!f) return nullptr;
    auto key = std::make_pair(static_cast<size_t>(f - mFiles.data()), type);
    if (auto it = mLoaded.find(key); it != mLoaded.end()) return it->second;
    AssetSource src;
    src.path = f->path.substr(0, f->path.size() - f->extension.size());
    src.extension = f->extension;
    size_t slash = src.path.rfind('/');
    src.name = slash == std::string::npos ? src.path : src.path.substr(slash + 1);
    src.file = mName + "#" + f->path;
    src.memory = f->bytes;
    std::string error;
    auto asset = Resources::LoadFromSourceErased(type, src, error);
    if (!asset) {
        Log::Error("AssetBundle: cannot load '" + f->path + "' of bundle '" + mName + "': " + error);
        return nullptr;
    }
    mLoaded[key] = asset;
    return asset;
}

void AssetBundle::Unload(bool /*unloadAllLoadedObjects*/) {
    mUnloaded = true;
    mLoaded.clear();
    mFiles.clear();
}

}  // namespace engine
