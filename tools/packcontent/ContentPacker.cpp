/*
 * Builds a content tree from a manifest: each group's sources are listed, bundled where needed,
 * hashed and written, and then described in text files. ReadManifest fills a Manifest, and
 * ContentPacker::Pack checks it before it touches the output. For each group Pack calls ListGroup,
 * which gives sorted sources, and reads each through ReadFile or PackBundle. Hashes chain upwards:
 * file hashes go into the group file, and the group file's hash goes into the catalogue, which is
 * written last. Each helper returns false with a text in `error`, and the first failure ends the
 * run.
 */
#include "ContentPacker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <span>

#include "core/Const.h"
#include "core/FileUtility.h"
#include "engine/assets/AssetBundle.h"
#include "engine/web/Sha1.h"

namespace fs = std::filesystem;

namespace packcontent {

namespace {

constexpr std::string_view kBundleSuffix = ".bundle";

bool ReadFile(const fs::path& p, std::vector<uint8_t>& out, std::string& error) {
    auto bytes = FileUtility::LoadFile(p.string(), /*isAbsolutePath*/ true);
    if (!bytes) {
        error = "cannot read " + p.string();
        return false;
    }
    out = std::move(*bytes);
    return true;
}

// Creates the folders and replaces the file through a temporary one.
bool WriteFile(const fs::path& p, const void* data, size_t size, std::string& error) {
    if (!FileUtility::SaveFile(std::span(static_cast<const uint8_t*>(data), size), p.string(), /*isAbsolutePath*/ true)) {
        error = "cannot write " + p.string();
        return false;
    }
    return true;
}

bool Skipped(const std::string& leaf) { return leaf.empty() || leaf[0] == '.' || leaf == "Thumbs.db" || leaf == "thumbs.db"; }

// A name the catalogue format and the game's path checks accept: relative, no "..", no empty piece, none of
// the format's separators.
bool CheckName(const std::string& name, const std::string& what, std::string& error) {
    // '|' separates the fields of a line and a line break ends it, so either inside a name would
    // break the written text files.
    bool bad = name.empty() || name.front() == '/' || name.find_first_of("|@\r\n\\") != std::string::npos ||
               name.find('\0') != std::string::npos;
    // The loop runs while start <= size so that a trailing slash is caught: "a/" gives the piece
    // "a" and then an empty piece at position 2, which is refused. For "a/b" the start moves on to
    // 4, past the size of 3, and the loop ends.
    for (size_t start = 0; !bad && start <= name.size();) {
        size_t slash = std::min(name.find('/', start), name.size());
        std::string piece = name.substr(start, slash - start);
        if (piece.empty() || piece == "." || piece == "..") bad = true;
        start = slash + 1;
    }
    if (bad) error = what + " '" + name + "' cannot be published (it must be a relative path without '..', '|', '@', '\\' or line breaks)";
    return !bad;
}

// True only if something stands before the suffix, so cutting it off never leaves an empty name.
bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() > suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// One entry of a group. For a bundle, `name` has already lost the ".bundle" ending while `file`
// still points at the real folder.
struct SourceFile {
    std::string name;  // in the group
    fs::path file;     // a file, or the folder of a bundle
    bool bundle = false;
};

// Files of a folder (recursively, bundles as one entry), sorted by name.
bool ListGroup(const fs::path& root, std::vector<SourceFile>& out, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        error = "the group source " + root.string() + " is not a folder";
        return false;
    }
    fs::recursive_directory_iterator it(root, ec), end;
    // The walk uses the error-code forms, so a folder that cannot be read ends the loop and is
    // reported after it instead of throwing.
    for (; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        std::string leaf = p.filename().string();
        bool dir = it->is_directory(ec);
        if (Skipped(leaf)) {
            // Skipping the folder's own entry is not enough: without this the walk would still go
            // into it and list its files.
            if (dir) it.disable_recursion_pending();
            continue;
        }
        std::string rel = p.lexically_relative(root).generic_string();
        if (dir && EndsWith(leaf, kBundleSuffix)) {
            // The folder counts as a single entry here, and PackBundle lists its contents later.
            // For "ui/icons.bundle" the entry is named "ui/icons".
            it.disable_recursion_pending();
            std::string name = rel.substr(0, rel.size() - kBundleSuffix.size());
            std::string lower = name;
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            if (lower != name) {
                // The game asks for bundles (paths without extension) in lower case.
                error = "the bundle '" + name + "' must be named in lower case";
                return false;
            }
            out.push_back({name, p, true});
        } else if (!dir && it->is_regular_file(ec)) {
            // Plain folders get no entry of their own; they show up only in the relative names of
            // their files, so an empty folder leaves no trace.
            out.push_back({rel, p, false});
        }
    }
    if (ec) {
        error = "cannot list " + root.string() + ": " + ec.message();
        return false;
    }
    // Directory iteration has no guaranteed order, so the order of lines in the group file, and
    // with it the hash, depends on this sort.
    std::sort(out.begin(), out.end(), [](const SourceFile& a, const SourceFile& b) { return a.name < b.name; });
    return true;
}

// Reuses ListGroup with the bundle's folder as root, so entry paths are relative to that folder
// and the same names are left out. All files are held in memory until they are packed.
bool PackBundle(const fs::path& folder, std::vector<uint8_t>& out, std::string& error) {
    std::vector<SourceFile> files;
    if (!ListGroup(folder, files, error)) return false;
    std::vector<engine::AssetBundle::Entry> entries;
    for (const auto& f : files) {
        if (f.bundle) {
            error = "a bundle cannot hold another bundle: " + f.file.string();
            return false;
        }
        engine::AssetBundle::Entry e;
        e.path = f.name;
        if (!ReadFile(f.file, e.bytes, error)) return false;
        entries.push_back(std::move(e));
    }
    if (entries.empty()) {
        error = "the bundle " + folder.string() + " is empty";
        return false;
    }
    std::string why;
    if (!engine::AssetBundle::Pack(entries, out, &why)) {
        error = "cannot pack " + folder.string() + ": " + why;
        return false;
    }
    return true;
}

}  // namespace

std::string ContentPacker::CataloguePath() { return Const::RES_BASE + "/" + Const::FILE_VERSION(); }

// `out` is filled step by step: the version is set before the groups are checked, so after a false
// result its content is not to be used. A missing "path" becomes an empty prefix.
bool ContentPacker::ReadManifest(const std::string& file, Manifest& out, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read the manifest " + file;
        return false;
    }
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = file + " is not a JSON object";
        return false;
    }
    if (!j.contains("version") || !j["version"].is_number_integer() || j["version"].get<int>() < 0) {
        error = file + ": \"version\" must be a whole number of 0 or more";
        return false;
    }
    out.version = j["version"].get<int>();
    if (!j.contains("groups") || !j["groups"].is_array() || j["groups"].empty()) {
        error = file + ": \"groups\" must be a non-empty array";
        return false;
    }
    out.groups.clear();
    for (const auto& g : j["groups"]) {
        if (!g.is_object() || !g.contains("name") || !g["name"].is_string() || !g.contains("source") ||
            !g["source"].is_string() || (g.contains("path") && !g["path"].is_string())) {
            error = file + ": every group needs a \"name\" and a \"source\" text (and may have a \"path\" text)";
            return false;
        }
        out.groups.push_back({g["name"], g.value("path", ""), g["source"]});
    }
    return true;
}

// All names, paths and overlaps are checked before the first folder is removed. `error` must be
// empty on entry, because the checks below use an empty text to tell their own complaint from one
// set by CheckName.
bool ContentPacker::Pack(const Manifest& manifest, const std::string& baseDir, const std::string& outDir,
                         std::vector<PackedGroup>* report, std::string& error) {
    std::set<std::string> names;
    for (const auto& g : manifest.groups) {
        if (!CheckName(g.name, "the group name", error) || g.name.find('/') != std::string::npos) {
            if (error.empty()) error = "the group name '" + g.name + "' cannot hold '/'";
            return false;
        }
        // The closing slash is cut off before the check, since CheckName would see an empty last
        // piece after it: "config/" is tested as "config".
        if (!g.path.empty() && (g.path.back() != '/' || !CheckName(g.path.substr(0, g.path.size() - 1), "the group path", error))) {
            if (error.empty()) error = "the group path '" + g.path + "' must end in '/'";
            return false;
        }
        // Only the name counts, so the same name under two different paths is refused as well.
        if (!names.insert(g.name).second) {
            error = "the group '" + g.name + "' is listed twice";
            return false;
        }
    }
    // Each group folder is emptied before it is filled: one inside another would lose the other's files.
    for (const auto& outer : manifest.groups) {
        const std::string outerDir = outer.path + outer.name;
        for (const auto& inner : manifest.groups) {
            const std::string innerDir = inner.path + inner.name;
            // The added slash limits the match to whole folder names: "game2" does not lie inside
            // "game", but "game/maps" does.
            if (&inner != &outer && innerDir.starts_with(outerDir + "/")) {
                error = "the folder '" + innerDir + "' of the group '" + inner.name + "' lies inside the folder '" +
                        outerDir + "' of the group '" + outer.name + "'";
                return false;
            }
        }
    }
    const fs::path out(outDir);
    std::vector<PackedGroup> packed;
    std::string catalogue = "Ver:" + std::to_string(manifest.version) + "\n";
    for (const auto& g : manifest.groups) {
        std::vector<SourceFile> sources;
        // The sources are listed before the group's old folder is removed, so a missing source
        // folder leaves that group's earlier output in place.
        if (!ListGroup(fs::path(baseDir) / g.source, sources, error)) return false;
        const fs::path groupDir = out / (g.path + g.name);
        std::error_code ec;
        fs::remove_all(groupDir, ec);
        PackedGroup pg;
        pg.group = g;
        std::string groupText;
        for (const auto& s : sources) {
            if (!CheckName(s.name, "the file", error)) return false;
            std::vector<uint8_t> bytes;
            if (s.bundle ? !PackBundle(s.file, bytes, error) : !ReadFile(s.file, bytes, error)) return false;
            if (!WriteFile(groupDir / s.name, bytes.data(), bytes.size(), error)) return false;
            // The hash and size are those of the bytes as written; for a bundle that means the
            // packed archive, not its single files.
            PackedFile f{s.name, engine::Sha1::HashBase64(bytes.data(), bytes.size()), bytes.size()};
            groupText += f.name + "|" + f.hash + "|" + std::to_string(f.size) + "\n";
            pg.files.push_back(std::move(f));
        }
        // The header is put in front after the loop, when the file count is known. As it is part
        // of the hashed text, a new version number changes the group hash even if no file changed.
        groupText = "Ver:" + std::to_string(manifest.version) + "|FileCount:" + std::to_string(pg.files.size()) +
                    "\n" + groupText;
        if (!WriteFile(out / (g.path + g.name + ".ver.txt"), groupText.data(), groupText.size(), error)) return false;
        pg.groupFileHash = engine::Sha1::HashBase64(groupText);
        catalogue += g.name + "|" + g.path + "|" + pg.groupFileHash + "|" + std::to_string(pg.files.size()) + "\n";
        packed.push_back(std::move(pg));
    }
    // The catalogue is written only once all groups are on disk, so it never lists a hash for a
    // group file this run failed to write.
    if (!WriteFile(out / CataloguePath(), catalogue.data(), catalogue.size(), error)) return false;
    // The report is optional, and it is filled only on success.
    if (report) *report = std::move(packed);
    return true;
}

}  // namespace packcontent
